// Printed pages as text: templates filled from a page description, compared as text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/Printpages.h"

namespace {

using namespace dialogs;

// A 4 x 4 answer: digit and given flag per cell. Cell k holds digit k % 4 + 1; the cells of
// the first row and cell 5 are givens.
std::string Answer4() {
    // Each cell takes two bytes, its digit and then its given flag, so the answer is 32 bytes
    // long.
    std::string answer;
    for (int k = 0; k < 16; ++k) {
        // k % 4 + 1 runs 1 to 4 along every row of four, so each row reads 1 2 3 4; cell 5 is the
        // second cell of row two, digit 2, given, which is why the puzzle page shows "_<2>" after
        // the first row.
        answer += static_cast<char>(k % 4 + 1);
        answer += static_cast<char>(k < 4 || k == 5 ? 1 : 0);
    }
    return answer;
}

// A count of zero or less gives the empty string.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Digits as "<d>" so that a cell's line is easy to spot; line 0 is "_".
std::vector<std::string> Numbers() {
    std::vector<std::string> lines{"_"};
    for (int d = 1; d <= 15; ++d) {
        std::string line = "<";
        line += std::to_string(d);
        lines.push_back(line + ">");
    }
    return lines;
}

// A theme may make each numbers line and each table a megabyte, and every cell and puzzle
// repeats them: such a page is refused instead of being built to gigabytes.
TEST(PrintPageLimitTest, APageThatWouldPassTheLimitIsNotBuilt) {
    PageDescription page;
    page.PrintSize = 16;
    page.PuzzlesPerPage = "6";
    std::string answer;
    for (int k = 0; k < 256; ++k) answer += {static_cast<char>(k % 16 + 1), 1};
    // Every puzzle slot gets the same answer, so each of the six tables fills all 256 of its
    // placeholders.
    page.PagePuzzles.fill(answer);
    ThemeTemplates templates;
    templates.Html = "[%MIDDLE%]";
    templates.Middle = Repeat("[%TABLE%]", 6);
    templates.Table = Repeat("[%NUM%]", 256);
    // Html, Middle and Table hold nothing but placeholders, so the page is cell text alone: 6 x
    // 256 x 12288 = 18,874,368 bytes, which must be refused.
    templates.Numbers.assign(16, std::string(12 * 1024, 'x'));  // a page of 6 x 256 x 12 KB = 18 MB
    EXPECT_FALSE(BuildPageText(page, templates, true).has_value());

    templates.Numbers.assign(16, std::string(10 * 1024, 'x'));  // 15 MB and its line end: still built
    const std::optional<std::string> built = BuildPageText(page, templates, true);
    ASSERT_TRUE(built.has_value());
    // 6 x 256 x 10240 = 15,728,640 bytes of cell text plus the 2 bytes of the final CR LF give
    // 15,728,642, so MaxPageBytes lies at or above that and below the 18 MB case.
    EXPECT_EQ(built->size(), 6u * 256u * 10u * 1024u + 2u);
    EXPECT_LE(built->size(), MaxPageBytes);
}

class PrintPagesTest : public ::testing::Test {
protected:
    // The number 2147483647, the largest 32-bit value, must print in full, the '&' in the theme
    // name must come out escaped, and levels 3 and 5 pick the third and fifth names, so levels
    // count from 1.
    PrintPagesTest() {
        page.ThemeName = "Plain & Simple";
        page.PuzzlesPerPage = "2";
        page.PrintSize = 4;
        page.PagePuzzles = {Answer4(), Answer4()};
        page.PagePuzzleNumbers = {17, 2147483647};
        page.PageLevels = {3, 5};
        page.PagePatternNames = {"none", "Ring"};
        page.LevelNames = {"Easy", "Medium", "Hard", "Very Hard", "Diabolic"};
        templates.Html = "<h1>[%THEMENAME%]</h1>\n[%MIDDLE%]\n";
        templates.Middle = "A:[%TABLE%]|B:[%TABLE%]";
        // Sixteen [%NUM%] placeholders, one per cell of a 4 x 4 grid, in row order.
        templates.Table = "{[%TABSEED%] [%TABSIZE%] [%TABLEVEL%] [%TABPATTERN%] " + Repeat("[%NUM%]", 16) + "}";
        templates.Numbers = Numbers();
    }

