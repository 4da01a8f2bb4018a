// The print dialog driven as a player would: options chosen, Refresh, View Solution and
// Print clicked; the page written as a PDF when there is no printer.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DialogTestSupport.h"
#include "dialogs/Printform.h"
#include "dialogs/Printthemes.h"
#include "platform/ProgramFolder.h"
#include "platform/WebView.h"

namespace {

using namespace dialogs;
namespace fs = std::filesystem;

// Diamond and Circle are 81-cell texts for 9 x 9 and Chequer6 a 36-cell text for 6 x 6. The
// fixture writes them into patterns.ini, and the mixed-pattern tests rebuild puzzles from them.
const std::string Diamond = "000010000000111000001111100011111110111111111011111110001111100000111000000010000";
const std::string Circle = "001111100010000010100101001101000101100010001101000101100101001010000010001111100";
const std::string Chequer6 = "101010010101101010010101101010010101";

// Returns the list's item texts in order, so the whole list can be compared at once.
QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// The draws a page makes, answered from scripts: puzzle numbers from `numbers`, levels
// (1..5) from `levels`, pattern choices (0..c-1) from `patterns`, each in turn.
class ScriptedRandom {
public:
    // Puzzle numbers go to draws whose high end is MaxPuzzleNumber.
    std::vector<std::int32_t> numbers{101, 202, 303, 404, 505, 606};
    // Levels go to draws with low end 1 that are not puzzle-number draws. Puzzle-number draws also
    // start at 1, so the high end is checked first.
    std::vector<std::int32_t> levels{2, 5, 1, 4, 3, 2};
    // Every other draw is a pattern choice, read as an index into the offered patterns.
    std::vector<std::int32_t> patterns{1, 0, 1, 1, 0, 0};
    // Every (low, high) the form asked for, in order, so tests can check which draws a page made.
    std::vector<std::pair<std::int32_t, std::int32_t>> draws;

    // The lambda keeps `this`, so this object must outlive any form holding the source. In the
    // fixture, `random` is declared before `form` and is therefore destroyed after it.
    RandomRange Source() {
        return [this](std::int32_t low, std::int32_t high) {
            draws.emplace_back(low, high);
            std::vector<std::int32_t>& script = high == MaxPuzzleNumber ? numbers : low == 1 ? levels : patterns;
            // A script's position starts at 0 on first use. The modulo wraps it, so a seventh
            // number draw would give 101 again.
            std::size_t& next = next_[&script];
            return script[next++ % script.size()];
        };
    }

private:
    // Positions are keyed by the script's address, so the three scripts advance independently.
    std::map<const std::vector<std::int32_t>*, std::size_t> next_;
};

class PrintDialogTest : public ::testing::Test {
protected:
    // Builds a theme "Plain" whose pages show each grid as plain text. The middle files match the
    // counts 1, 2, 4 and 6 in ComboBox1, and table4 to table9 match the sizes. numbers.htm gives
    // "." on its first line, which is what the puzzle page shows for empty cells. a.png checks
    // that images are copied. "Another" is a theme with no templates. In patterns.ini, "Short" and
    // "Twos" are not 9 x 9 patterns and must not be offered.
    PrintDialogTest() {
        // A theme whose pages are plain text: each grid shows its caption and its cells.
        const std::string theme = "PrintThemes/Plain/";
        program.Write(theme + "html.htm", "<html><body>[%MIDDLE%]</body></html>");
        for (const int count : {1, 2, 4, 6})
            program.Write(theme + "middle" + std::to_string(count) + ".htm", Repeat("<div>[%TABLE%]</div>", count));
        for (int n = 4; n <= 9; ++n)
            program.Write(
                theme + "table" + std::to_string(n) + ".htm",
                "<p>#[%TABSEED%] [%TABSIZE%] [%TABLEVEL%] [%TABPATTERN%]</p><p>" + Repeat("[%NUM%]", n * n) + "</p>");
        program.Write(theme + "numbers.htm", ".\n1\n2\n3\n4\n5\n6\n7\n8\n9\n");
        program.Write(theme + "img/a.png", "not really a picture");
        fs::create_directories(program.File("PrintThemes/Another"));
        program.Write("patterns.ini",
                      "[9x9]\nPatternCount=4\n"
                      "Pattern1Name=Diamond\nPattern1=" +
                          Diamond +
                          "\n"
                          "Pattern2Name=Short\nPattern2=10101\n"
                          "Pattern3Name=Circle\nPattern3=" +
                          Circle +
                          "\n"
                          "Pattern4Name=Twos\nPattern4=" +
                          std::string(81, '2') +
                          "\n"
                          "[6x6]\nPatternCount=1\nPattern1Name=Chequer\nPattern1=" +
                          Chequer6 + "\n");
        // The program folder is set before ListPrintThemes below, so the theme list is "Another"
        // and "Plain".
        platform::ProgramFolder::SetProgramFolder(program.Path());

        request.Themes = ListPrintThemes();
        request.DefaultTheme = "Plain";
        form.SetRandomSource(random.Source());
        // With PDF-only on, Print writes print.pdf into the print folder instead of asking for a
        // printer.
        form.SetPdfOnly(true);
        // Starts every test with an empty print folder. The page-opening test also expects Show
        // itself to empty it.
        ClearPrintFolder(PrintFolder());
    }
    // Resets the program folder so the next test does not see this fixture's files.
    ~PrintDialogTest() override { platform::ProgramFolder::SetProgramFolder(""); }

