// The version check as it runs at start-up, against a version file served on the loopback
// interface by the test.
#include "dialogs/Newversioncheck.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <chrono>
#include <string>

#include "DialogTestSupport.h"
#include "LoopbackHttpServer.h"
#include "dialogs/Versioncheck.h"
#include "platform/HttpClient.h"
#include "platform/ProgramFolder.h"

namespace {

using namespace std::chrono_literals;
using testsupport::LoopbackHttpServer;

// Every test serves the version file under this one path and passes its URL to the check.
const std::string VersionPath = "/ws/misc/kestrova-version.txt";

// A body of `size` bytes that starts with `head` and is filled with dots.
std::string Padded(const std::string& head, std::size_t size) { return head + std::string(size - head.size(), '.'); }

// Each case gets a fresh server and expects its announcement and exactly one connection. Taken
// together, the cases expect 1.31, 1.4, 2.0 and 10.0 to be announced and 1.30, 1.3, 1.25 and "131"
// to stay silent. A version line without a following CR LF, or an error status, gives nothing even
// when a body follows. A file starting past VersionFileByteLimit gives nothing too.
TEST(NewVersionCheck, ServedVersionFilesAnnounceOnlyNewerVersionsWithAMessage) {
    struct Case {
        const char* name;
        std::string response;
        std::string announcement;
    };
    using testsupport::OkResponse;
    // BigHead is 26 bytes: two 13-byte lines. The expected message is "Big" followed by every dot
    // up to VersionFileByteLimit, without the CR LF between them, so only that many bytes of the 1
    // MB body count.
    const std::string BigHead = "Version=1.4\r\nMessage=Big\r\n";
    const Case cases[] = {
        {"1.31 with Message=Update!", OkResponse("Version=1.31\r\nMessage=Update!\r\n"), "Update!"},
        {"1.30", OkResponse("Version=1.30\r\nMessage=Update!\r\n"), ""},
        {"1.3", OkResponse("Version=1.3\r\nMessage=Update!\r\n"), ""},
        {"1.4", OkResponse("Version=1.4\r\nMessage=Version 1.4\r\n"), "Version 1.4"},
        {"2.0", OkResponse("Version=2.0\r\nMessage=Version 2\r\n"), "Version 2"},
        {"1.25", OkResponse("Version=1.25\r\nMessage=Update!\r\n"), ""},
        {"10.0", OkResponse("Version=10.0\r\nMessage=Ten\r\n"), "Ten"},
        {"no dot", OkResponse("Version=131\r\nMessage=Update!\r\n"), ""},
        {"text before the marker", OkResponse("\r\nKestrova\r\nVersion=1.31\r\nMessage=Update!\r\n"), "Update!"},
        {"no CR LF after the version line", OkResponse("Version=1.31"), ""},
        {"an error page with a body",
         "HTTP/1.1 500 Internal Server Error\r\nContent-Type: text/html\r\nContent-Length: 38\r\n\r\n"
         "<html><body>Server error</body></html>",
         ""},
        {"a body of 1 MB with the file at its start", OkResponse(Padded(BigHead, 1 << 20)),
         "Big" + std::string(dialogs::VersionFileByteLimit - BigHead.size(), '.')},
        {"a body of 1 MB with the file beyond the limit",
         OkResponse(std::string(dialogs::VersionFileByteLimit, '.') + "Version=1.4\r\nMessage=Hidden\r\n" +
                    std::string(1 << 20, '.')),
         ""},
    };
    // A new server per case keeps Connections() to the one check of that case.
    for (const Case& c : cases) {
        LoopbackHttpServer server;
        server.Answer(VersionPath, c.response);
        // The second argument is the online flag. The third is the time bound.
        const std::string announcement = dialogs::CheckForNewVersion(server.Url(VersionPath), true, 3s);
        // EXPECT_TRUE with a hand-made message rather than EXPECT_EQ, so a failing 1 MB case
        // prints only its size and first 40 bytes.
        EXPECT_TRUE(announcement == c.announcement)
            << c.name << ": " << announcement.size() << " bytes: " << announcement.substr(0, 40);
        EXPECT_EQ(server.Connections(), 1) << c.name;
    }
}

TEST(NewVersionCheck, AnAddressWithoutSchemeIsAskedOverHttp) {
    LoopbackHttpServer server;
    server.AnswerOk(VersionPath, "Version=1.31\r\nMessage=Update!\r\n");
    const std::string withoutScheme = server.Url(VersionPath).substr(std::string("http://").size());
    EXPECT_EQ(dialogs::CheckForNewVersion(withoutScheme, true, 3s), "Update!");
}

// An empty address, or false for the online flag, must return "" before any connection is made, so
// the count stays 0.
TEST(NewVersionCheck, NothingIsAskedWithoutAnAddressOrWhileTheSystemIsOffline) {
    LoopbackHttpServer server;
    server.AnswerOk(VersionPath, "Version=1.31\r\nMessage=Update!\r\n");
    EXPECT_EQ(dialogs::CheckForNewVersion("", true, 3s), "");
    EXPECT_EQ(dialogs::CheckForNewVersion(server.Url(VersionPath), false, 3s), "");
    EXPECT_EQ(server.Connections(), 0);
}

// The silent server accepts but never replies. The check must give up within its own bound, and
// the test allows 2000 ms of slack on top.
TEST(NewVersionCheck, AHostThatNeverAnswersCostsAtMostTheBound) {
    LoopbackHttpServer server;
    server.StaySilent();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(dialogs::CheckForNewVersion(server.Url(VersionPath), true, dialogs::VersionCheckTimeLimit), "");
    // elapsed() is in milliseconds, so the limit's count() is compared as milliseconds here.
    EXPECT_LT(clock.elapsed(), dialogs::VersionCheckTimeLimit.count() + 2000);
    EXPECT_EQ(server.Connections(), 1);
}

TEST(NewVersionCheck, ARefusedConnectionGivesNoAnnouncementAndNoWait) {
    QElapsedTimer clock;
    clock.start();
    // Nothing listens on ClosedPort(), so the connection is refused. The bound is 10 s, but the
    // check must end in under 5 s rather than wait it out.
    const std::string url = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + VersionPath;
    EXPECT_EQ(dialogs::CheckForNewVersion(url, true, 10s), "");
    EXPECT_LT(clock.elapsed(), 5000);
}

// The program folder of one test, with its own "Sudoku.ini".
class ProgramFolderFixture : public ::testing::Test {
protected:
    // The no-argument check reads Sudoku.ini from the program folder, so each test points that
    // folder at its own temporary one.
    void SetUp() override { platform::ProgramFolder::SetProgramFolder(folder_.Path()); }
    // Resetting to "" keeps later tests from reading this test's folder.
    void TearDown() override { platform::ProgramFolder::SetProgramFolder(""); }
    void WriteLayout(const std::string& text) const { folder_.Write("Sudoku.ini", text); }

private:
    dialogs_test::TempFolder folder_;
};

using NewVersionCheckAtStartUp = ProgramFolderFixture;

// The no-argument check takes its address from the URL key of the [Version] section.
TEST_F(NewVersionCheckAtStartUp, TheAddressIsTheLayoutFilesVersionUrlAndEmptyMeansNoCheck) {
    LoopbackHttpServer server;
    server.AnswerOk(VersionPath, "Version=1.31\r\nMessage=Update!\r\n");

    // An empty URL, and later a file without a [Version] section, must both give "" without
    // connecting.
    WriteLayout("[Version]\r\nURL=\r\n");
    EXPECT_EQ(dialogs::ConfiguredVersionFileUrl(), "");
    EXPECT_EQ(dialogs::CheckForNewVersion(), "");
    WriteLayout("[Labels]\r\nFontHeight=20\r\n");
    EXPECT_EQ(dialogs::CheckForNewVersion(), "");
    EXPECT_EQ(server.Connections(), 0);

    // The lower-case section and key are still found, so the lookup ignores case.
    WriteLayout("[version]\r\nurl=" + server.Url(VersionPath) + "\r\n");
    EXPECT_EQ(dialogs::ConfiguredVersionFileUrl(), server.Url(VersionPath));
    // The no-argument form uses the system's own online state; offline, the check would give ""
    // and the expectations below could not hold.
    if (!platform::HttpClient::IsInternetOnline()) GTEST_SKIP() << "the system reports that it is offline";
    EXPECT_EQ(dialogs::CheckForNewVersion(), "Update!");
    EXPECT_EQ(server.Connections(), 1);
}

}  // namespace
