// Bringing the running window to the front when a later start asks for it, on desktops that
// refuse to let a window raise itself.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// The desktop's activation token: a launcher hands it to the program it starts in the
// environment variable XDG_ACTIVATION_TOKEN, and a window that shows it to the compositor
// (Wayland's xdg-activation) may come to the front although focus-stealing prevention is on.
class WindowActivation {
public:
    // The environment variable the launcher sets.
    static constexpr const char* TokenVariable = "XDG_ACTIVATION_TOKEN";
    // The longest token accepted; real ones are a few dozen characters.
    static constexpr qsizetype MaxTokenLength = 512;

    // True for 1 .. MaxTokenLength printable ASCII characters without spaces: what may be
    // passed on and put into the environment.
    static bool IsWellFormedToken(QByteArrayView token);
    // The token this start was given, when well formed; empty otherwise.
    static QByteArray TokenFromEnvironment();
    // Hands `token` to the next activation request of a window of this process: on the
    // platform `platformName` "wayland" (Qt's Wayland client takes the token from the
    // environment and clears it), nothing elsewhere, nor for a malformed token. True when
    // the token was handed over.
    static bool PrepareActivation(const QByteArray& token, const QString& platformName);
    // Removes a token that the activation request did not use, so that no program started
    // later inherits it.
    static void ForgetUnusedToken();
};

}  // namespace platform
