#include "platform/SingleInstance.h"

#include "platform/WindowActivation.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QVariant>

#include <unistd.h>

namespace platform {

namespace {

// What a second start sends to the first instance: an optional activation line, then the
// restore request.
constexpr char RestoreRequest[] = "restore\n";
constexpr char ActivatePrefix[] = "activate ";
constexpr int ConnectTimeoutMs = 1000;
// The longest request line read; a connection that sends more without a line end is dropped.
constexpr qint64 MaxLineLength = WindowActivation::MaxTokenLength + 64;
// The socket's property that keeps the token of an "activate" line until "restore" comes.
constexpr char TokenProperty[] = "kestrovaActivationToken";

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
            socket->setProperty(TokenProperty, QVariant());
            Q_EMIT restoreRequested(token);
        } else if (line.startsWith(ActivatePrefix)) {
            const QByteArray token = line.sliced(sizeof(ActivatePrefix) - 1).chopped(1);
            if (WindowActivation::IsWellFormedToken(token)) socket->setProperty(TokenProperty, token);
        }
    }
    if (socket->bytesAvailable() > MaxLineLength) socket->abort();
}

void SingleInstance::SendRestoreRequest() const {
    QLocalSocket socket;
    socket.connectToServer(ServerPath());
    if (!socket.waitForConnected(ConnectTimeoutMs)) return;
    const QByteArray token = WindowActivation::TokenFromEnvironment();
    if (!token.isEmpty()) socket.write(ActivatePrefix + token + '\n');
    socket.write(RestoreRequest);
    socket.waitForBytesWritten(ConnectTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(ConnectTimeoutMs);
}

}  // namespace platform
