// Help, About and the two print commands from the main window's menu and toolbar.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>

#include <string>

#include "ProgramFixture.h"
#include "UrlRecorder.h"
#include "dialogs/Aboutform.h"
#include "dialogs/Printform.h"
#include "shell/Dxmaincode.h"

using namespace shell;
using shelltest::ProgramFolder;
using shelltest::WaitUntil;

namespace {

// Builds a layout file with a [Labels] section and a [Help] section whose HelpFile entry is the
// given path; the test below resolves that path against the program folder.
std::string LayoutWithHelp(const std::string& helpFile) {
    return "[Labels]\nFontHeight=18\nFontFace=DejaVu Sans\n[Help]\nHelpFile=" + helpFile + "\n";
}

}  // namespace

// The Help menu command and the toolbar button must both open the same file. URLs are compared by
// canonical path, so separators or links in the fixture's folder path do not make equal files look
// different.
TEST(ServicesWindowTest, HelpFromTheMenuAndTheButtonOpensTheBookTheLayoutFileNames) {
    ProgramFolder folder;
    folder.Write("Sudoku.ini", LayoutWithHelp("Help/book.html"));
    folder.Write("Help/book.html", "<html><body>Help</body></html>");
    testsupport::UrlRecorder opened;
    TForm1 window(folder.Path());
    window.Command("Help2")->trigger();
    window.Command("ToolButton7")->trigger();
    // ASSERT rather than EXPECT: with the wrong number of opened URLs, the per-URL checks below
    // would tell nothing useful.
    ASSERT_EQ(opened.Opened().size(), 2u);
    const QString expected = QFileInfo(QString::fromStdString(folder.Path() + "/Help/book.html")).canonicalFilePath();
    for (const QUrl& url : opened.Opened()) EXPECT_EQ(QFileInfo(url.toLocalFile()).canonicalFilePath(), expected);

    ProgramFolder without;  // no HelpFile: Help does nothing
    testsupport::UrlRecorder none;
    TForm1 plain(without.Path());
    plain.Command("Help2")->trigger();
    EXPECT_TRUE(none.Opened().empty());
}

TEST(ServicesWindowTest, AboutShowsTheVersion) {
    ProgramFolder folder;
    TForm1 window(folder.Path());
    QString version;
    // Queued before the command is triggered, so it runs once the event loop turns while the About
    // dialog is up. It reads the version label and then closes the dialog so that the trigger call
    // can return.
    QTimer::singleShot(0, &window, [&] {
        version = window.Form4->Label1->text();
        window.Form4->close();
    });
    window.Command("About1")->trigger();
    EXPECT_EQ(version, "v1.3");
}

TEST(ServicesWindowTest, PrintAPageBuildsItAndPrintsOrWritesAPdf) {
    ProgramFolder folder;
    // The shipped print theme, in the fixture's program folder.
    const QString theme = QString::fromStdString(KESTROVA_DATA_DIR) + "/PrintThemes/Standard Numbers";
    // Walks the shipped theme folder recursively, taking files only, and writes each one under the
    // same relative path in the fixture folder. A file that cannot be read fails the test at once.
    QDirIterator files(theme, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        folder.Write("PrintThemes/Standard Numbers/" + QDir(theme).relativeFilePath(file).toStdString(),
                     in.readAll().toStdString());
    }
    TForm1 window(folder.Path());
    bool finished = false;
    QString said;
    // Runs while the print dialog is up. Refresh builds the page, and WaitUntil polls for up to
    // 20000 ms until printing is allowed; only then is Print pressed. Label6 is read after Print
    // so it holds what printing reported. Cancel closes the dialog in either case.
    QTimer::singleShot(0, &window, [&] {
        dialogs::TForm5* dialog = window.Form5;
        dialog->Button3->click();  // Refresh
        finished = WaitUntil([&] { return dialog->PrintAllowed(); }, 20000);
        if (finished) dialog->Button1->click();  // Print
        said = dialog->Label6->text();
        dialog->Button2->click();  // Cancel
    });
    window.Command("ToolButton6")->trigger();
    // If the wait timed out, finished stayed false and the test stops here.
    ASSERT_TRUE(finished) << "the page was built";
    // Without a printer (as on a build machine) the page is written as a PDF, named to the player.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        // The text from the first '/' onward, trimmed, is taken as the PDF's path. For example, a
        // label ending in "to /tmp/x/page.pdf" gives "/tmp/x/page.pdf".
        const qsizetype at = said.indexOf('/');
        ASSERT_GE(at, 0) << said.toStdString();
        const QString pdf = said.mid(at).trimmed();
        EXPECT_TRUE(pdf.endsWith(".pdf")) << said.toStdString();
        EXPECT_TRUE(QFileInfo(pdf).isFile()) << pdf.toStdString();
    }
}
