/*
 * Hands local files, web addresses and mail drafts to the desktop's default handlers through
 * QDesktopServices. Each call returns false for input it refuses, and otherwise returns what
 * openUrl reports.
 */
#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

namespace platform {

namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

bool Desktop::OpenFile(const std::string& path) {
    if (path.empty()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

bool Desktop::OpenWebAddress(std::string_view address) {
    const QUrl url(FromUtf8(address).trimmed());
    const QString scheme = url.scheme().toLower();
    // Only absolute http or https addresses with a host pass; a bare host name without a scheme
    // parses without a host and is refused.
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) return false;
    return QDesktopServices::openUrl(url);
}

bool Desktop::StartMail(std::string_view address, std::string_view subject) {
    const QString to = FromUtf8(address).trimmed();
    if (to.isEmpty()) return false;
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // DecodedMode takes the address characters literally instead of as percent encoding.
    url.setPath(to, QUrl::DecodedMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("SUBJECT"), FromUtf8(subject));
    url.setQuery(query);
    return QDesktopServices::openUrl(url);
}

}  // namespace platform
