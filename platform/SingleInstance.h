// The guard that keeps one running instance per user and lets a second start restore it.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>
#include <utility>

#include "platform/WindowActivation.h"

class QLocalSocket;

namespace platform {

// A named per-user guard: a lock file in the user's runtime folder plus a local server of the
// same name. The first instance holds the lock and listens; a later start finds the lock
// held, asks the holder to restore its window and is refused. A lock left by a crashed
// process and a socket left behind are cleaned up by the next start.
//
// The request on the socket is a few lines of text: "restore\n", and before it, when the
// later start was given them by its launcher, "activate TOKEN\n" with Wayland's activation
// token and "startup-id ID\n" with X11's startup id (see WindowActivation). A holder that
// knows neither line ignores them.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The guard name of the program.
    static constexpr const char* DefaultName = "KESTROVA.MUTEX";

    // `name` chooses the guard (tests pick their own so that they never meet the program's).
    explicit SingleInstance(QString name = QString::fromLatin1(DefaultName), QObject* parent = nullptr);
    // Releases the guard if held.
    ~SingleInstance() override;

    // True when this is the first instance: the guard is now held and requests are received.
    // False when another instance holds it: that instance has been sent a restore request,
    // with this start's launch tokens (when it could be reached), and the caller should end.
    // When the lock cannot be made at all (no writable runtime folder) the start is let
    // through.
    bool TryAcquire();
    // Stops listening and frees the lock; a later TryAcquire may take it again.
    void Release();
    bool IsHeld() const { return held_; }
    // The launch tokens a restore request hands over; none until set.
    void SetLaunchTokens(LaunchTokens tokens) { tokens_ = std::move(tokens); }
    const QString& Name() const { return name_; }
    // The path of the local socket the guard listens on (for tests and diagnostics).
    QString ServerPath() const;

Q_SIGNALS:
    // A second start asked this instance to bring its window back, with the launch tokens it
    // handed over (each well formed, or empty).
    void restoreRequested(const QByteArray& activationToken, const QByteArray& startupId);

private:
    QString Folder() const;
    void OnNewConnection();
    void ReadRequests(QLocalSocket* socket);
    void SendRestoreRequest() const;

    QString name_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    bool held_ = false;
    LaunchTokens tokens_;
};

}  // namespace platform
