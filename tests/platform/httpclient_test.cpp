/*
 * Tests HttpClient against a LoopbackHttpServer on the local machine. The server answers paths
 * with prepared raw responses, records requests and connections, and can stay silent or trickle.
 * Each test calls DownloadText with a URL and a byte limit, where 0 means no limit, then inspects
 * ResponseHeaders and ResponseBody from that download.
 */
#include "platform/HttpClient.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <chrono>
#include <string>

#include "LoopbackHttpServer.h"

namespace {

using namespace std::chrono_literals;
using testsupport::LoopbackHttpServer;

// Ten seconds: long enough that downloads expected to succeed do not fail on timing.
constexpr auto Generous = 10s;

// Every byte value once, so that nothing is lost to a text encoding.
std::string AllBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
}

TEST(HttpClient, GivesTheRawHeadersAndTheBodyByteForByte) {
    LoopbackHttpServer server;
    const std::string body = AllBytes();
    server.Answer("/file.txt", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nX-Kestrova: yes\r\nContent-Length: " +
                                   std::to_string(body.size()) + "\r\n\r\n" + body);
    platform::HttpClient client(Generous);

    ASSERT_TRUE(client.DownloadText(server.Url("/file.txt"), 0));
    EXPECT_EQ(client.ResponseBody(), body);
    const std::string& headers = client.ResponseHeaders();
    // rfind at position 0 checks that the headers start with the status line. The last check shows
    // they end with the blank line that closes the header block.
    EXPECT_EQ(headers.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << headers;
    EXPECT_NE(headers.find("X-Kestrova: yes\r\n"), std::string::npos) << headers;
    EXPECT_EQ(headers.substr(headers.size() - 4), "\r\n\r\n");
}

TEST(HttpClient, AsksTheServerItselfAndNoCacheOnTheWay) {
    LoopbackHttpServer server;
    server.AnswerOk("/v.txt", "x");
    platform::HttpClient client(Generous);

    ASSERT_TRUE(client.DownloadText(server.Url("/v.txt"), 0));
    const std::string& request = server.LastRequest();
    EXPECT_EQ(request.rfind("GET /v.txt HTTP/1.1\r\n", 0), 0u) << request;
    // The request must carry Cache-Control: no-cache, so that no cache between client and server
    // answers in the server's place.
    EXPECT_NE(request.find("Cache-Control: no-cache\r\n"), std::string::npos) << request;

    // A second download is a second request, never a stored answer.
    server.AnswerOk("/v.txt", "y");
    ASSERT_TRUE(client.DownloadText(server.Url("/v.txt"), 0));
    EXPECT_EQ(client.ResponseBody(), "y");
    // Two connections show that each download reached the server.
    EXPECT_EQ(server.Connections(), 2);
}

TEST(HttpClient, ReadsNoMoreThanTheByteLimit) {
    LoopbackHttpServer server;
    std::string megabyte(1 << 20, 'a');
    // A digit every 97 bytes makes the content depend on position, so a body joined from the wrong
    // offsets would not equal the prefix.
    for (std::size_t i = 0; i < megabyte.size(); i += 97) megabyte[i] = static_cast<char>('0' + i % 10);
    server.AnswerOk("/big", megabyte);
    platform::HttpClient client(Generous);

    ASSERT_TRUE(client.DownloadText(server.Url("/big"), 64 * 1024));
    // With a limit of 64 * 1024 = 65536, the body is exactly the first 65536 bytes of the
    // megabyte.
    EXPECT_EQ(client.ResponseBody(), megabyte.substr(0, 64 * 1024));

    ASSERT_TRUE(client.DownloadText(server.Url("/big"), 0));  // 0: no limit
    EXPECT_EQ(client.ResponseBody().size(), megabyte.size());
}

TEST(HttpClient, AnErrorPageWithABodyCountsAsADownload) {
    LoopbackHttpServer server;
    platform::HttpClient client(Generous);

    // No answer is set for /missing, so the server sends a 404 page; since it has a body,
    // DownloadText still returns true.
    ASSERT_TRUE(client.DownloadText(server.Url("/missing"), 0));
    EXPECT_EQ(client.ResponseHeaders().rfind("HTTP/1.1 404 Not Found\r\n", 0), 0u);
    EXPECT_NE(client.ResponseBody().find("404 Not Found"), std::string::npos);
}

TEST(HttpClient, AResponseWithoutBodyIsNoDownload) {
    LoopbackHttpServer server;
    server.AnswerOk("/empty", "");
    platform::HttpClient client(Generous);

    // The headers arrived, but an empty body makes DownloadText return false.
    EXPECT_FALSE(client.DownloadText(server.Url("/empty"), 0));
    EXPECT_FALSE(client.ResponseHeaders().empty());
    EXPECT_TRUE(client.ResponseBody().empty());
}

TEST(HttpClient, FollowsARedirect) {
    LoopbackHttpServer server;
    server.Answer("/old", "HTTP/1.1 302 Found\r\nLocation: /new\r\nContent-Length: 0\r\n\r\n");
    server.AnswerOk("/new", "moved here");
    platform::HttpClient client(Generous);

    // The 302 has a zero-length body; the body kept is the one from /new.
    ASSERT_TRUE(client.DownloadText(server.Url("/old"), 0));
    EXPECT_EQ(client.ResponseBody(), "moved here");
}

TEST(HttpClient, AServerThatNeverAnswersCostsTheTimeLimitAndNoMore) {
    LoopbackHttpServer server;
    server.StaySilent();
    platform::HttpClient client(300ms);

    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(client.DownloadText(server.Url("/v.txt"), 0));
    // 3000 ms leaves ten times the 300 ms limit as slack, far below what an unlimited wait would
    // take.
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_TRUE(client.ResponseHeaders().empty());
}

TEST(HttpClient, ABodyThatTricklesForeverIsCutAtTheTimeLimitAndFails) {
    LoopbackHttpServer server;
    server.Trickle(20);
    platform::HttpClient client(400ms);

    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(client.DownloadText(server.Url("/v.txt"), 0));
    EXPECT_LT(clock.elapsed(), 3000);
    // The cut-off download returns false, yet ResponseBody keeps the bytes that came before the
    // limit.
    EXPECT_FALSE(client.ResponseBody().empty());  // what came is kept for a look
}

TEST(HttpClient, ARefusedConnectionFailsWithoutWaitingForTheLimit) {
    platform::HttpClient client(Generous);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(
        client.DownloadText("http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/v.txt", 0));
    // The test expects this port to refuse the connection, so the failure must come well before
    // the 10 s limit.
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST(HttpClient, OnlyHttpAndHttpsAddressesAreFetched) {
    LoopbackHttpServer server;
    platform::HttpClient client(Generous);
    const std::string port = std::to_string(server.Port());
    const std::string refused[] = {"",
                                   "http://",
                                   "file:///etc/hostname",
                                   "ftp://127.0.0.1:" + port + "/v.txt",
                                   "data:text/plain,Version=9.9",
                                   "127.0.0.1:" + port + "/v.txt"};
    // Every one is rejected before connecting, as the zero connection count shows: an empty
    // address, a scheme with no host, no scheme at all, and schemes other than http and https.
    for (const std::string& url : refused) EXPECT_FALSE(client.DownloadText(url, 0)) << url;
    EXPECT_EQ(server.Connections(), 0);
}

}  // namespace
