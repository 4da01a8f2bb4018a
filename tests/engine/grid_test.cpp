/*
 * Checks the grid helpers: sizing with DimensionSudoku, comparing and copying grids, IsSolved,
 * IsValid against the installed region layout, and DeleteElement on candidate lists.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

using namespace sudoku;
using sudoku::testing::GridFromRows;
using sudoku::testing::InstallDefaultLayout;

TEST(Grid, DimensionSudokuGivesFreshStorageAndLeavesOtherHoldersAlone) {
    TSudoku grid;
    DimensionSudoku(4, grid);
    grid[1][2] = 3;
    const TSudoku kept = grid;
    // Redimensioning refills grid with zeros while the earlier copy keeps its 3, so kept shares no
    // storage with grid.
    DimensionSudoku(4, grid);
    EXPECT_EQ(grid, TSudoku(4, TRow(4, 0)));
    EXPECT_EQ(kept[1][2], 3);

    TCandidates candidates;
    DimensionSudoku(5, candidates);
    ASSERT_EQ(candidates.size(), 5u);
    EXPECT_TRUE(candidates[4][4].empty());
}

TEST(Grid, CompareAndCopy) {
    TSudoku a, b;
    DimensionSudoku(6, a);
    DimensionSudoku(6, b);
    EXPECT_TRUE(CompareSudoku(a, b));
    // Each of the 36 cells, changed on its own, must make the grids differ.
    for (int cell = 0; cell < 36; ++cell) {
        TSudoku changed = b;
        changed[cell / 6][cell % 6] = 1;
        EXPECT_FALSE(CompareSudoku(a, changed)) << "cell " << cell;
    }
    b[5][5] = 6;
    // The source comes first: b is copied into a.
    CopySudoku(b, a);
    EXPECT_TRUE(CompareSudoku(a, b));
}

TEST(Grid, IsSolvedOnlyLooksForEmptyCells) {
    // Repeated digits still count as solved; only a 0 makes a grid unsolved.
    EXPECT_TRUE(IsSolved(GridFromRows("1111/2222/3333/4444")));
    EXPECT_FALSE(IsSolved(GridFromRows("1234/3412/2143/4320")));
}

TEST(Grid, IsValidChecksRowColumnAndRegion) {
    InstallDefaultLayout(9);
    TSudoku grid;
    DimensionSudoku(9, grid);
    grid[0][8] = 5;  // same row as (0, 0)
    EXPECT_FALSE(IsValid(grid, 5, 0, 0));
    grid[8][1] = 6;  // same column as (0, 1)
    EXPECT_FALSE(IsValid(grid, 6, 0, 1));
    grid[2][2] = 7;  // same box as (0, 0)
    EXPECT_FALSE(IsValid(grid, 7, 0, 0));
    grid[4][4] = 8;  // another box, sharing neither row nor column
    EXPECT_TRUE(IsValid(grid, 8, 0, 0));
    EXPECT_FALSE(IsValid(grid, 8, 4, 4)) << "the cell itself is part of the scan";

    TSudoku small;
    DimensionSudoku(4, small);
    // The 9x9 layout is still installed, so a 4x4 grid throws logic_error.
    EXPECT_THROW(IsValid(small, 1, 3, 3), std::logic_error) << "a grid of another size than the layout's";
}

TEST(Grid, IsValidFollowsAnIrregularLayout) {
    InstallDefaultLayout(5);
    TSudoku grid;
    DimensionSudoku(5, grid);
    grid[2][0] = 4;  // region 1 (0-based 0) holds 2-0 beside 0-0
    // Cell 1-1 shares neither row nor column with 2-0, so the refusal comes from the irregular
    // region alone; 1-2 lies outside that region.
    EXPECT_FALSE(IsValid(grid, 4, 1, 1));
    EXPECT_TRUE(IsValid(grid, 4, 1, 2));
}

TEST(Grid, DeleteElementKeepsTheOrderOfTheRest) {
    TCandidates candidates;
    DimensionSudoku(4, candidates);
    candidates[1][3] = {2, 5, 7};
    // Indices are positions in the list: removing 0 from {2, 5, 7} drops the 2.
    DeleteElement(candidates, 1, 3, 0);
    EXPECT_EQ(candidates[1][3], (std::vector<std::uint8_t>{5, 7}));
    DeleteElement(candidates, 1, 3, 1);
    EXPECT_EQ(candidates[1][3], (std::vector<std::uint8_t>{5}));
}
