#include "platform/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QVariant>

#include <unistd.h>

namespace platform {

namespace {

// What a second start sends to the first instance: its launch tokens, when it has them, then
// the restore request.
constexpr char RestoreRequest[] = "restore\n";
constexpr char ActivatePrefix[] = "activate ";
constexpr char StartupIdPrefix[] = "startup-id ";
constexpr int ConnectTimeoutMs = 1000;
// The longest request line read; a connection that sends more without a line end is dropped.
constexpr qint64 MaxLineLength = WindowActivation::MaxTokenLength + 64;
// The socket's properties that keep the tokens of the lines before "restore" until it comes.
constexpr char TokenProperty[] = "kestrovaActivationToken";
constexpr char StartupIdProperty[] = "kestrovaStartupId";

// The well-formed token after `prefix` on `line` (which ends in '\n'), or empty.
QByteArray TokenAfter(const QByteArray& line, qsizetype prefix) {
    const QByteArray token = line.sliced(prefix).chopped(1);
    return WindowActivation::IsWellFormedToken(token) ? token : QByteArray();
}

}  // namespace

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {}

SingleInstance::~SingleInstance() { Release(); }

QString SingleInstance::Folder() const {
    // The runtime folder is private to the user; without one, a per-user folder under /tmp.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) return runtime;
    return QDir::tempPath() + QStringLiteral("/kestrova-") + QString::number(::getuid());
}

QString SingleInstance::ServerPath() const { return Folder() + QLatin1Char('/') + name_ + QStringLiteral(".socket"); }

bool SingleInstance::TryAcquire() {
    if (held_) return true;
    const QString folder = Folder();
    if (!QDir(folder).exists() && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    lock_ = std::make_unique<QLockFile>(folder + QLatin1Char('/') + name_ + QStringLiteral(".lock"));
    // A running instance may hold the lock for weeks: only a lock whose process is gone is
    // stale (QLockFile checks the process id and name it recorded).
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        if (lock_->error() == QLockFile::LockFailedError) {
            lock_.reset();
            SendRestoreRequest();
            return false;
        }
        // No lock can be made here at all: let this start go on unguarded.
        lock_.reset();
    }

    held_ = true;
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
    // A socket file left by a crashed instance would make listen fail.
    QLocalServer::removeServer(ServerPath());
    server_->listen(ServerPath());
    return true;
}

void SingleInstance::Release() {
    if (server_) {
        server_->close();
        server_.reset();
    }
    if (lock_) {
        lock_->unlock();
        lock_.reset();
    }
    held_ = false;
}

void SingleInstance::OnNewConnection() {
    while (server_ && server_->hasPendingConnections()) {
        QLocalSocket* socket = server_->nextPendingConnection();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequests(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        ReadRequests(socket);
    }
}

void SingleInstance::ReadRequests(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine(MaxLineLength + 1);
        if (!line.endsWith('\n')) {
            socket->abort();  // a line longer than any request
            return;
        }
        if (line == RestoreRequest) {
            const QByteArray token = socket->property(TokenProperty).toByteArray();
            const QByteArray startupId = socket->property(StartupIdProperty).toByteArray();
            socket->setProperty(TokenProperty, QVariant());
            socket->setProperty(StartupIdProperty, QVariant());
            Q_EMIT restoreRequested(token, startupId);
        } else if (line.startsWith(ActivatePrefix)) {
            socket->setProperty(TokenProperty, TokenAfter(line, sizeof(ActivatePrefix) - 1));
        } else if (line.startsWith(StartupIdPrefix)) {
            socket->setProperty(StartupIdProperty, TokenAfter(line, sizeof(StartupIdPrefix) - 1));
        }
    }
    if (socket->bytesAvailable() > MaxLineLength) socket->abort();
}

void SingleInstance::SendRestoreRequest() const {
    QLocalSocket socket;
    socket.connectToServer(ServerPath());
    if (!socket.waitForConnected(ConnectTimeoutMs)) return;
    if (WindowActivation::IsWellFormedToken(tokens_.ActivationToken))
        socket.write(ActivatePrefix + tokens_.ActivationToken + '\n');
    if (WindowActivation::IsWellFormedToken(tokens_.StartupId))
        socket.write(StartupIdPrefix + tokens_.StartupId + '\n');
    socket.write(RestoreRequest);
    socket.waitForBytesWritten(ConnectTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(ConnectTimeoutMs);
}

}  // namespace platform
