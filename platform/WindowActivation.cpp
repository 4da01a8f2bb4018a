#include "platform/WindowActivation.h"

#include <QtGlobal>

#include <algorithm>

namespace platform {

bool WindowActivation::IsWellFormedToken(QByteArrayView token) {
    if (token.isEmpty() || token.size() > MaxTokenLength) return false;
    return std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

QByteArray WindowActivation::TokenFromEnvironment() {
    const QByteArray token = qgetenv(TokenVariable);
    return IsWellFormedToken(token) ? token : QByteArray();
}

bool WindowActivation::PrepareActivation(const QByteArray& token, const QString& platformName) {
    if (!platformName.startsWith(QStringLiteral("wayland")) || !IsWellFormedToken(token)) return false;
    return qputenv(TokenVariable, token);
}

void WindowActivation::ForgetUnusedToken() { qunsetenv(TokenVariable); }

}  // namespace platform