    void Show() {
        // Prepare must run before show, because the lists and the title come from the request.
        form.Prepare(request);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // Refresh, then the short wait until Print may act.
    void Refresh() {
        // Button3 is Refresh. PrintAllowed becomes true only after a short wait following the
        // build, so the wait is capped at 2 s.
        QTest::mouseClick(form.Button3, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this] { return form.PrintAllowed(); }, 2000));
    }
    // The text the preview shows.
    QString Preview() const { return form.CppWebBrowser1->toPlainText(); }
    // The print folder, which holds the built pages and the PDF.
    std::string Folder() const { return PrintFolder(); }

    // "Print this Sudoku..." of a 4 x 4 game.
    static PrintedPuzzle FourByFour() {
        PrintedPuzzle puzzle;
        puzzle.Size = 4;
        puzzle.Level = 3;
        puzzle.PuzzleNumber = 77;
        // The answer comes from the same size, level and number, so the single-puzzle tests can
        // compare the built page with it. Level 3 shows as "Hard".
        puzzle.Answer = RequestStandardPuzzle(4, 3, 77);
        return puzzle;
    }

    // Members are destroyed in reverse order: the form goes first, while the random source it
    // calls and the folder still exist.
    dialogs_test::TempFolder program;
    PrintRequest request;
    ScriptedRandom random;
    TForm5 form;
};

// Finds each control by its object name. A group box's caption is its "title" property; the other
// controls use "text".
TEST_F(PrintDialogTest, ControlsCarryTheirNamesCaptionsAndLabels) {
    const std::pair<const char*, const char*> captions[] = {
        {"GroupBox1", " Options "}, {"Label1", "Puzzles on the page"},
        {"Label2", "Size"},         {"Label3", "Level"},
        {"Label4", "Theme"},        {"Label5", "Pattern"},
        {"Button3", "Refresh"},     {"Button1", "Print"},
        {"Button2", "Cancel"},      {"CheckBox2", "View Solution"},
    };
    for (const auto& [name, caption] : captions) {
        const QObject* control = form.findChild<QObject*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        const QString text = control->property(qobject_cast<const QGroupBox*>(control) ? "title" : "text").toString();
        EXPECT_EQ(text, QString::fromLatin1(caption)) << name;
    }
    const std::pair<QLabel*, QComboBox*> buddies[] = {{form.Label1, form.ComboBox1},
                                                      {form.Label2, form.ComboBox2},
                                                      {form.Label3, form.ComboBox3},
                                                      {form.Label4, form.ComboBox4},
                                                      {form.Label5, form.ComboBox5}};
    // Each label must have its list as buddy, so a label's shortcut key moves focus to that list.
    for (const auto& [label, list] : buddies) EXPECT_EQ(label->buddy(), list) << label->text().toStdString();
    EXPECT_EQ(Items(form.ComboBox1), (QStringList{"1", "2", "4", "6"}));
    EXPECT_EQ(Items(form.ComboBox2), (QStringList{"4x4", "5x5", "6x6", "7x7", "8x8", "9x9"}));
    EXPECT_EQ(Items(form.ComboBox3), (QStringList{"Mixed", "Easy", "Medium", "Hard", "Very Hard", "Diabolic"}));
    EXPECT_FALSE(form.CppWebBrowser1->accessibleName().isEmpty());
}

