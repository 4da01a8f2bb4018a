/*
 * Checks what the Desktop helpers hand to the desktop, through UrlRecorder, whose Opened list
 * holds each URL passed on. A local path goes out as a file URL, and only http and https
 * addresses, in any letter case, reach the browser. A mail address becomes the path of a mailto
 * URL whose only query is the subject, so a question mark, ampersand or hash inside the address
 * stays part of the path. Empty or blank input is refused and records nothing.
 */
#include "platform/Desktop.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

#include "UrlRecorder.h"

namespace {

using testsupport::UrlRecorder;

TEST(Desktop, ALocalFileIsHandedOverAsAFileLink) {
    UrlRecorder desktop;
    EXPECT_TRUE(platform::Desktop::OpenFile("/opt/kestrova/Help/index.html"));
    ASSERT_EQ(desktop.Opened().size(), 1u);
    EXPECT_EQ(desktop.Opened()[0], QUrl::fromLocalFile("/opt/kestrova/Help/index.html"));

    EXPECT_FALSE(platform::Desktop::OpenFile(""));
    EXPECT_EQ(desktop.Opened().size(), 1u);
}

TEST(Desktop, OnlyHttpAndHttpsAddressesGoToTheBrowser) {
    UrlRecorder desktop;
    EXPECT_TRUE(platform::Desktop::OpenWebAddress("https://kestrova.example/news"));
    EXPECT_TRUE(platform::Desktop::OpenWebAddress("HTTP://kestrova.example/"));
    for (const char* refused : {"", "file:///etc/passwd", "mailto:a@b.c", "javascript:alert(1)", "kestrova.example"})
        EXPECT_FALSE(platform::Desktop::OpenWebAddress(refused)) << refused;
    ASSERT_EQ(desktop.Opened().size(), 2u);
    EXPECT_EQ(desktop.Opened()[0].toString(), "https://kestrova.example/news");
}

TEST(Desktop, AMailGetsItsSubjectAndAnAddressCannotAddFieldsToIt) {
    UrlRecorder desktop;
    EXPECT_TRUE(platform::Desktop::StartMail("player@kestrova.example", "Kestrova"));
    EXPECT_TRUE(platform::Desktop::StartMail("a@b.example?attach=/etc/passwd&cc=x@y.example#z", "Kestrova"));
    EXPECT_FALSE(platform::Desktop::StartMail("  ", "Kestrova"));
    ASSERT_EQ(desktop.Opened().size(), 2u);

    EXPECT_EQ(desktop.Opened()[0].toString(), "mailto:player@kestrova.example?SUBJECT=Kestrova");
    const QUrl& sneaky = desktop.Opened()[1];
    EXPECT_EQ(sneaky.scheme(), "mailto");
    EXPECT_EQ(sneaky.path(), "a@b.example?attach=/etc/passwd&cc=x@y.example#z");
    EXPECT_EQ(sneaky.query(), "SUBJECT=Kestrova");
    // The hash in the address does not start a fragment; it stays in the path.
    EXPECT_FALSE(sneaky.hasFragment());
}

}  // namespace