    PageDescription page;
    ThemeTemplates templates;
};

TEST_F(PrintPagesTest, PlaceholdersAreFilledInOrderAndLinesEndInCrLf) {
    // The first [%TABLE%] takes puzzle one and the second puzzle two, [%TABSIZE%] reads "4x4", and
    // each "\n" of the Html template becomes CR LF.
    EXPECT_EQ(BuildPageText(page, templates, false),
              "<h1>Plain &amp; Simple</h1>\r\n"
              "A:{17 4x4 Hard none <1><2><3><4>_<2>__________}"
              "|B:{2147483647 4x4 Diabolic Ring <1><2><3><4>_<2>__________}\r\n");
}

TEST_F(PrintPagesTest, TheSolutionPageShowsEveryDigitAndThePuzzlePageOnlyTheGivens) {
    templates.Middle = "[%TABLE%]";
    templates.Table = Repeat("[%NUM%]", 16);
    templates.Html = "[%MIDDLE%]";
    page.PuzzlesPerPage = "1";
    EXPECT_EQ(BuildPageText(page, templates, true), Repeat("<1><2><3><4>", 4) + "\r\n");
    // Cells 0 to 3 and 5 are givens: cell 4 shows "_", cell 5 "<2>", and the last ten cells "_".
    EXPECT_EQ(BuildPageText(page, templates, false), "<1><2><3><4>_<2>" + std::string(10, '_') + "\r\n");
}

TEST_F(PrintPagesTest, DigitsOutsideOneToFifteenTakeTheNearestLine) {
    templates = {"[%MIDDLE%]", "[%TABLE%]", "[%NUM%][%NUM%][%NUM%][%NUM%]", Numbers()};
    page.PuzzlesPerPage = "1";
    page.PagePuzzles[0] = std::string{0, 1, 16, 1, static_cast<char>(-3), 1, 9, 1};
    EXPECT_EQ(BuildPageText(page, templates, false), "<1><15><1><9>\r\n");
}

TEST_F(PrintPagesTest, ATableWithFewerCellsTakesTheFirstAndOneWithMoreKeepsTheRest) {
    templates = {"[%MIDDLE%]", "[%TABLE%]", "[%NUM%][%NUM%]/", Numbers()};
    page.PuzzlesPerPage = "1";
    // A table with two [%NUM%] takes cells 0 and 1 and drops the other fourteen.
    EXPECT_EQ(BuildPageText(page, templates, true), "<1><2>/\r\n");

    templates.Table = Repeat("[%NUM%]", 18);
    // With 18 placeholders the 16 cells fill the first 16 in order and the last two stay as text.
    EXPECT_EQ(BuildPageText(page, templates, true), Repeat("<1><2><3><4>", 4) + "[%NUM%][%NUM%]\r\n");
}

TEST_F(PrintPagesTest, AMiddleWithFewerTablesShowsTheFirstPuzzlesAndOneWithMoreKeepsItsPlaceholders) {
    templates.Table = "([%TABSEED%])";
    page.PuzzlesPerPage = "4";
    page.PagePuzzleNumbers = {1, 2, 3, 4};
    templates.Middle = "[%TABLE%][%TABLE%]";
    // Four puzzles but two [%TABLE%]: seeds 1 and 2 show and puzzles 3 and 4 are left out.
    EXPECT_EQ(BuildPageText(page, templates, false), "<h1>Plain &amp; Simple</h1>\r\n(1)(2)\r\n");

    templates.Middle = Repeat("[%TABLE%]", 6);
    // Six [%TABLE%] for four puzzles: the last two placeholders stay as written.
    EXPECT_EQ(BuildPageText(page, templates, false),
              "<h1>Plain &amp; Simple</h1>\r\n(1)(2)(3)(4)[%TABLE%][%TABLE%]\r\n");
}

TEST_F(PrintPagesTest, MissingTemplatesLeavePlaceholdersOrNothing) {
    ThemeTemplates missingTable = templates;
    missingTable.Table.clear();
    // An empty Table fills each [%TABLE%] with nothing, leaving only the Middle text around them.
    EXPECT_EQ(BuildPageText(page, missingTable, false), "<h1>Plain &amp; Simple</h1>\r\nA:|B:\r\n");

    ThemeTemplates missingMiddle = templates;
    missingMiddle.Middle.clear();
    // An empty Middle does the same for [%MIDDLE%]; the line end after it still becomes CR LF.
    EXPECT_EQ(BuildPageText(page, missingMiddle, false), "<h1>Plain &amp; Simple</h1>\r\n\r\n");

    ThemeTemplates missingPage = templates;
    missingPage.Html.clear();
    // Without the Html template the whole page is empty, with no line end either.
    EXPECT_EQ(BuildPageText(page, missingPage, false), "");

    ThemeTemplates missingNumbers = templates;
    missingNumbers.Numbers.clear();
    missingNumbers.Middle = "[%TABLE%]";
    missingNumbers.Table = "[%NUM%][%NUM%]|";
    // With no numbers lines each [%NUM%] is replaced by nothing, so only the table's "|" remains.
    EXPECT_EQ(BuildPageText(page, missingNumbers, false), "<h1>Plain &amp; Simple</h1>\r\n|\r\n");
}

TEST_F(PrintPagesTest, APuzzleWithoutAnAnswerKeepsItsCellPlaceholders) {
    templates.Middle = "[%TABLE%]";
    templates.Table = "[%NUM%][%NUM%] [%TABSEED%]";
    page.PagePuzzles[0].clear();
    // An empty answer leaves the [%NUM%] placeholders untouched, while [%TABSEED%] of the same
    // table is still filled with 17.
    EXPECT_EQ(BuildPageText(page, templates, false), "<h1>Plain &amp; Simple</h1>\r\n[%NUM%][%NUM%] 17\r\n");
}

TEST_F(PrintPagesTest, ANumbersLineTheThemeLacksShowsAsTheEmptyCell) {
    templates = {"[%MIDDLE%]", "[%TABLE%]", "[%NUM%][%NUM%][%NUM%]", {"_", "<1>", "<2>"}};
    page.PuzzlesPerPage = "1";
    page.PagePuzzles[0] = std::string{1, 1, 2, 1, 3, 1};
    EXPECT_EQ(BuildPageText(page, templates, true), "<1><2>_\r\n");
}

TEST_F(PrintPagesTest, InsertedTextIsNotFilledAgain) {
    templates = {"[%MIDDLE%]", "[%TABLE%]-[%TABLE%]", "[%NUM%][%NUM%]", {"_", "[%NUM%]", "[%TABLE%]"}};
    page.PagePuzzles = {std::string{1, 1, 2, 1}, std::string{2, 1, 1, 1}};
    // Digit 1 maps to the text "[%NUM%]" and digit 2 to "[%TABLE%]"; table one gives
    // "[%NUM%][%TABLE%]", and puzzle two still goes into the Middle's own second [%TABLE%], not
    // the one just inserted, giving "[%TABLE%][%NUM%]" after the "-".
    EXPECT_EQ(BuildPageText(page, templates, true), "[%NUM%][%TABLE%]-[%TABLE%][%NUM%]\r\n");
}

TEST_F(PrintPagesTest, NamesAreWrittenAsTextAndALevelOutsideTheListPrintsNoName) {
    templates = {"[%MIDDLE%]", "[%TABLE%]", "[%TABLEVEL%]/[%TABPATTERN%]", Numbers()};
    page.PuzzlesPerPage = "1";
    page.PageLevels[0] = 0;
    page.PagePatternNames[0] = "<b>\"Bold\"</b>";
    // Level 0 lies before the first name, since levels count from 1, so nothing prints before "/";
    // the pattern name's <, > and double quotes are written as HTML entities.
    EXPECT_EQ(BuildPageText(page, templates, false), "/&lt;b&gt;&quot;Bold&quot;&lt;/b&gt;\r\n");
}

TEST(PrintPageTextTest, PuzzleCountReadsTheNumberAndKeepsItWithinOneToSix) {
    // Only a whole number is read: "four", "4x" and "" give 1, as do 0 and -3, and 9 is cut down
    // to 6.
    const std::vector<std::pair<std::string, std::size_t>> cases{{"1", 1},  {"2", 2}, {"4", 4}, {"6", 6},    {"0", 1},
                                                                 {"-3", 1}, {"9", 6}, {"", 1},  {"four", 1}, {"4x", 1}};
    for (const auto& [text, count] : cases) EXPECT_EQ(PuzzleCount(text), count) << text;
}

TEST(PrintPageTextTest, ReplaceFirstReplacesOnlyTheFirstOccurrence) {
    EXPECT_EQ(ReplaceFirst("a[%X%]b[%X%]", "[%X%]", "1"), "a1b[%X%]");
    EXPECT_EQ(ReplaceFirst("ab", "[%X%]", "1"), "ab");
    EXPECT_EQ(ReplaceFirst("", "[%X%]", "1"), "");
    EXPECT_EQ(ReplaceFirst("[%x%]", "[%X%]", "1"), "[%x%]");  // case matters
}

TEST(PrintPageTextTest, LineEndsBecomeCrLfWithOneAfterTheLastLine) {
    // CR LF, LF and a lone CR each become CR LF, and a last line without an end gets one.
    EXPECT_EQ(WithCrLf("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd\r\n");
    EXPECT_EQ(WithCrLf("a\r\n"), "a\r\n");
    // Empty lines are kept, a text already ending in a line end gets no second one, and empty text
    // stays empty.
    EXPECT_EQ(WithCrLf("a\n\n"), "a\r\n\r\n");
    EXPECT_EQ(WithCrLf(""), "");
}

TEST(PrintPageTextTest, NumbersLinesFollowTheByteOrderMark) {
    const std::string utf8Line = "\xC3\xA9";  // é
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // Without a byte order mark the bytes are split on CR LF, LF or CR as they are; a UTF-8 mark
    // is dropped, and after a UTF-16 mark, little- or big-endian, the text is turned into UTF-8, a
    // surrogate pair becoming one four-byte character and a lone surrogate a replacement
    // character. The lengths 16, 8 and 6 are given because the strings hold zero bytes that would
    // otherwise end them.
    const std::vector<Case> cases{
        {"&nbsp;\r\n1\n2\r3", {"&nbsp;", "1", "2", "3"}},
        {"\xEF\xBB\xBF"
         "e\n" +
             utf8Line + "\n",
         {"e", utf8Line}},
        {std::string("\xFF\xFE"
                     "a\0\n\0\xE9\0\r\0\n\0\x3D\xD8\x00\xDE",
                     16),
         {"a", utf8Line, "\xF0\x9F\x98\x80"}},
        {std::string("\xFE\xFF\0a\0\r\0\xE9", 8), {"a", utf8Line}},
        {std::string("\xFF\xFE\x00\xD8"
                     "b\0",
                     6),
         {"\xEF\xBF\xBD"
          "b"}},  // a lone surrogate
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(NumbersLines(c.bytes), c.lines) << c.bytes;
}

TEST(PrintPageTextTest, OnlyTheFirstSixteenNumbersLinesAreKept) {
    std::string bytes;
    for (int d = 0; d < 40; ++d) bytes += std::to_string(d) + "\n";
    const std::vector<std::string> lines = NumbersLines(bytes);
    ASSERT_EQ(lines.size(), MaxNumberLines);
    EXPECT_EQ(lines.back(), "15");
}

TEST(PrintPageTextTest, TemplateFilesAreNamedByCountAndSize) {
    // The middle file takes the count text as it is and the table file the grid size, so sizes
    // past 9 give two digits.
    EXPECT_EQ(MiddleTemplateFile("6"), "middle6.htm");
    EXPECT_EQ(TableTemplateFile(9), "table9.htm");
    EXPECT_EQ(TableTemplateFile(12), "table12.htm");
}

}  // namespace