// A page opens with 6 puzzles, 9x9, Mixed levels and no pattern. Print and View Solution stay
// disabled and the preview stays blank until Refresh.
TEST_F(PrintDialogTest, APageOpensWithSixMixedNineByNineAndNothingToPrintUntilRefresh) {
    fs::create_directories(Folder() + "old");
    Show();
    EXPECT_EQ(form.windowTitle(), "Print a page of Sudokus");
    EXPECT_EQ(form.ComboBox1->currentText(), "6");
    EXPECT_EQ(form.ComboBox2->currentText(), "9x9");
    EXPECT_EQ(form.ComboBox3->currentText(), "Mixed");
    EXPECT_EQ(Items(form.ComboBox4), (QStringList{"Another", "Plain"}));
    EXPECT_EQ(form.ComboBox4->currentText(), "Plain");
    EXPECT_EQ(form.ComboBox5->currentText(), "none");
    EXPECT_FALSE(form.Button1->isEnabled());
    EXPECT_FALSE(form.CheckBox2->isEnabled());
    EXPECT_TRUE(form.Button3->isEnabled());
    EXPECT_TRUE(form.Button3->isDefault());
    EXPECT_FALSE(form.Label6->isVisible());
    EXPECT_EQ(form.CppWebBrowser1->LocationUrl(), "about:blank");
    EXPECT_TRUE(Preview().isEmpty());
    EXPECT_TRUE(fs::is_empty(Folder())) << "the print folder is emptied when a page is to be made";
}

// The six puzzles take the scripted numbers and levels in order. Level 2 shows as "Medium", so
// puzzles 101 and 606 both read "Medium". Both page files and the theme's image must exist after
// the build.
TEST_F(PrintDialogTest, RefreshMakesTheRandomPuzzlesBuildsBothPagesAndPreviewsThePuzzles) {
    Show();
    Refresh();
    const PageDescription& page = form.Page();
    EXPECT_EQ(page.PagePuzzleNumbers, (std::array<std::int32_t, 6>{101, 202, 303, 404, 505, 606}));
    EXPECT_EQ(page.PageLevels, (std::array<std::int32_t, 6>{2, 5, 1, 4, 3, 2}));
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(page.PagePuzzles[i], RequestStandardPuzzle(9, page.PageLevels[i], page.PagePuzzleNumbers[i]));
        EXPECT_EQ(page.PagePatternNames[i], "none");
    }
    EXPECT_TRUE(fs::exists(Folder() + PuzzlePageFile));
    EXPECT_TRUE(fs::exists(Folder() + SolutionPageFile));
    EXPECT_TRUE(fs::exists(Folder() + "img/a.png"));
    EXPECT_TRUE(form.Button1->isEnabled());
    EXPECT_TRUE(form.CheckBox2->isEnabled());
    EXPECT_EQ(form.Label6->text(), "Finished. Click Print button.");
    EXPECT_FALSE(form.ProgressBar1->isVisible());
    // The progress bar is hidden once done but keeps its final count of 6, and the label reads "(6
    // / 6)".
    EXPECT_EQ(form.ProgressBar1->value(), 6);
    EXPECT_EQ(form.Label7->text(), "(6 / 6)");

    EXPECT_TRUE(Preview().contains("#101 9x9 Medium none"));
    EXPECT_TRUE(Preview().contains("#606 9x9 Medium none"));
    EXPECT_TRUE(Preview().contains(".")) << "the puzzle page leaves the other cells empty";
    // Checking View Solution loads the solution page, where no cell is blank. Unchecking returns
    // to the puzzle page.
    form.CheckBox2->click();
    EXPECT_TRUE(form.CppWebBrowser1->LocationUrl().endsWith(SolutionPageFile));
    EXPECT_FALSE(Preview().contains(".")) << "the solution page shows every digit";
    form.CheckBox2->click();
    EXPECT_TRUE(form.CppWebBrowser1->LocationUrl().endsWith(PuzzlePageFile));
}

