// Bringing the running window to the front when a later start asks for it, on desktops that
// refuse to let a window raise itself (Wayland; X11 window managers with focus-stealing
// prevention).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

class QWindow;

namespace platform {

// What a desktop's launcher gives the program it starts so that its window may come to the
// front: Wayland's activation token (xdg-activation) and X11's startup id (startup
// notification, "..._TIME<user time>"). Each is well formed or empty.
struct LaunchTokens {
    QByteArray ActivationToken;
    QByteArray StartupId;
};

// The launch tokens and what the program does with them.
class WindowActivation {
public:
    // The environment variables the launcher sets.
    static constexpr const char* TokenVariable = "XDG_ACTIVATION_TOKEN";
    static constexpr const char* StartupIdVariable = "DESKTOP_STARTUP_ID";
    // The longest token or startup id accepted; real ones are a few dozen characters.
    static constexpr qsizetype MaxTokenLength = 512;

    // True for 1 .. MaxTokenLength printable ASCII characters without spaces: what may be
    // passed on, put into the environment or sent to the window manager.
    static bool IsWellFormedToken(QByteArrayView token);
    // This start's tokens, each when well formed. Read them before the application object
    // exists: Qt's X11 code takes the startup id out of the environment.
    static LaunchTokens TokensFromEnvironment();

    // Hands `token` to the next activation request of a window of this process: on the
    // platform `platformName` "wayland" (Qt's Wayland client takes the token from the
    // environment and clears it), nothing elsewhere, nor for a malformed token. True when
    // the token was handed over.
    static bool PrepareActivation(const QByteArray& token, const QString& platformName);
    // Removes a token that the activation request did not use, so that no program started
    // later inherits it.
    static void ForgetUnusedToken();

    // The user time a startup id carries ("..._TIME1234"); none without one.
    static std::optional<quint32> UserTime(QByteArrayView startupId);
    // The startup-notification message that ends the launch of `startupId`, with the id
    // quoted when it must be: remove: ID="..."
    static QByteArray RemoveMessage(QByteArrayView startupId);
    // `message` and its closing NUL in pieces of 20 bytes, the last one padded with NULs: the
    // data of the X client messages that carry it.
    static std::vector<QByteArray> MessageChunks(const QByteArray& message);
    // On X11: asks the window manager to activate `window` for the user's action at the
    // startup id's time (which focus-stealing prevention honours) and ends that start's
    // startup notice, so the launcher stops showing it as busy. False and nothing done on
    // other platforms or for a malformed id.
    static bool ActivateForStartup(QWindow& window, const QByteArray& startupId);
};

}  // namespace platform
