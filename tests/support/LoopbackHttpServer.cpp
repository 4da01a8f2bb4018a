/*
 * Serves HTTP on the loopback interface for tests. For each accepted connection, the constructor
 * buffers incoming bytes until a blank line ends the header block, then hands the socket to Serve.
 * Serve either trickles an endless body or looks up the request path among the answers set by
 * Answer and AnswerOk, sending a 404 page otherwise, and then closes the connection. Answers and
 * flags are read when each request arrives, so they can be set after construction.
 */
#include "LoopbackHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace testsupport {

namespace {

// Copies by explicit length, so bytes after an embedded NUL are kept.
QByteArray Bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// Content-Length is the body's byte count; for example, "abc" gives 3.
std::string OkResponse(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

LoopbackHttpServer::LoopbackHttpServer() {
    // Without a port argument, listen picks a free port.
    if (!server_.listen(QHostAddress::LocalHost)) throw std::runtime_error("no loopback port to listen on");
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            ++connections_;
            // Parented to this object, so every socket is deleted with the server even if it was
            // never closed.
            socket->setParent(this);
            // In silent mode the connection is counted and kept open, but it gets no read handler.
            if (silent_) continue;
            // Shared so that the handler keeps one buffer per connection across calls.
            auto request = std::make_shared<std::string>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
                // Once the header block is complete, later bytes are ignored, so a request body
                // cannot trigger a second answer.
                if (request->find("\r\n\r\n") != std::string::npos) return;  // answered already
                *request += socket->readAll().toStdString();
                if (request->find("\r\n\r\n") == std::string::npos) return;
                lastRequest_ = *request;
                Serve(socket);
            });
        }
    });
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(Port()) + std::string(path);
}

void LoopbackHttpServer::Answer(const std::string& path, std::string response) {
    responses_[path] = std::move(response);
}

void LoopbackHttpServer::AnswerOk(const std::string& path, const std::string& body) {
    responses_[path] = OkResponse(body);
}

void LoopbackHttpServer::Serve(QTcpSocket* socket) {
    if (trickleMs_ > 0) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1000000\r\n\r\n");
        // The timer is parented to the socket, so it is deleted with the socket. Nothing
        // disconnects here.
        auto* drip = new QTimer(socket);
        connect(drip, &QTimer::timeout, socket, [socket] { socket->write("x"); });
        drip->start(trickleMs_);
        return;
    }
    // "GET /path HTTP/1.1"
    const auto pathStart = lastRequest_.find(' ') + 1;
    const std::string path = lastRequest_.substr(pathStart, lastRequest_.find(' ', pathStart) - pathStart);
    const auto found = responses_.find(path);
    const std::string page = "<html><body><h1>404 Not Found</h1></body></html>";
    socket->write(Bytes(found != responses_.end()
                            ? found->second
                            : "HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: " +
                                  std::to_string(page.size()) + "\r\nConnection: close\r\n\r\n" + page));
    // Disconnects only after pending writes are sent.
    socket->disconnectFromHost();
}

// Gets a free port from the system, then stops listening on it.
quint16 LoopbackHttpServer::ClosedPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost)) throw std::runtime_error("no loopback port to listen on");
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

}  // namespace testsupport