// Index 4 of ComboBox3 is level 4, Very Hard. With a fixed level, only puzzle-number draws are
// made, two for a two-puzzle page, and the second uses 202.
TEST_F(PrintDialogTest, AChosenLevelSizeAndCountAreWhatThePageMakes) {
    Show();
    form.ComboBox1->setCurrentIndex(1);  // 2
    form.ComboBox2->setCurrentIndex(2);  // 6x6
    form.ComboBox3->setCurrentIndex(4);  // Very Hard
    Refresh();
    const PageDescription& page = form.Page();
    EXPECT_EQ(page.PuzzlesPerPage, "2");
    EXPECT_EQ(page.PrintSize, 6);
    EXPECT_EQ(page.PageLevels[0], 4);
    EXPECT_EQ(page.PageLevels[1], 4);
    EXPECT_EQ(page.PagePuzzles[1], RequestStandardPuzzle(6, 4, 202));
    EXPECT_EQ(random.draws,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, MaxPuzzleNumber}, {1, MaxPuzzleNumber}}));
    EXPECT_TRUE(Preview().contains("#202 6x6 Very Hard none"));
}

// After each build the preview is switched to the solution, then one option changes. Print and
// View Solution must lock again and the preview must return to the puzzle page. ComboBox2 goes
// last: switching it to index 0 picks 4x4, whose pattern list has only "none", so a later
// ComboBox5 change to index 1 would not change anything.
TEST_F(PrintDialogTest, ChangingAnyOptionAfterABuildNeedsRefreshAgain) {
    Show();
    for (QComboBox* list : {form.ComboBox5, form.ComboBox1, form.ComboBox3, form.ComboBox4, form.ComboBox2}) {
        Refresh();
        form.CheckBox2->click();
        list->setCurrentIndex(list->currentIndex() == 0 ? 1 : 0);
        EXPECT_FALSE(form.Button1->isEnabled()) << list->objectName().toStdString();
        EXPECT_FALSE(form.CheckBox2->isEnabled());
        EXPECT_FALSE(form.CheckBox2->isChecked());
        EXPECT_FALSE(form.PrintAllowed());
        EXPECT_TRUE(form.CppWebBrowser1->LocationUrl().endsWith(PuzzlePageFile));
    }
}

// "Mixed" is offered only when there are at least two patterns. 6x6 has one pattern and 4x4 has
// none.
TEST_F(PrintDialogTest, PatternListsOfferPrintablePatternsAndMixedFromTwoOn) {
    Show();
    EXPECT_EQ(Items(form.ComboBox5), (QStringList{"none", "Mixed", "Diamond", "Circle"}))
        << "a pattern of another length or with other digits is not offered";
    form.ComboBox2->setCurrentIndex(2);  // 6x6: one pattern
    EXPECT_EQ(Items(form.ComboBox5), (QStringList{"none", "Chequer"}));
    form.ComboBox2->setCurrentIndex(0);  // 4x4: none
    EXPECT_EQ(Items(form.ComboBox5), (QStringList{"none"}));
}

