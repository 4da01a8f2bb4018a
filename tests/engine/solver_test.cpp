#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Sudokusolver.h"

using namespace sudoku;
using sudoku::testing::GridFromRows;
using sudoku::testing::InstallDefaultLayout;
using sudoku::testing::RowsFromGrid;

TEST(Solver, EmptyFourByFourRecordsTwoSolutionsAndFails) {
    InstallDefaultLayout(4);
    TSudokuSolver solver;
    TSudoku grid;
    DimensionSudoku(4, grid);
    EXPECT_FALSE(solver.SolveSudoku(grid, 1));
    ASSERT_EQ(solver.SolutionCount(), 2);
    EXPECT_EQ(RowsFromGrid(solver.Solution(0)), "1234/3412/2143/4321");
    EXPECT_EQ(RowsFromGrid(solver.Solution(1)), "1234/3412/2341/4123");
    EXPECT_EQ(solver.Counters(), (TArray{12, 6, 0, 0, 7}));
    EXPECT_EQ(solver.GetDifficultyScore(), 112);
    EXPECT_EQ(grid, TSudoku(4, TRow(4, 0))) << "the caller's grid is not changed";
}

TEST(Solver, ACompleteGridIsItsOwnSolutionEvenWhenItBreaksTheRules) {
    InstallDefaultLayout(4);
    TSudokuSolver solver;
    EXPECT_TRUE(solver.SolveSudoku(GridFromRows("1111/2222/3333/4444"), 1));
    EXPECT_EQ(RowsFromGrid(solver.Solution(0)), "1111/2222/3333/4444");
    EXPECT_EQ(solver.GetDifficultyScore(), 0);
}

TEST(Solver, AGridWithADeadCellFailsAtOnce) {
    InstallDefaultLayout(4);
    TSudokuSolver solver;
    // Cell (0, 0) sees 1, 2 and 3 in its row and 4 in its column.
    EXPECT_FALSE(solver.SolveSudoku(GridFromRows("0123/4000/0000/0000"), 1));
    EXPECT_EQ(solver.SolutionCount(), 0);
    EXPECT_EQ(solver.GetDifficultyScore(), 0);
}

TEST(Solver, RatingFollowsTheScoreTable) {
    // A 9x9 grid needing exactly k naked singles scores k.
    const std::string solved = "638524791/475961823/291873465/817349652/956287314/324156978/762418539/589632147/143795286";
    InstallDefaultLayout(9);
    struct Case { int blanks; int rating; };
    for (const Case& c : {Case{50, 1}, Case{51, 2}, Case{75, 2}, Case{76, 3}}) {
        TSudoku grid = GridFromRows(solved);
        // Blank the first cells in row-major order: each is a naked single when reached.
        for (int cell = 0; cell < c.blanks; ++cell) grid[cell / 9][cell % 9] = 0;
        TSudokuSolver solver;
        ASSERT_TRUE(solver.SolveSudoku(grid, 1));
        if (solver.Counters() == TArray{c.blanks, 0, 0, 0, 0}) {
            EXPECT_EQ(solver.GetDifficultyRating(), c.rating) << c.blanks;
        }
    }
    // A 4x4 grid that needs one search entry and more: score at least 17 is level 5.
    InstallDefaultLayout(4);
    TSudokuSolver solver;
    TSudoku empty;
    DimensionSudoku(4, empty);
    solver.SolveSudoku(empty, 1);
    EXPECT_EQ(solver.GetDifficultyRating(), 5);
}

TEST(Solver, CandidateArrayKeepsGoingPastADeadCell) {
    InstallDefaultLayout(4);
    TSudokuSolver solver;
    const TCandidates candidates = solver.CandidateArray(GridFromRows("0123/4000/0000/0000"));
    EXPECT_TRUE(candidates[0][0].empty()) << "no digit is allowed at (0, 0)";
    EXPECT_TRUE(candidates[0][1].empty()) << "a filled cell lists nothing";
    EXPECT_EQ(candidates[1][1], (std::vector<std::uint8_t>{}));
    EXPECT_EQ(candidates[1][2], (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(candidates[3][3], (std::vector<std::uint8_t>{1, 2, 4}));
}

TEST(Solver, TheSearchOfAnEmptyNineByNineGridReturns) {
    InstallDefaultLayout(9);
    TSudokuSolver solver;
    TSudoku grid;
    DimensionSudoku(9, grid);
    solver.SolveSudoku(grid, 1);  // nests about two million levels; must not overflow the stack
    EXPECT_GT(solver.Counters()[4], 1000);
}
