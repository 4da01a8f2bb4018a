// Print themes read from a program folder and pages written into the per-user print folder:
// a small fixture theme, themes that would lead outside their folder, and the shipped
// themes laid out on A4 and US Letter.
#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "dialogs/Printchoices.h"
#include "dialogs/Printthemes.h"
#include "platform/FileTree.h"
#include "platform/ProgramFolder.h"
#include "platform/WebView.h"

namespace {

using namespace dialogs;
namespace fs = std::filesystem;

// Reads the whole file as bytes; a file that cannot be opened reads as the empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PrintThemesTest : public ::testing::Test {
protected:
    PrintThemesTest() {
        // A four-template theme named Fixture plus two subfolders, img and css/deep, that a build
        // must copy; the empty folder beside it is a theme with no files, and SetProgramFolder
        // makes these the themes the calls below see.
        program.Write("PrintThemes/Fixture/html.htm", "<html>\n<body>[%THEMENAME%]\n[%MIDDLE%]</body>\n</html>");
        program.Write("PrintThemes/Fixture/middle1.htm", "<div>[%TABLE%]</div>");
        program.Write("PrintThemes/Fixture/table4.htm", "<p>[%TABSEED%]</p>[%NUM%][%NUM%][%NUM%][%NUM%]");
        program.Write("PrintThemes/Fixture/numbers.htm", "-\r\n1\r\n2\r\n3\r\n4\r\n");
        program.Write("PrintThemes/Fixture/img/a.png", "picture");
        program.Write("PrintThemes/Fixture/css/deep/style.css", "td {}");
        fs::create_directories(program.File("PrintThemes/empty"));
        platform::ProgramFolder::SetProgramFolder(program.Path());

        page.ThemeName = "Fixture";
        page.PuzzlesPerPage = "1";
        page.PrintSize = 4;
        // Digits 1 to 4 with flags 1, 0, 0, 1, so the puzzle page shows only the first and last
        // cell.
        page.PagePuzzles[0] = std::string{1, 1, 2, 0, 3, 0, 4, 1};
        page.PagePuzzleNumbers[0] = 42;
        page.PageLevels[0] = 1;
        // The tests expect the folder to exist after this call, as the next test checks.
        folder = PrintFolder();
    }
    // Set back so that no later test reads themes from the removed temporary folder.
    ~PrintThemesTest() override { platform::ProgramFolder::SetProgramFolder(""); }

    dialogs_test::TempFolder program;
    PageDescription page;
    std::string folder;
};