// Pattern draws choose among [Diamond, Circle]. The script 1, 0, 1, 1 gives Circle, Diamond,
// Circle, Circle. A pattern puzzle's answer ends with its rating, which becomes the level; the
// rest is the puzzle.
TEST_F(PrintDialogTest, MixedPatternsGiveEachPuzzleARandomPatternAndItsName) {
    Show();
    form.ComboBox1->setCurrentIndex(2);  // 4
    form.ComboBox5->setCurrentIndex(1);  // Mixed
    Refresh();
    const PageDescription& page = form.Page();
    const std::vector<std::string> names{"Circle", "Diamond", "Circle", "Circle"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(page.PagePatternNames[i], names[i]);
        std::string answer = RequestPatternPuzzle(names[i] == "Circle" ? Circle : Diamond, page.PagePuzzleNumbers[i]);
        ASSERT_FALSE(answer.empty());
        EXPECT_EQ(page.PageLevels[i], answer.back()) << "a pattern puzzle prints its own rating";
        answer.pop_back();
        EXPECT_EQ(page.PagePuzzles[i], answer);
    }
    EXPECT_TRUE(Preview().contains("#101 9x9"));
    EXPECT_TRUE(Preview().contains("Diamond"));
}

// A single puzzle takes its size, level and number from the game, locks those lists and builds at
// once, with no draws. Switching to "Another" needs Refresh again. The rebuild keeps the same
// puzzle but shows nothing, because that theme has no templates.
TEST_F(PrintDialogTest, ThisSudokuIsLockedToTheGameAndBuiltAtOnceButItsThemeCanChange) {
    request.Mode = PrintMode::Single;
    request.Current = FourByFour();
    Show();
    EXPECT_EQ(form.windowTitle(), "Print this Sudoku");
    EXPECT_EQ(form.ComboBox1->currentText(), "1");
    EXPECT_EQ(form.ComboBox2->currentText(), "4x4");
    EXPECT_EQ(form.ComboBox3->currentText(), "Hard");
    EXPECT_EQ(form.ComboBox5->currentText(), "none");
    for (QComboBox* list : {form.ComboBox1, form.ComboBox2, form.ComboBox3, form.ComboBox5})
        EXPECT_FALSE(list->isEnabled()) << list->objectName().toStdString();
    EXPECT_TRUE(form.ComboBox4->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.PrintAllowed(); }, 2000));
    EXPECT_TRUE(Preview().contains("#77 4x4 Hard none"));
    EXPECT_TRUE(random.draws.empty());

    form.ComboBox4->setCurrentIndex(0);  // Another: no templates at all
    EXPECT_FALSE(form.Button1->isEnabled());
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    EXPECT_EQ(form.Page().ThemeName, "Another");
    EXPECT_EQ(form.Page().PagePuzzles[0], request.Current.Answer);
    EXPECT_EQ(form.Page().PagePuzzleNumbers[0], 77);
    EXPECT_TRUE(Preview().isEmpty());
}

// For a pattern puzzle the list leaves out "Mixed" and selects the pattern that matches the game's
// text. The level is the rating at the end of the answer.
TEST_F(PrintDialogTest, ThisSudokuOfAPatternPuzzleShowsItsPatternAndNeverMixed) {
    request.Mode = PrintMode::Single;
    request.Current.Size = 9;
    request.Current.PuzzleNumber = 5;
    request.Current.PatternText = Circle;
    std::string answer = RequestPatternPuzzle(Circle, 5);
    request.Current.Level = answer.back();
    answer.pop_back();
    request.Current.Answer = answer;
    Show();
    EXPECT_EQ(Items(form.ComboBox5), (QStringList{"none", "Diamond", "Circle"}));
    EXPECT_EQ(form.ComboBox5->currentText(), "Circle");
    EXPECT_EQ(form.Page().PagePatternNames[0], "Circle");

    // The text is 40 '1's, a '0', then 40 '1's: 81 cells matching no catalogue pattern. It is
    // added to the list under the game's own pattern name.
    request.Current.PatternText = std::string(40, '1') + "0" + std::string(40, '1');
    request.Current.PatternName = "Almost full";
    form.Prepare(request);
    EXPECT_EQ(Items(form.ComboBox5), (QStringList{"none", "Diamond", "Circle", "Almost full"}));
    EXPECT_EQ(form.Page().PagePatternNames[0], "Almost full");
}

