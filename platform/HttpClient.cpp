/*
 * One blocking GET per DownloadText: a local QNetworkAccessManager sends the request, and a nested
 * QEventLoop waits until the reply finishes, the body limit is reached or a single-shot timer
 * fires, while the readyRead handler drains the reply into body_. Afterwards the header text is
 * rebuilt from the reply's attributes and an unfinished reply is aborted. IsInternetOnline asks
 * QNetworkInformation, loading its default backend when none is loaded yet.
 */
#include "platform/HttpClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <memory>

namespace platform {

namespace {

// The most the reply keeps in memory before it waits for us to read.
constexpr qint64 ReadBufferBytes = 64 * 1024;

std::string ToStdString(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The status line and the header lines of the reply, each ending in CR LF, then an empty
// line; empty when no response arrived.
std::string RawHeaders(const QNetworkReply& reply) {
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a status code no HTTP response arrived, as after a failed connection, so
    // DownloadText fails.
    if (!status.isValid()) return {};
    const QVariant http2 = reply.attribute(QNetworkRequest::Http2WasUsedAttribute);
    // The status line is rebuilt from attributes, e.g. "HTTP/1.1 200 OK".
    QByteArray text =
        (http2.toBool() ? QByteArray("HTTP/2 ") : QByteArray("HTTP/1.1 ")) + QByteArray::number(status.toInt());
    const QByteArray reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    if (!reason.isEmpty()) text += ' ' + reason;
    text += "\r\n";
    for (const auto& [name, value] : reply.rawHeaderPairs()) text += name + ": " + value + "\r\n";
    text += "\r\n";
    return ToStdString(text);
}

}  // namespace

HttpClient::HttpClient(std::chrono::milliseconds timeLimit) : timeLimit_(timeLimit) {}

bool HttpClient::DownloadText(const std::string& url, std::size_t byteLimit) {
    // Cleared first so a failed call does not leave the previous download's text behind.
    headers_.clear();
    body_.clear();
    const QUrl address(QString::fromStdString(url));
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() || (scheme != "http" && scheme != "https")) return false;
    const std::size_t limit = byteLimit == 0 ? std::numeric_limits<std::size_t>::max() : byteLimit;

    QNetworkAccessManager manager;
    // This policy follows http to http, http to https and https to https redirects, but not https
    // to http.
    manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    // Declared after the manager, so the reply is deleted first, while its manager still exists.
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    reply->setReadBufferSize(ReadBufferBytes);

    QEventLoop loop;
    // Takes what has arrived, up to the limit; ends the wait once the limit is reached.
    const auto take = [&] {
        while (body_.size() < limit && reply->bytesAvailable() > 0) {
            // Never past the limit: with a limit of 100000, reads of 65536 and then 34464 bytes.
            const std::size_t wanted = std::min<std::size_t>(limit - body_.size(), ReadBufferBytes);
            const QByteArray chunk = reply->read(static_cast<qint64>(wanted));
            if (chunk.isEmpty()) break;
            body_ += ToStdString(chunk);
        }
        if (body_.size() >= limit) loop.quit();
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, take);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(timeLimit_);
    // A reply that has already finished will not emit finished again, so the loop would wait for
    // the deadline.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    // Later signals, such as those from the abort below, no longer reach the loop or the handler.
    QObject::disconnect(reply.get(), nullptr, &loop, nullptr);
    // Picks up data that arrived after the last readyRead, or all of it when the loop never ran.
    take();
    headers_ = RawHeaders(*reply);
    // A timeout leaves both conditions false, so the call fails while body_ keeps what arrived.
    const bool complete = reply->isFinished() || body_.size() >= limit;
    if (!reply->isFinished()) reply->abort();
    return complete && !headers_.empty() && !body_.empty();
}

bool HttpClient::IsInternetOnline() {
    if (QNetworkInformation::instance() == nullptr) QNetworkInformation::loadDefaultBackend();
    const QNetworkInformation* information = QNetworkInformation::instance();
    // A missing backend or an unknown reachability counts as online.
    return information == nullptr || information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

}  // namespace platform
