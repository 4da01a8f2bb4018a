// The About box and the Help command: the version, the links and the help file, opened
// through a stand-in for the desktop's default programs.
#include "dialogs/Aboutform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTest>

#include <string>

#include "DialogTestSupport.h"
#include "UrlRecorder.h"
#include "dialogs/Helpfile.h"
#include "platform/ProgramFolder.h"

namespace {

using testsupport::UrlRecorder;

// A program folder of the test's own, with the "Sudoku.ini" the test writes.
class AboutAndHelp : public ::testing::Test {
protected:
    // The form reads the Sudoku.ini of this temporary folder. TearDown clears the setting so later
    // tests do not point at a folder that has been deleted.
    void SetUp() override { platform::ProgramFolder::SetProgramFolder(folder_.Path()); }
    void TearDown() override { platform::ProgramFolder::SetProgramFolder(""); }

    void WriteLayout(const std::string& text) const { folder_.Write("Sudoku.ini", text); }
    // A local-file URL for a file of the temporary folder, used as the expected value of what
    // desktop_.Opened() lists.
    QUrl InFolder(const std::string& relative) const {
        return QUrl::fromLocalFile(QString::fromStdString(folder_.File(relative)));
    }

    dialogs_test::TempFolder folder_;
    UrlRecorder desktop_;
};

TEST_F(AboutAndHelp, TheAboutBoxShowsVersion13WithItsCaptionAndSize) {
    dialogs::TForm4 form;
    EXPECT_EQ(form.windowTitle(), "About Kestrova");
    EXPECT_EQ(form.Label1->text(), "v1.3");
    EXPECT_EQ(form.size(), QSize(400, 165));
    EXPECT_EQ(form.Label2->text(), "Contact: ");
    EXPECT_EQ(form.Label3->text(), "Web: ");
}

TEST_F(AboutAndHelp, TheLinksComeFromTheLayoutFileAndAnEmptyOneIsHidden) {
    // The layout file uses CRLF line ends.
    WriteLayout("[About]\r\nContact=player@kestrova.example\r\nWeb=https://kestrova.example/\r\n");
    dialogs::TForm4 both;
    EXPECT_EQ(both.Label5->text(), "player@kestrova.example");
    EXPECT_EQ(both.Label6->text(), "https://kestrova.example/");
    for (QLabel* label : {both.Label2, both.Label5, both.Label3, both.Label6}) EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(both.Label5->accessibleName(), "Contact: player@kestrova.example");
    EXPECT_EQ(both.Label6->accessibleName(), "Web: https://kestrova.example/");
    // The contact line sits above the web line.
    EXPECT_LT(both.Label5->y(), both.Label6->y());

    // An empty Contact hides both its caption and its value, while Web stays shown.
    WriteLayout("[About]\r\nContact=\r\nWeb=Help/index.html\r\n");
    dialogs::TForm4 webOnly;
    EXPECT_TRUE(webOnly.Label2->isHidden());
    EXPECT_TRUE(webOnly.Label5->isHidden());
    EXPECT_FALSE(webOnly.Label6->isHidden());
    EXPECT_EQ(webOnly.Label6->text(), "Help/index.html");

    // With no About keys, both links are hidden but the version still shows.
    WriteLayout("");
    dialogs::TForm4 none;
    EXPECT_TRUE(none.Label5->isHidden());
    EXPECT_TRUE(none.Label6->isHidden());
    EXPECT_EQ(none.Label1->text(), "v1.3");
}

TEST_F(AboutAndHelp, ALanguageReplacesTheCaptionTheLinkCaptionsAndWhatTheLinksSayTheyDo) {
    WriteLayout("[About]\r\nContact=player@kestrova.example\r\nWeb=https://kestrova.example/\r\n");
    dialogs::TForm4 form;
    EXPECT_EQ(form.Label5->accessibleDescription(), "Starts a new mail to this address");
    EXPECT_EQ(form.Label6->accessibleDescription(), "Opens this address in the browser");
    // Kept to show that the link moves after the caption text gets longer.
    const int englishLinkX = form.Label5->x();

    dialogs::AboutTexts texts;
    texts.Caption = "Über Kestrova";
    texts.ContactLabel = "Kontaktadresse: ";
    texts.WebLabel = "Netz: ";
    texts.MailDescription = "Beginnt eine neue E-Mail an diese Adresse";
    texts.WebAddressDescription = "Öffnet diese Adresse im Browser";
    form.ApplyTexts(texts);
    EXPECT_EQ(form.windowTitle(), "Über Kestrova");
    EXPECT_EQ(form.Label2->text(), "Kontaktadresse: ");
    EXPECT_EQ(form.Label3->text(), "Netz: ");
    EXPECT_EQ(form.Label5->accessibleName(), "Kontaktadresse: player@kestrova.example");
    EXPECT_EQ(form.Label6->accessibleName(), "Netz: https://kestrova.example/");
    EXPECT_EQ(form.Label5->accessibleDescription(), "Beginnt eine neue E-Mail an diese Adresse");
    EXPECT_EQ(form.Label6->accessibleDescription(), "Öffnet diese Adresse im Browser");
    EXPECT_GT(form.Label5->x(), englishLinkX) << "the link moves right of its longer caption";
    // The link starts no earlier than the caption's preferred width ends.
    EXPECT_GE(form.Label5->x(), form.Label2->x() + form.Label2->sizeHint().width());

    texts.DocumentDescription = "Öffnet dieses Dokument";
    form.ApplyTexts(texts);
    // A program-folder document as the Web link takes DocumentDescription rather than the
    // web-address text.
    form.SetLinks({"", "Help/index.html"});
    EXPECT_EQ(form.Label6->accessibleDescription(), "Öffnet dieses Dokument");
}

TEST_F(AboutAndHelp, AClickOnTheContactStartsAMailWithTheSubjectKestrova) {
    WriteLayout("[About]\r\nContact=player@kestrova.example\r\n");
    dialogs::TForm4 form;
    form.show();
    QTest::mouseClick(form.Label5, Qt::LeftButton);
    ASSERT_EQ(desktop_.Opened().size(), 1u);
    // The contact opens as a mail address, with a fixed subject added as a query.
    EXPECT_EQ(desktop_.Opened()[0].toString(), "mailto:player@kestrova.example?SUBJECT=Kestrova");

    form.Label5->setFocus();
    // Return on the focused link opens it again. A click on the version label adds nothing.
    QTest::keyClick(form.Label5, Qt::Key_Return);
    EXPECT_EQ(desktop_.Opened().size(), 2u);
    QTest::mouseClick(form.Label1, Qt::LeftButton);  // the version is no link
    EXPECT_EQ(desktop_.Opened().size(), 2u);
}

TEST_F(AboutAndHelp, TheWebLinkOpensAWebAddressOrADocumentOfTheProgramFolder) {
    dialogs::TForm4 form;
    form.SetLinks({"", "https://kestrova.example/news"});
    form.show();
    QTest::mouseClick(form.Label6, Qt::LeftButton);
    // A backslash path is opened as the forward-slash file of the program folder. The path leading
    // outside is refused, so only two entries appear.
    form.SetLinks({"", "Help\\index.html"});
    QTest::keyClick(form.Label6, Qt::Key_Space);
    form.SetLinks({"", "../outside.html"});
    form.Label6Click();

    ASSERT_EQ(desktop_.Opened().size(), 2u);
    EXPECT_EQ(desktop_.Opened()[0].toString(), "https://kestrova.example/news");
    EXPECT_EQ(desktop_.Opened()[1], InFolder("Help/index.html"));
}

TEST_F(AboutAndHelp, HelpWithoutAHelpFileNameDoesNothing) {
    // An empty help-file name returns false and opens nothing.
    EXPECT_FALSE(dialogs::OpenHelpFile(""));
    EXPECT_TRUE(desktop_.Opened().empty());
}

TEST_F(AboutAndHelp, TheHelpFileIsFoundFromTheProgramFolderWhateverTheCurrentFolder) {
    folder_.Write("Help/index.html", "<html></html>");
    const QString current = QDir::currentPath();
    // Moving the current folder shows that the name resolves against the program folder. The
    // folder is restored afterwards.
    ASSERT_TRUE(QDir::setCurrent(QDir::tempPath()));
    EXPECT_TRUE(dialogs::OpenHelpFile("Help/index.html"));
    EXPECT_TRUE(dialogs::OpenHelpFile("Help\\index.html"));
    QDir::setCurrent(current);

    ASSERT_EQ(desktop_.Opened().size(), 2u);
    EXPECT_EQ(desktop_.Opened()[0], InFolder("Help/index.html"));
    EXPECT_EQ(desktop_.Opened()[1], InFolder("Help/index.html"));
}

TEST_F(AboutAndHelp, AHelpFileNameCannotLeadOutsideTheProgramFolder) {
    // Parent-folder steps are refused with either separator, even when they follow a real folder
    // name.
    for (const char* name : {"../index.html", "Help/../../index.html", "..\\index.html", ".."})
        EXPECT_FALSE(dialogs::OpenHelpFile(name)) << name;
    EXPECT_TRUE(desktop_.Opened().empty());
    // ProgramFolderDocument joins the folder, a slash and the name. So an absolute name gains a
    // double slash and stays inside, and ".." inside a longer name is not a parent step.
    EXPECT_EQ(dialogs::ProgramFolderDocument("/etc/passwd"), folder_.Path() + "//etc/passwd");
    EXPECT_EQ(dialogs::ProgramFolderDocument("a..b/x.html"), folder_.Path() + "/a..b/x.html");
}

}  // namespace
