// The version file's rules, as text: which files announce a newer version, and what shows.
#include "dialogs/Versioncheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using dialogs::VersionNumber;

TEST(VersionCheck, VersionTextsReadAsMajorDotMinorBuild) {
    struct Case {
        const char* text;
        std::optional<VersionNumber> expected;
    };
    // Major is the number before the first '.', or 0 when that text is no number or too large;
    // minor and build are the first and second characters after the '.', each 0 unless a digit.
    // "1.31" gives 1, 3, 1, and a text without '.' gives no version.
    const Case cases[] = {
        {"1.31", VersionNumber{1, 3, 1}},
        {"2.0", VersionNumber{2, 0, 0}},
        {"1.3", VersionNumber{1, 3, 0}},
        {"10.0", VersionNumber{10, 0, 0}},
        {"1.", VersionNumber{1, 0, 0}},
        {"x.4", VersionNumber{0, 4, 0}},    // a major that is no number counts as 0
        {"1.a5", VersionNumber{1, 0, 5}},   // so does a minor or build character
        {"1.345", VersionNumber{1, 3, 4}},  // one character each
        {"1.2.3", VersionNumber{1, 2, 0}},  // the "." after minor is no digit
        {" 1.4", VersionNumber{0, 4, 0}},   // blanks are no digits either
        {"99999999999.9", VersionNumber{0, 9, 0}},
        {"131", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(dialogs::ReadVersionText(c.text), c.expected) << c.text;
}

TEST(VersionCheck, OnlyVersionsAbove130AreNewer) {
    struct Case {
        VersionNumber version;
        bool newer;
    };
    // Newer means above 1.3.0, compared by major, then minor, then build: 1.3.1 is newer, 1.3.0
    // and 1.2.9 are not, nor is a negative major.
    const Case cases[] = {
        {{1, 3, 1}, true},  {{1, 4, 0}, true},  {{2, 0, 0}, true},   {{10, 0, 0}, true}, {{1, 3, 0}, false},
        {{1, 2, 5}, false}, {{0, 9, 9}, false}, {{-2, 9, 9}, false}, {{0, 0, 0}, false}, {{1, 2, 9}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogs::IsNewerThanProgram(c.version), c.newer)
            << c.version.Major << "." << c.version.Minor << c.version.Build;
}

TEST(VersionCheck, TheAnnouncementNeedsANewerVersionAMessageAndALineEnd) {
    struct Case {
        const char* name;
        std::string body;
        std::string announcement;
    };
    // The first "Version=" is read up to the next CR LF and must parse to a newer version, so
    // "1.30", read as 1, 3, 0, shows nothing; the message is the text after the first "Message="
    // that follows, with its first CR LF removed wherever it stands, and an empty result means no
    // announcement.
    const Case cases[] = {
        {"1.31 with a message", "Version=1.31\r\nMessage=Update!\r\n", "Update!"},
        {"1.30 is this version", "Version=1.30\r\nMessage=Update!\r\n", ""},
        {"1.3 is this version", "Version=1.3\r\nMessage=Update!\r\n", ""},
        {"1.4", "Version=1.4\r\nMessage=Version 1.4 is out.\r\n", "Version 1.4 is out."},
        {"2.0", "Version=2.0\r\nMessage=Kestrova 2\r\n", "Kestrova 2"},
        {"1.25 is older", "Version=1.25\r\nMessage=Update!\r\n", ""},
        {"10.0", "Version=10.0\r\nMessage=Ten\r\n", "Ten"},
        {"a version without a dot", "Version=131\r\nMessage=Update!\r\n", ""},
        {"text before the marker", "\r\n# Kestrova\r\nVersion=1.31\r\nMessage=Update!\r\n", "Update!"},
        {"no CR LF after the version", "Version=1.31", ""},
        {"LF alone is no line end", "Version=1.31\nMessage=Update!\n", ""},
        {"no message", "Version=1.31\r\n", ""},
        {"nothing after the message marker", "Version=1.31\r\nMessage=", ""},
        {"only a line end after it", "Version=1.31\r\nMessage=\r\n", ""},
        {"no version marker", "Message=Update!\r\n", ""},
        {"a message before the version is not read", "Message=Old\r\nVersion=1.31\r\n", ""},
        {"the message runs to the end without a line end", "Version=1.31\r\nMessage=Update!", "Update!"},
        {"only the first line break of the message goes", "Version=1.31\r\nMessage=One\r\nTwo\r\nThree\r\n",
         "OneTwo\r\nThree\r\n"},
        {"the first of each marker counts", "Version=1.31\r\nVersion=1.0\r\nMessage=A\r\nMessage=B\r\n",
         "AMessage=B\r\n"},
        {"an error page", "<html><body><h1>404 Not Found</h1></body></html>", ""},
        {"8-bit text passes through", "Version=1.4\r\nMessage=Neue Version \xc3\xbc\xff\r\n",
         "Neue Version \xc3\xbc\xff"},
    };
    for (const Case& c : cases) EXPECT_EQ(dialogs::NewVersionAnnouncement(c.body), c.announcement) << c.name;
}

TEST(VersionCheck, AnAddressWithoutSchemeGetsHttp) {
    struct Case {
        const char* configured;
        const char* url;
    };
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"kestrova.example/ws/misc/kestrova-version.txt", "http://kestrova.example/ws/misc/kestrova-version.txt"},
        {"http://kestrova.example/v.txt", "http://kestrova.example/v.txt"},
        {"https://kestrova.example/v.txt", "https://kestrova.example/v.txt"},
        {"HTTPS://kestrova.example/v.txt", "HTTPS://kestrova.example/v.txt"},
        {" http://kestrova.example/v.txt ", "http://kestrova.example/v.txt"},
        {"ftp://kestrova.example/v.txt", "http://ftp://kestrova.example/v.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(dialogs::VersionFileUrl(c.configured), c.url) << c.configured;
}

TEST(VersionCheck, TheTitleLineShowsAtMostTwoPlainLines) {
    struct Case {
        const char* announcement;
        std::vector<std::string> lines;
    };
    // Lines split on CR LF, LF or CR, blank ones are dropped and only the first two kept; tabs
    // become blanks and ends are trimmed; control bytes such as bell, escape and DEL are removed,
    // while markup and UTF-8 bytes stay as text.
    const Case cases[] = {
        {"Update!", {"Update!"}},
        {"", {}},
        {"  \r\n\t\r\n", {}},
        {"One\r\nTwo\r\nThree", {"One", "Two"}},
        {"One\nTwo", {"One", "Two"}},
        {"One\rTwo", {"One", "Two"}},
        {"One\r\n\r\n\r\nTwo\r\n", {"One", "Two"}},
        {"  Tab\there  ", {"Tab here"}},
        {"Bell\a and escape \x1b[31mred\x7f", {"Bell and escape [31mred"}},
        {"<b>not bold</b> <a href=\"x\">no link</a>", {"<b>not bold</b> <a href=\"x\">no link</a>"}},
        {"Gr\xc3\xbc\xc3\x9f"
         "e",
         {"Gr\xc3\xbc\xc3\x9f"
          "e"}},
    };
    for (const Case& c : cases) EXPECT_EQ(dialogs::AnnouncementLines(c.announcement), c.lines) << c.announcement;
}

}  // namespace
