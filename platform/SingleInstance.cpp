#include "platform/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace platform {

namespace {

// What a second start sends to the first instance.
constexpr char RestoreRequest[] = "restore\n";
constexpr int ConnectTimeoutMs = 1000;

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
        auto handle = [this, socket] {
            while (socket->canReadLine()) {
                if (socket->readLine() == RestoreRequest) Q_EMIT restoreRequested();
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, handle);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        handle();
    }
}

void SingleInstance::SendRestoreRequest() const {
    QLocalSocket socket;
    socket.connectToServer(ServerPath());
    if (!socket.waitForConnected(ConnectTimeoutMs)) return;
    socket.write(RestoreRequest);
    socket.waitForBytesWritten(ConnectTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(ConnectTimeoutMs);
}

}  // namespace platform
