/*
 * Tests for reading one board size's list of named patterns from an ini file. The file has a
 * section named "NxN", a PatternCount, and numbered slots PatternKName / PatternK. ReadPatterns
 * returns, in slot-number order, the complete slots from 1 to the count whose text is a pattern of
 * that size. Each test writes the file into a temporary folder and compares the names, and
 * sometimes the texts, that come back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "dialogs/Patterncatalogue.h"

namespace {

using dialogs::PatternEntry;
using dialogs::ReadPatterns;

// A valid pattern text of a size x size board: givens on the diagonal.
std::string Diagonal(int size) {
    // The text has size*size cells, all '0'. Cell i*size+i is the diagonal cell of row i; for size
    // 4 the '1's land at 0, 5, 10 and 15.
    std::string text(static_cast<std::size_t>(size * size), '0');
    for (int i = 0; i < size; ++i) text[static_cast<std::size_t>(i * size + i)] = '1';
    return text;
}

// Only the names are kept, so whole lists can be compared in order in one expectation.
std::vector<std::string> Names(const std::vector<PatternEntry>& patterns) {
    std::vector<std::string> names;
    for (const PatternEntry& p : patterns) names.push_back(p.Name);
    return names;
}

// Slot 2 has no name and slot 4 has an empty text, so both are dropped. The result has no gaps:
// "Ring" moves to index 1 and "Corners" to index 2.
TEST(PatternCatalogue, IncompleteSlotsAreSkippedAndTheListStaysCompact) {
    dialogs_test::TempFolder folder;
    const std::string file = folder.Write("patterns.ini",
                                          "[4x4]\r\n"
                                          "PatternCount=5\r\n"
                                          "Pattern1Name=Cross\r\nPattern1=0110111111110110\r\n"
                                          "Pattern2=1001011001101001\r\n"  // no name
                                          "Pattern3Name=Ring\r\nPattern3=1111100110011111\r\n"
                                          "Pattern4Name=Empty text\r\nPattern4=\r\n"
                                          "Pattern5Name=Corners\r\nPattern5=1001000000001001\r\n");
    const std::vector<PatternEntry> patterns = ReadPatterns(file, 4);
    ASSERT_EQ(Names(patterns), (std::vector<std::string>{"Cross", "Ring", "Corners"}));
    EXPECT_EQ(patterns[1].Text, "1111100110011111");
    EXPECT_EQ(patterns[2].Text, "1001000000001001");
}

// "[4X4]" and the all-lower or all-upper keys still match. The 12 x 12 case checks a two-digit
// section name as well.
TEST(PatternCatalogue, EachSizeReadsItsOwnSectionWithoutRegardToCase) {
    dialogs_test::TempFolder folder;
    const std::string file = folder.Write("patterns.ini",
                                          "[4X4]\npatterncount=1\npattern1name=Four\nPATTERN1=1111000000001111\n"
                                          "[12x12]\nPatternCount=1\nPattern1Name=Twelve\nPattern1=" +
                                              Diagonal(12) + "\n");
    EXPECT_EQ(Names(ReadPatterns(file, 4)), std::vector<std::string>{"Four"});
    EXPECT_EQ(Names(ReadPatterns(file, 12)), std::vector<std::string>{"Twelve"});
    EXPECT_EQ(dialogs::PatternSectionName(12), "12x12");
}

// Each case must give an empty list: a section for another size, a missing count, or a count that
// is zero, negative or not a number. A missing file must also give an empty list.
TEST(PatternCatalogue, NoFileNoSectionOrNoCountOffersNothing) {
    dialogs_test::TempFolder folder;
    const std::string slot = "Pattern1Name=A\nPattern1=1111000000001111\n";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"section of another size", "[5x5]\nPatternCount=1\n" + slot},
        {"count missing", "[4x4]\n" + slot},
        {"count zero", "[4x4]\nPatternCount=0\n" + slot},
        {"count negative", "[4x4]\nPatternCount=-3\n" + slot},
        {"count not a number", "[4x4]\nPatternCount=many\n" + slot},
    };
    for (const auto& c : cases) {
        // The same file name is rewritten for each case, so only the current text is read.
        const std::string file = folder.Write("patterns.ini", c.text);
        EXPECT_TRUE(ReadPatterns(file, 4).empty()) << c.what;
    }
    EXPECT_TRUE(ReadPatterns(folder.File("missing.ini"), 4).empty());
}

// Order follows the slot number, not the order of the keys in the file. A leading zero in
// "Pattern03" does not make it slot 3. With PatternCount=3, slot 4 of the 5x5 section is left out.
TEST(PatternCatalogue, SlotsAreReadInNumberOrderUpToTheCount) {
    dialogs_test::TempFolder folder;
    // Slot 10 comes after slot 2 although its keys come first; slot 4 lies past the count;
    // "Pattern03" is not the key of slot 3.
    const std::string four = Diagonal(4) + "\n";
    const std::string five = Diagonal(5) + "\n";
    const std::string file = folder.Write(
        "patterns.ini",
        "[4x4]\nPatternCount=10\n"
        "Pattern10Name=Ten\nPattern10=" +
            four + "Pattern2Name=Two\nPattern2=" + four + "Pattern03Name=Three\nPattern03=" + four +
            "Pattern1Name=One\nPattern1=" + four + "[5x5]\nPatternCount=3\nPattern1Name=A\nPattern1=" + five +
            "Pattern4Name=D\nPattern4=" + five);
    EXPECT_EQ(Names(ReadPatterns(file, 4)), (std::vector<std::string>{"One", "Two", "Ten"}));
    EXPECT_EQ(Names(ReadPatterns(file, 5)), std::vector<std::string>{"A"});
}

// The count is 2147483647, the largest 32-bit int. The expected list includes the slot numbered
// exactly that, after slot 7, so the count is an inclusive upper bound even at that value.
TEST(PatternCatalogue, ADamagedHugeCountDoesNotStallTheList) {
    dialogs_test::TempFolder folder;
    const std::string nine = Diagonal(9) + "\n";
    const std::string file = folder.Write("patterns.ini",
                                          "[9x9]\nPatternCount=2147483647\n"
                                          "Pattern2147483647Name=Last\nPattern2147483647=" +
                                              nine + "Pattern7Name=Seven\nPattern7=" + nine);
    EXPECT_EQ(Names(ReadPatterns(file, 9)), (std::vector<std::string>{"Seven", "Last"}));
}

// Pattern 1 has 16 cells, pattern 2 has 80, pattern 3 holds a '2', pattern 4 has a space at the
// centre cell (4*9+4 = 40), and pattern 5 has 82 cells. Only "Good" is exactly 81 '0'/'1' cells.
TEST(PatternCatalogue, APatternThatIsNotOneOfItsSizeIsNotOffered) {
    dialogs_test::TempFolder folder;
    std::string nine = Diagonal(9);
    std::string withTwo = nine;
    withTwo[1] = '2';
    std::string withBlank = nine;
    withBlank[40] = ' ';
    const std::string file = folder.Write(
        "patterns.ini",
        "[9x9]\nPatternCount=6\n"
        "Pattern1Name=Sixteen\nPattern1=" +
            Diagonal(4) + "\nPattern2Name=Eighty\nPattern2=" + nine.substr(1) +
            "\nPattern3Name=Two\nPattern3=" + withTwo + "\nPattern4Name=Blank\nPattern4=" + withBlank +
            "\nPattern5Name=Long\nPattern5=" + nine + "0" + "\nPattern6Name=Good\nPattern6=" + nine + "\n");
    EXPECT_EQ(Names(ReadPatterns(file, 9)), std::vector<std::string>{"Good"});
    EXPECT_TRUE(dialogs::IsPatternOfSize(Diagonal(7), 7));
    EXPECT_FALSE(dialogs::IsPatternOfSize(Diagonal(7), 6));
    // An empty text with size 0 is not a pattern, even though its length is 0*0.
    EXPECT_FALSE(dialogs::IsPatternOfSize("", 0));
}

}  // namespace
