/*
 * Checks the byte answers of the call interface. The generation calls return two bytes per cell,
 * row by row, and the pattern call adds one rating byte at the end. The candidate call returns
 * each cell's candidate digits followed by byte 58, and bad texts throw.
 */
#include <gtest/gtest.h>

#include "engine/Sudokudll.h"

using namespace sudoku;

namespace {

// Builds a ByteString from small integers, narrowing each one to a single char.
ByteString Bytes(std::initializer_list<int> values) {
    ByteString bytes;
    for (int value : values) bytes.push_back(static_cast<char>(value));
    return bytes;
}

}  // namespace

TEST(CallInterface, StandardAnswer) {
    // Each cell gives its solution digit, then 1 if it is a given. Cell 0-0 is empty with solution
    // 2, so it gives 2, 0. Cell 0-1 is a given 3, so it gives 3, 1.
    EXPECT_EQ(DLLCreateSudoku(4, 1, 1),
              Bytes({2, 0, 3, 1, 1, 1, 4, 1, 1, 1, 4, 1, 3, 1, 2, 0, 3, 0, 2, 0, 4, 0, 1, 1, 4, 0, 1, 0, 2, 1, 3, 0}));
}

TEST(CallInterface, PatternAnswerCarriesTheRating) {
    // 33 bytes: the 16 cell pairs, then the rating 1.
    const ByteString expected =
        Bytes({2, 1, 3, 0, 1, 0, 4, 1, 1, 0, 4, 1, 3, 1, 2, 0, 4, 0, 1, 1, 2, 1, 3, 0, 3, 1, 2, 0, 4, 0, 1, 1, 1});
    EXPECT_EQ(DLLCreateSudokuPattern("1001011001101001", 1), expected);
    EXPECT_EQ(DLLCreateSudokuPattern("10010110011010019", 1), expected) << "a 17th character is ignored";
}

TEST(CallInterface, CandidatesAnswer) {
    DLLCreateSudoku(4, 1, 1);
    // Cell 0-0 sees 3, 1 and 4 in its row and region and 1 in its column, so its list is 2 and
    // then 58. Each filled cell gives 58 alone.
    EXPECT_EQ(DLLCandidates("0314143000010020"),
              Bytes({2, 58, 58, 58, 58, 58, 58, 58, 2, 58, 2, 3, 4, 58, 2, 58, 4, 58, 58, 3, 4, 58, 1, 58, 58, 3, 58}));
    EXPECT_EQ(DLLCandidates("1234341221434321"), ByteString(16, 58));
}

TEST(CallInterface, CandidatesOfAnotherSizeUseThatSizesLayout) {
    DLLCreateSudoku(4, 1, 1);
    const ByteString answer = DLLCandidates(std::string(81, '0'));
    EXPECT_EQ(answer.size(), 81u * 10u);
    EXPECT_EQ(answer.substr(0, 10), Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 58}));
}

TEST(CallInterface, BadTextsAreRefused) {
    for (const char* text : {"", "123456789012345", "0314x43000010020", "03141430000100 0"}) {
        EXPECT_THROW(DLLCandidates(text), std::invalid_argument) << text;
        EXPECT_THROW(DLLCreateSudokuPattern(text, 1), std::invalid_argument) << text;
    }
    EXPECT_THROW(DLLCandidates(std::string(121, '0')), std::exception) << "size 11 has no layout";
    EXPECT_THROW(DLLCreateSudoku(13, 1, 1), GenerationError);
}
