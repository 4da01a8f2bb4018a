// A small HTTP server on the loopback interface for tests of downloads. It lives in the test's
// thread and answers while the client under test waits in an event loop.
#pragma once

#include <QObject>
#include <QTcpServer>

#include <map>
#include <string>
#include <string_view>

class QTcpSocket;

namespace testsupport {

// Listens on 127.0.0.1 at a free port. Each request is answered by the response set for its
// path (any other path gets a 404 page), once its header lines have arrived; then the
// connection is closed.
class LoopbackHttpServer : public QObject {
public:
    LoopbackHttpServer();

    // "http://127.0.0.1:<port>" + path.
    std::string Url(std::string_view path) const;
    quint16 Port() const { return server_.serverPort(); }

    // Answers `path` with these bytes as they stand (status line, headers, body).
    void Answer(const std::string& path, std::string response);
    // Answers `path` with "200 OK", a Content-Length and `body`.
    void AnswerOk(const std::string& path, const std::string& body);
    // Accepts connections and never writes a byte.
    void StaySilent() { silent_ = true; }
    // Sends "200 OK" headers at once, then one byte of the body every `intervalMs`, forever.
    void Trickle(int intervalMs) { trickleMs_ = intervalMs; }

    // Connections accepted so far.
    int Connections() const { return connections_; }
    // The request bytes of the last connection that sent a whole header block.
    const std::string& LastRequest() const { return lastRequest_; }

    // A port on the loopback interface that nothing listens on (a connection is refused).
    static quint16 ClosedPort();

private:
    void Serve(QTcpSocket* socket);

    QTcpServer server_;
    std::map<std::string, std::string> responses_;
    bool silent_ = false;
    int trickleMs_ = 0;
    int connections_ = 0;
    std::string lastRequest_;
};

// A whole "200 OK" response with `body`.
std::string OkResponse(const std::string& body);

}  // namespace testsupport
