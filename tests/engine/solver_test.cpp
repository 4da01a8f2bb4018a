/*
 * Drives the solver through its public calls: SolveSudoku on a grid and a level, then the recorded
 * solutions, the five counters, the difficulty score and the rating read back. Each test installs
 * the layout for its grid size with InstallDefaultLayout before it builds a solver. Most
 * expectations are pinned values, so a change in the order the search tries cells or digits shows
 * up here. The last test checks the solver against ReferenceSolver and against the SolveBoard path
 * the generator uses, on grids the engine itself generates.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "ReferenceSolver.h"
#include "engine/Myrandomfunct.h"
#include "engine/Sudokuengine.h"
#include "engine/Sudokusolver.h"

using namespace sudoku;
using sudoku::testing::GridFromRows;
using sudoku::testing::InstallDefaultLayout;
using sudoku::testing::ReferenceSolver;
using sudoku::testing::RowsFromGrid;

// The empty grid has more than one solution. The solver reports failure, keeps exactly two
// solutions in the order its search met them, and leaves the caller's grid untouched.
TEST(Solver, EmptyFourByFourRecordsTwoSolutionsAndFails) {
    InstallDefaultLayout(4);
    TSudokuSolver solver;
    TSudoku grid;
    DimensionSudoku(4, grid);
    EXPECT_FALSE(solver.SolveSudoku(grid, 1));
    ASSERT_EQ(solver.SolutionCount(), 2);
    EXPECT_EQ(RowsFromGrid(solver.Solution(0)), "1234/3412/2143/4321");
    EXPECT_EQ(RowsFromGrid(solver.Solution(1)), "1234/3412/2341/4123");
    // The counters and the score of 112 are exact values for this search. The rating test reuses
    // the 112 as its top 4x4 case.
    EXPECT_EQ(solver.Counters(), (TArray{12, 6, 0, 0, 7}));
    EXPECT_EQ(solver.GetDifficultyScore(), 112);
    EXPECT_EQ(grid, TSudoku(4, TRow(4, 0))) << "the caller's grid is not changed";
}

TEST(Solver, ACompleteGridIsItsOwnSolutionEvenWhenItBreaksTheRules) {
    InstallDefaultLayout(4);
    TSudokuSolver solver;
    // With no empty cell there is nothing to search. The repeated digits in every column and box
    // are not checked, so the grid comes back as its own solution with a score of 0.
    EXPECT_TRUE(solver.SolveSudoku(GridFromRows("1111/2222/3333/4444"), 1));
    EXPECT_EQ(RowsFromGrid(solver.Solution(0)), "1111/2222/3333/4444");
    EXPECT_EQ(solver.GetDifficultyScore(), 0);
}

TEST(Solver, AGridWithADeadCellFailsAtOnce) {
    InstallDefaultLayout(4);
    TSudokuSolver solver;
    // Cell (0, 0) sees 1, 2 and 3 in its row and 4 in its column.
    EXPECT_FALSE(solver.SolveSudoku(GridFromRows("0123/4000/0000/0000"), 1));
    // The solve fails before any solution is recorded, and the score stays 0.
    EXPECT_EQ(solver.SolutionCount(), 0);
    EXPECT_EQ(solver.GetDifficultyScore(), 0);
}

// The 9x9 cases bracket each rating boundary. Scores 50 and 51 give ratings 1 and 2, 75 and 76
// give 2 and 3, 100 and 101 give 3 and 4, and 125 and 126 give 4 and 5. For 4x4, 8 gives 1, 9
// gives 2 and 112 gives 5.
TEST(Solver, RatingFollowsTheScoreTable) {
    struct Case {
        int size;
        const char* grid;
        int score;
        int rating;
    };
    const Case cases[] = {
        {9, "608024701/075900800/201870060/000049600/050280304/024000908/702010009/080632007/003000286", 50, 1},
        {9, "000004791/005060020/000873400/817000000/000080010/324000900/760410000/509602000/040000200", 51, 2},
        {9, "630024090/075000000/201800060/000049050/000200000/020156900/700000530/080630107/003005200", 75, 2},
        {9, "038004701/005001803/201000465/800009052/050200004/004000900/002410509/080630147/143090006", 76, 3},
        {9, "000004090/400001003/291073065/007049652/050200010/024100978/000408030/080002047/143005280", 100, 3},
        {9, "008020091/000961000/000003400/007009050/050087314/020100970/702410000/000002107/103090280", 101, 4},
        {9, "038004090/400060003/201803005/807309002/900000000/320000070/000418000/509000040/040790086", 125, 4},
        {9, "000000791/400000803/200073005/810009000/900000300/020150008/760400500/000002147/000795280", 126, 5},
        {4, "0034/0400/0100/4321", 8, 1},
        {4, "0230/0010/2040/0301", 9, 2},
        {4, "0000/0000/0000/0000", 112, 5},
    };
    for (const Case& c : cases) {
        InstallDefaultLayout(c.size);
        TSudokuSolver solver;
        // Only the score and rating matter here, so the solve's pass or fail result is ignored.
        solver.SolveSudoku(GridFromRows(c.grid), 1);
        EXPECT_EQ(solver.GetDifficultyScore(), c.score) << c.grid;
        EXPECT_EQ(solver.GetDifficultyRating(), c.rating) << c.grid;
    }
}

TEST(Solver, CandidateArrayKeepsGoingPastADeadCell) {
    InstallDefaultLayout(4);
    TSudokuSolver solver;
    // Worked example for cell (1, 1). Its row holds 4, its column holds 1, and its 2x2 box holds 1
    // and 4, which leaves {2, 3}. Cell (1, 2) also sees 2 and 3 in its box, so only 1 is left.
    // Cell (3, 3) sees only the 3 in its column.
    const TCandidates candidates = solver.CandidateArray(GridFromRows("0123/4000/0000/0000"));
    EXPECT_TRUE(candidates[0][0].empty()) << "no digit is allowed at (0, 0)";
    EXPECT_TRUE(candidates[0][1].empty()) << "a filled cell lists nothing";
    EXPECT_EQ(candidates[1][1], (std::vector<std::uint8_t>{2, 3}));
    EXPECT_EQ(candidates[1][2], (std::vector<std::uint8_t>{1}));
    EXPECT_EQ(candidates[3][3], (std::vector<std::uint8_t>{1, 2, 4}));
}

TEST(Solver, TheSearchOfAnEmptyNineByNineGridReturns) {
    InstallDefaultLayout(9);
    TSudokuSolver solver;
    TSudoku grid;
    DimensionSudoku(9, grid);
    solver.SolveSudoku(grid, 1);  // nests about two million levels; must not overflow the stack
    // The same counter is what the last test's tally of searched grids looks at.
    EXPECT_GT(solver.Counters()[4], 1000);
}

// The solver's fast representation must not change a single step: on the grids the
// generator really produces, every outcome, recorded solution and counter agrees with the
// plain step-by-step solver.
TEST(Solver, AgreesWithThePlainStepByStepSolverOnGeneratedGrids) {
    // searched counts the compared grids that reached the search, meaning counter 4 is above zero.
    // compared counts every grid that was checked.
    int searched = 0;
    int compared = 0;
    for (int size = 4; size <= 9; ++size) {
        for (int level = 1; level <= 5; ++level) {
            InstallDefaultLayout(size);
            // A seed per size and level makes the generated grids the same on every run.
            SetGlobalSeed(size * 100 + level);
            int interesting = 0;
            // Attempts stop after 12 grids worth comparing, or after 3000 tries for sizes whose
            // grids rarely qualify.
            for (int attempt = 0; attempt < 3000 && interesting < 12; ++attempt) {
                TSudokuEngine engine;
                engine.Size = size;
                engine.Level = level;
                engine.InternalGenerateSudoku();
                TSudokuSolver fast;
                const bool passed = fast.SolveSudoku(engine.Grid, level);
                const TArray counters = fast.Counters();
                // Most attempts die at once on a dead cell; compare those that get somewhere.
                if (counters[0] + counters[1] + counters[4] < 3) continue;
                ++interesting;
                ++compared;
                searched += counters[4] > 0 ? 1 : 0;
                ReferenceSolver plain;
                // The reference solver takes no level and must agree on pass or fail, on every
                // counter and on each recorded solution.
                ASSERT_EQ(passed, plain.SolveSudoku(engine.Grid)) << RowsFromGrid(engine.Grid);
                ASSERT_EQ(counters, plain.Counters) << RowsFromGrid(engine.Grid);
                ASSERT_EQ(fast.SolutionCount(), static_cast<int>(plain.Solutions.size()));
                for (int i = 0; i < fast.SolutionCount(); ++i)
                    ASSERT_EQ(fast.Solution(i), plain.Solutions[static_cast<std::size_t>(i)])
                        << RowsFromGrid(engine.Grid);

                // The generator's own path may stop a doomed solve early: same outcome, and
                // a passing solve keeps every counter.
                TBoard board;
                // The board is rebuilt from the grid's givens in row-major order: cell index = row
                // * size + column, so for size 4, cell 6 is row 1, column 2.
                board.Clear(size * size);
                for (int cell = 0; cell < size * size; ++cell)
                    if (const int digit = engine.Grid[cell / size][cell % size])
                        board.Place(Data().Table(), cell, digit);
                TSudokuSolver generatorPath;
                // SolveBoard must give the same pass or fail. Its counters and first solution are
                // compared only when the solve passes, as the comment above allows.
                ASSERT_EQ(generatorPath.SolveBoard(board, size), passed) << RowsFromGrid(engine.Grid);
                if (passed) {
                    ASSERT_EQ(generatorPath.Counters(), counters) << RowsFromGrid(engine.Grid);
                    ASSERT_EQ(generatorPath.Solution(0), fast.Solution(0));
                }
            }
        }
    }
    // These floors keep the comparison from passing vacuously when few generated grids get past a
    // dead cell.
    EXPECT_GT(compared, 200);
    EXPECT_GT(searched, 30) << "the comparison must reach the search";
}