// Without a puzzle, Refresh is disabled too and no page file is written.
TEST_F(PrintDialogTest, ThisSudokuWithoutAPuzzleOpensWithNothingToPrint) {
    request.Mode = PrintMode::Single;
    request.Current = FourByFour();
    request.Current.Answer.clear();
    Show();
    EXPECT_FALSE(form.Button1->isEnabled());
    EXPECT_FALSE(form.Button3->isEnabled());
    EXPECT_TRUE(Preview().isEmpty());
    EXPECT_FALSE(fs::exists(Folder() + PuzzlePageFile));
}

// With no theme, a Refresh click builds no page and never shows the finished label.
TEST_F(PrintDialogTest, WithoutAnyThemeNothingIsBuiltAndNothingCanBePrinted) {
    request.Themes.clear();
    Show();
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    EXPECT_FALSE(form.Button1->isEnabled());
    EXPECT_FALSE(form.Label6->isVisible());
    EXPECT_FALSE(fs::exists(Folder() + PuzzlePageFile));
}

// Print writes the puzzle page even while the solution is on view. Afterwards View Solution is
// cleared, the preview is back on the puzzle page, and every control is usable again.
TEST_F(PrintDialogTest, PrintWhileViewingTheSolutionWritesThePuzzlePageAsAPdf) {
    Show();
    form.ComboBox1->setCurrentIndex(0);
    Refresh();
    form.CheckBox2->click();
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    const std::string pdf = Folder() + "print.pdf";
    EXPECT_TRUE(form.Outcome().Printed);
    EXPECT_EQ(form.Outcome().PdfFile, pdf);
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_EQ(form.Label6->text(), "No printer was found. The page was saved as:\n" + QString::fromStdString(pdf));
    EXPECT_FALSE(form.CheckBox2->isChecked());
    EXPECT_TRUE(form.CppWebBrowser1->LocationUrl().endsWith(PuzzlePageFile));
    EXPECT_TRUE(form.Button1->isEnabled());
    EXPECT_TRUE(form.Button3->isEnabled());
    EXPECT_TRUE(form.PrintAllowed());
    for (QComboBox* list : {form.ComboBox1, form.ComboBox2, form.ComboBox3, form.ComboBox4, form.ComboBox5})
        EXPECT_TRUE(list->isEnabled()) << list->objectName().toStdString();
}

// Button1 is disabled at this point, so Button1Click is called directly. It must still do nothing
// before PrintAllowed is true.
TEST_F(PrintDialogTest, PrintDoesNothingBeforeThePageIsReady) {
    Show();
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    form.Button1Click();  // before the short wait after the build
    EXPECT_FALSE(form.Outcome().Printed);
    EXPECT_FALSE(fs::exists(Folder() + "print.pdf"));
}

// Texts are applied before Show, so the lists are filled with them. The level names come from the
// request, so level 2 appears as "Mittel".
TEST_F(PrintDialogTest, NewTextsReplaceCaptionsAndTheLevelNamesComeFromTheRequest) {
    PrintTexts texts;
    texts.Refresh = "Erneuern";
    texts.MixedLevelText = "Gemischt";
    texts.MixedText = "Gemischte Muster";
    form.ApplyTexts(texts);
    request.LevelNames = {"Leicht", "Mittel", "Schwer", "Sehr schwer", "Teuflisch"};
    Show();
    EXPECT_EQ(form.Button3->text(), "Erneuern");
    EXPECT_EQ(Items(form.ComboBox3),
              (QStringList{"Gemischt", "Leicht", "Mittel", "Schwer", "Sehr schwer", "Teuflisch"}));
    EXPECT_EQ(form.ComboBox5->itemText(1), "Gemischte Muster");
    form.ComboBox1->setCurrentIndex(0);
    Refresh();
    EXPECT_TRUE(Preview().contains("#101 9x9 Mittel none"));
}