TEST_F(PrintThemesTest, ThePrintFolderLiesInTheDataHome) {
    const std::string expected =
        QDir::fromNativeSeparators(qEnvironmentVariable("XDG_DATA_HOME")).toStdString() + "/Kestrova/Print/";
    // The folder ends in '/', so page and file names are appended to it directly.
    EXPECT_EQ(folder, expected);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(PrintThemesTest, ThemesAreTheFoldersOfPrintThemesSortedWithoutCase) {
    // In byte order "Fixture" would come first, as 'F' sorts before 'e'; "empty" leading shows the
    // sort ignores case.
    EXPECT_EQ(ListPrintThemes(), (std::vector<std::string>{"empty", "Fixture"}));
}

TEST_F(PrintThemesTest, ABuildWritesBothPagesAndCopiesTheThemeSubfolders) {
    ASSERT_TRUE(ClearPrintFolder(folder));
    EXPECT_EQ(CopyThemeFiles("Fixture", folder), 2u);
    ASSERT_TRUE(BuildPrintPage(page, false, folder));
    ASSERT_TRUE(BuildPrintPage(page, true, folder));

    EXPECT_EQ(ReadAll(folder + PuzzlePageFile),
              "<html>\r\n<body>Fixture\r\n<div><p>42</p>1--4</div></body>\r\n</html>\r\n");
    EXPECT_EQ(ReadAll(folder + SolutionPageFile),
              "<html>\r\n<body>Fixture\r\n<div><p>42</p>1234</div></body>\r\n</html>\r\n");
    EXPECT_EQ(ReadAll(folder + "img/a.png"), "picture");
    EXPECT_EQ(ReadAll(folder + "css/deep/style.css"), "td {}");
    // Only the two pages are listed, so the html, middle, table and numbers templates are not
    // copied into the print folder.
    EXPECT_EQ(platform::ListFolder(folder, 1, false, true),
              (std::vector<std::string>{PuzzlePageFile, SolutionPageFile}));
}

TEST_F(PrintThemesTest, ABuildStartsFromAnEmptyPrintFolder) {
    // A stale file and a nested folder must both be removed.
    std::ofstream(folder + "stale.html") << "old";
    fs::create_directories(folder + "old/deeper");
    ASSERT_TRUE(ClearPrintFolder(folder));
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(PrintThemesTest, AThemeNameLeadingOutsidePrintThemesBuildsAndCopiesNothing) {
    program.Write("Elsewhere/html.htm", "[%MIDDLE%]");
    program.Write("Elsewhere/img/secret.png", "secret");
    // Linked is a folder link inside PrintThemes that points outside it.
    fs::create_directory_symlink(program.File("Elsewhere"), program.File("PrintThemes/Linked"));
    ASSERT_TRUE(ClearPrintFolder(folder));
    // Each name climbs out of PrintThemes, names the folder itself, is empty, or goes through the
    // link; each must give no theme folder, copy nothing and build no page.
    for (const char* name : {"../Elsewhere", "..", ".", "", "Fixture/../../Elsewhere", "Linked"}) {
        page.ThemeName = name;
        EXPECT_EQ(PrintThemeFolder(name), "") << name;
        EXPECT_EQ(CopyThemeFiles(name, folder), 0u) << name;
        EXPECT_FALSE(BuildPrintPage(page, false, folder)) << name;
    }
    // Nothing was written, and the linked folder is not listed as a theme.
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(ListPrintThemes(), (std::vector<std::string>{"empty", "Fixture"}));
}

TEST_F(PrintThemesTest, ATemplateThatIsALinkOrTooLargeReadsAsMissing) {
    program.Write("Elsewhere/table4.htm", "[%NUM%]secret");
    fs::remove(program.File("PrintThemes/Fixture/table4.htm"));
    fs::create_symlink(program.File("Elsewhere/table4.htm"), program.File("PrintThemes/Fixture/table4.htm"));
    // Nine bytes of placeholder plus MaxTemplateBytes blanks put the template just past the limit.
    program.Write("PrintThemes/Fixture/middle1.htm", "[%TABLE%]" + std::string(MaxTemplateBytes, ' '));
    const ThemeTemplates templates = ReadThemeTemplates(PrintThemeFolder("Fixture"), "1", 4);
    EXPECT_EQ(templates.Table, "");
    EXPECT_EQ(templates.Middle, "");
    // numbers.htm, read through the same checks, still splits on CR LF with no empty line after
    // the last end.
    EXPECT_EQ(templates.Numbers, (std::vector<std::string>{"-", "1", "2", "3", "4"}));
    // An empty path and a missing file read as empty too.
    EXPECT_EQ(ReadTemplate(""), "");
    EXPECT_EQ(ReadTemplate(program.File("PrintThemes/Fixture/none.htm")), "");
}

// Every shipped theme lays out every size and count on both papers: one page, except Large
// Print, which puts two grids on a page.
TEST(ShippedPrintThemesTest, EveryCountAndSizeFitsItsPagesOnA4AndLetter) {
    // KESTROVA_DATA_DIR is the folder of the shipped themes; the three names below must be the
    // whole list.
    platform::ProgramFolder::SetProgramFolder(KESTROVA_DATA_DIR);
    const std::string folder = PrintFolder();
    const std::vector<std::string> themes = ListPrintThemes();
    ASSERT_EQ(themes, (std::vector<std::string>{"Ink Saver", "Large Print", "Standard Numbers"}));
    for (const std::string& theme : themes) {
        ASSERT_TRUE(ClearPrintFolder(folder));
        ASSERT_GT(CopyThemeFiles(theme, folder), 0u) << theme;
        for (const char* count : PuzzlesPerPageChoices) {
            for (std::int32_t size = 4; size <= 9; ++size) {
                PageDescription page;
                page.ThemeName = theme;
                page.PuzzlesPerPage = count;
                page.PrintSize = size;
                page.LevelNames = {"Easy", "Medium", "Hard", "Very Hard", "Diabolic"};
                for (std::size_t i = 0; i < PuzzleCount(count); ++i) {
                    // 2147483600 + i stays at most 2147483605, below the 32-bit maximum, so the
                    // seeds print near their widest.
                    page.PagePuzzleNumbers[i] = 2147483600 + static_cast<std::int32_t>(i);
                    // Level 4 is "Very Hard", the longest of the five names.
                    page.PageLevels[i] = 4;
                    page.PagePatternNames[i] = "Pinwheel";
                    page.PagePuzzles[i] = RequestStandardPuzzle(size, 1, page.PagePuzzleNumbers[i]);
                }
                ASSERT_TRUE(BuildPrintPage(page, true, folder));
                // Large Print puts two grids on a page, so count 5 needs (5 + 1) / 2 = 3 pages and
                // count 1 needs 1.
                const int expected = theme == "Large Print" ? (static_cast<int>(PuzzleCount(count)) + 1) / 2 : 1;
                // Each PDF goes to the same file, fit.pdf, and only its status and page count are
                // checked.
                for (const platform::PdfPaper paper : {platform::PdfPaper::A4, platform::PdfPaper::Letter}) {
                    const platform::PrintResult result =
                        platform::PrintPage({folder + SolutionPageFile, folder + "fit.pdf", true, paper});
                    EXPECT_EQ(result.Status, platform::PrintStatus::SavedAsPdf);
                    EXPECT_EQ(result.Pages, expected) << theme << ", " << count << " of " << size << "x" << size
                                                      << (paper == platform::PdfPaper::A4 ? " on A4" : " on Letter");
                }
            }
        }
    }
    // Reset so later tests do not read from the data folder.
    platform::ProgramFolder::SetProgramFolder("");
}

}  // namespace
