// A small blocking HTTP client for short texts (the version file), and the system's online state.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace platform {

// Downloads one text at a time with an HTTP GET, waiting for it on the calling thread (events
// other than user input keep being delivered meanwhile). Every request goes to the server:
// no cache is read, and caches on the way are asked not to answer from theirs.
class HttpClient {
public:
    // `timeLimit` bounds each whole download: connecting, the headers and the body.
    explicit HttpClient(std::chrono::milliseconds timeLimit);

    // GETs `url` (http or https only; other schemes and unreadable addresses fail at once)
    // into ResponseHeaders and ResponseBody, reading at most `byteLimit` bytes of the body
    // (0: no limit). True when both are non-empty; the status code is not looked at, so an
    // error page with a body counts. Redirects to http or https are followed. A download that
    // the time limit cuts short fails, keeping what had arrived.
    bool DownloadText(const std::string& url, std::size_t byteLimit);

    // The response's status line and header lines as received, each ending in CR LF, then an
    // empty line; empty when no response arrived.
    const std::string& ResponseHeaders() const { return headers_; }
    // The body's bytes as they came, 8-bit text.
    const std::string& ResponseBody() const { return body_; }

    // False only when the system reports that it is offline; a system that cannot tell
    // (no network-state service, as in a container) counts as online.
    static bool IsInternetOnline();

private:
    std::chrono::milliseconds timeLimit_;
    std::string headers_;
    std::string body_;
};

}  // namespace platform