// The program's own theme, printed without a printer: six 9 x 9 puzzles on one page, each
// with its number, size, level and pattern, and the solution page with every digit.
TEST(PrintedPdfTest, SixNineByNinePuzzlesAndTheirSolutionsAsPdf) {
    // Both tools are needed to read back the page count and the drawn text of the PDFs.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    ASSERT_FALSE(pdftotext.isEmpty() || pdfinfo.isEmpty()) << "poppler-utils is missing: run scripts/setup";
    // Uses the program's real data folder, whose default theme is expected to be "Standard
    // Numbers".
    platform::ProgramFolder::SetProgramFolder(KESTROVA_DATA_DIR);

    TForm5 form;
    form.SetPdfOnly(true);
    PrintRequest request;
    request.Themes = ListPrintThemes();
    form.Prepare(request);
    form.show();
    ASSERT_EQ(form.ComboBox4->currentText(), "Standard Numbers");
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.PrintAllowed(); }, 2000));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    ASSERT_EQ(form.Outcome().PdfFile, PrintFolder() + "print.pdf");
    const std::string solutionPdf = PrintFolder() + "solution.pdf";
    // Print writes only the puzzle page, so the solution page is printed separately into
    // solution.pdf and must fill exactly one page.
    ASSERT_EQ(platform::PrintPage({PrintFolder() + SolutionPageFile, solutionPdf, true}).Pages, 1);

    // Runs a tool, waits up to 20 s, and returns what it wrote to standard output.
    const auto run = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(20000);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    const PageDescription& page = form.Page();
    // Indexed by the level 1 to 5; entry 0 is never used.
    const char* levels[] = {"", "Easy", "Medium", "Hard", "Very Hard", "Diabolic"};
    for (const bool solution : {false, true}) {
        const QString file = QString::fromStdString(solution ? solutionPdf : form.Outcome().PdfFile);
        EXPECT_TRUE(run(pdfinfo, {file}).contains(QRegularExpression("Pages:\\s+1\\n")));
        // The text in the order it was drawn: the heading, then per puzzle its two caption
        // lines and its digits row by row.
        const QStringList lines = run(pdftotext, {"-raw", file, "-"}).split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines[0], "Kestrova Sudoku");
        int line = 1;
        for (std::size_t i = 0; i < 6; ++i) {
            // Each puzzle needs its two caption lines to be present before they are read.
            ASSERT_LT(line + 1, lines.size());
            EXPECT_EQ(lines[line++], QStringLiteral("Puzzle number: %1").arg(page.PagePuzzleNumbers[i]));
            EXPECT_EQ(
                lines[line++],
                QStringLiteral("9x9 · Level: %1 · Pattern: none").arg(QString::fromLatin1(levels[page.PageLevels[i]])));
            // A puzzle stores two entries per cell: the digit at 2k and a given flag at 2k+1. The
            // puzzle page shows only the givens; the solution page shows every digit.
            QString expected;
            for (std::size_t k = 0; k < 81; ++k)
                if (solution || page.PagePuzzles[i][2 * k + 1] != 0)
                    expected += QChar('0' + page.PagePuzzles[i][2 * k]);
            QString digits;
            while (line < lines.size() && !lines[line].startsWith("Puzzle number")) digits += lines[line++];
            digits.remove(' ').remove('\f');
            EXPECT_EQ(digits, expected) << "puzzle " << i << (solution ? " solution" : "");
        }
    }
    // Resets the program folder so later tests do not read the real data folder.
    platform::ProgramFolder::SetProgramFolder("");
}

}  // namespace
