/*
 * Checks the puzzle generator. TSudokuEngine::GenerateSudoku makes a puzzle from a size, level and
 * number, or from a pattern of marked cells and a level. It leaves the solution in
 * Solver.Solution(0), the tries in Attempts, the spent effort in Work and, for patterns, the
 * rating in Level. GenerationLimits bounds a request by attempts, work and deadline; a bound that
 * is hit throws GenerationError or GenerationTimedOut, and one that is not hit must leave the
 * puzzle unchanged. The last case drives ScatterGivens directly on a flat TBoard.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "EngineTestSupport.h"
#include "engine/Myrandomfunct.h"
#include "engine/Sudokuengine.h"

using namespace sudoku;
using sudoku::testing::GridFromRows;
using sudoku::testing::RowsFromGrid;

TEST(Generator, StandardPuzzlesAreFixedByTheirInputs) {
    // attempts pins the number of tries, so a change in how draws are spent fails here as well as
    // a changed puzzle.
    struct Case {
        int size, level, number;
        std::uint64_t attempts;
        const char* puzzle;
        const char* solution;
    };
    const Case cases[] = {
        {4, 1, 1, 8, "0314/1430/0001/0020", "2314/1432/3241/4123"},
        {4, 5, 1, 3, "0000/4300/0040/1000", "2134/4312/3241/1423"},
        // Every size the dialogs offer, the irregular 5x5 and 7x7 layouts included: saved games
        // and printed puzzle numbers come back only if these never change.
        {5, 2, 17, 85, "02013/00002/03005/01504/00000", "52413/34152/13245/21534/45321"},
        {6, 3, 42, 10, "030204/003410/000530/340001/000000/200050", "531264/623415/416532/345621/152346/264153"},
        {7, 4, 100, 117, "0001300/0700040/7203100/0000200/3060000/2400000/0000005",
         "5621374/1736542/7243156/6154237/3567421/2415763/4372615"},
        {8, 1, 7, 156, "26400000/05030100/00004600/04000260/00070000/00560340/47105806/51000002",
         "26487513/75638124/38214675/14753268/63872451/82561347/47125836/51346782"},
        {9, 3, 2026, 249, "070300060/803005090/000070005/001036008/086000002/000500006/700002603/002004000/600983017",
         "275349861/813625794/469871325/541236978/386497152/927518436/798152643/132764589/654983217"},
        {9, 5, 1, 143, "000000701/005000020/090000400/810300650/000207000/304006070/700008030/009600007/100095080",
         "638524791/475961823/291873465/817349652/956287314/324156978/762418539/589632147/143795286"},
    };
    for (const Case& c : cases) {
        TSudokuEngine engine;
        const TSudoku puzzle = engine.GenerateSudoku(c.size, c.level, c.number);
        EXPECT_EQ(engine.Attempts, c.attempts) << c.puzzle;
        EXPECT_EQ(RowsFromGrid(puzzle), c.puzzle);
        EXPECT_EQ(RowsFromGrid(engine.Solver.Solution(0)), c.solution);
    }
}

TEST(Generator, PatternPuzzleIsRated) {
    // A shipped 7x7 pattern ("Diamond") on the irregular layout.
    TSudokuEngine diamond;
    const TSudoku seven =
        diamond.GenerateSudoku(GridFromRows("0001000/0011100/0111110/1111111/0111110/0011100/0001000"), 5);
    EXPECT_EQ(RowsFromGrid(seven), "0003000/0075400/0136520/2417356/0624130/0042700/0001000");
    EXPECT_EQ(RowsFromGrid(diamond.Solver.Solution(0)), "4563271/6275413/7136524/2417356/5624137/1342765/3751642");
    // The second argument was 5, yet Level reads 1: after a pattern request, Level holds the
    // rating found.
    EXPECT_EQ(diamond.Level, 1);

    TSudokuEngine engine;
    // Givens appear only on marked cells: the row 1001 becomes 2004.
    const TSudoku puzzle = engine.GenerateSudoku(GridFromRows("1001/0110/0110/1001"), 1);
    EXPECT_EQ(engine.Attempts, 1u);
    EXPECT_EQ(RowsFromGrid(puzzle), "2004/0430/0120/3001");
    EXPECT_EQ(RowsFromGrid(engine.Solver.Solution(0)), "2314/1432/4123/3241");
    EXPECT_EQ(engine.Level, 1);
}

TEST(Generator, TheWorkBoundRefusesARequestButNeverChangesThePuzzle) {
    TSudokuEngine unbounded;
    // None() removes every bound, so Work records the full effort this request needs.
    const TSudoku puzzle = unbounded.GenerateSudoku(9, 5, 241, GenerationLimits::None());
    ASSERT_GT(unbounded.Work, 0u);
    // The default bound must be more than 100 times what this request spends.
    EXPECT_LT(unbounded.Work, GenerationLimits::DefaultMaxWork / 100) << "the default is far above what puzzles need";

    TSudokuEngine exact;
    // A work bound equal to that effort is enough and yields the same puzzle and attempts. The
    // first field, 0 here, sets no attempt bound that this request reaches.
    EXPECT_EQ(exact.GenerateSudoku(9, 5, 241, GenerationLimits{0, unbounded.Work}), puzzle);
    EXPECT_EQ(exact.Attempts, unbounded.Attempts);

    // One unit less than the needed work is refused.
    EXPECT_THROW(TSudokuEngine().GenerateSudoku(9, 5, 241, GenerationLimits{0, unbounded.Work - 1}), GenerationError);
}

TEST(Generator, ADeadlineStopsARequestButNeverChangesThePuzzle) {
    using Clock = GenerationLimits::Clock;
    struct Case {
        int size, level, number;
    };
    // Requests of many attempts (9x9 level 1) and of long solves (9x9 level 5) alike.
    for (const Case c : {Case{4, 1, 1}, Case{7, 1, 3}, Case{9, 1, 12}, Case{9, 5, 241}}) {
        TSudokuEngine plain;
        const TSudoku puzzle = plain.GenerateSudoku(c.size, c.level, c.number);
        GenerationLimits timed;
        timed.deadline = Clock::now() + std::chrono::hours(1);
        TSudokuEngine engine;
        EXPECT_EQ(engine.GenerateSudoku(c.size, c.level, c.number, timed), puzzle) << c.size << " " << c.number;
        EXPECT_EQ(engine.Attempts, plain.Attempts);
    }

    GenerationLimits passed;
    // A deadline already reached stops even the 4x4 request.
    passed.deadline = Clock::now();
    EXPECT_THROW(TSudokuEngine().GenerateSudoku(4, 1, 1, passed), GenerationTimedOut);
    try {
        TSudokuEngine().GenerateSudoku(GridFromRows("1001/0110/0110/1001"), 1, passed);
        ADD_FAILURE() << "a pattern request past its deadline went on";
    } catch (const GenerationError& error) {
        EXPECT_STREQ(error.what(), "timed out");
    }
}

TEST(Generator, ADeadlineStopsBothTheAttemptLoopAndALongSolve) {
    using Clock = GenerationLimits::Clock;
    // 16x16 level 1 makes millions of quick attempts; a pattern of one marked cell makes one
    // solve that records grids without end. Neither has any other bound here.
    GenerationLimits attempts = GenerationLimits::None();
    // 100 ms with no attempt or work bound, so only the deadline can end these requests.
    attempts.deadline = Clock::now() + std::chrono::milliseconds(100);
    EXPECT_THROW(TSudokuEngine().GenerateSudoku(16, 1, 1, attempts), GenerationTimedOut);

    const std::string rows =
        "000000000/000000000/000000000/000000000/000010000/000000000/000000000/000000000/000000000";
    GenerationLimits solve = GenerationLimits::None();
    solve.deadline = Clock::now() + std::chrono::milliseconds(100);
    TSudokuEngine engine;
    EXPECT_THROW(engine.GenerateSudoku(GridFromRows(rows), 1, solve), GenerationTimedOut);
    // Attempts of 1 with a positive Work shows the deadline was checked inside the solve, not only
    // between attempts.
    EXPECT_EQ(engine.Attempts, 1u) << "stopped inside the first solve";
    EXPECT_GT(engine.Work, 0u);
}

TEST(Generator, TheSameRequestGivesTheSamePuzzleWhateverCameBefore) {
    auto make = [](int size, int level, int number) {
        TSudokuEngine engine;
        return RowsFromGrid(engine.GenerateSudoku(size, level, number));
    };
    // Requests of other sizes and a pattern request run between the repeats. The puzzle for 6, 3,
    // 42 must stay the same, so no earlier request may shift the draws of a later one.
    const std::string first = make(6, 3, 42);
    EXPECT_EQ(make(6, 3, 42), first);
    make(9, 2, 7);
    make(5, 1, 1000);
    TSudokuEngine patternEngine;
    patternEngine.GenerateSudoku(GridFromRows("1001/0110/0110/1001"), 5);
    EXPECT_EQ(make(6, 3, 42), first);
}

TEST(Generator, GivensAreTheTableCountAndKeepTheRules) {
    for (int size = 4; size <= 9; ++size) {
        for (int level = 1; level <= 5; ++level) {
            TSudokuEngine engine;
            // Numbers of the form 1000 + size*10 + level give each pair its own puzzle, such as
            // 1093 for 9x9 level 3.
            const TSudoku puzzle = engine.GenerateSudoku(size, level, 1000 + size * 10 + level);
            const TSudoku solution = engine.Solver.Solution(0);
            int givens = 0;
            for (int r = 0; r < size; ++r) {
                for (int c = 0; c < size; ++c) {
                    if (puzzle[r][c] == 0) continue;
                    ++givens;
                    // Each given must equal the solution digit at its cell.
                    EXPECT_EQ(puzzle[r][c], solution[r][c]);
                    // The cell is cleared first because IsValid counts the cell itself in its
                    // scan.
                    TSudoku without = puzzle;
                    without[r][c] = 0;
                    EXPECT_TRUE(IsValid(without, puzzle[r][c], r, c)) << size << "/" << level;
                }
            }
            // The accepted attempt drew its own count from the table's range.
            static constexpr int kLowest[6][5] = {{8, 7, 6, 5, 4},      {10, 9, 8, 7, 6},     {14, 13, 12, 11, 9},
                                                  {18, 17, 16, 14, 13}, {24, 23, 22, 21, 20}, {33, 31, 29, 27, 26}};
            // Rows are sizes 4 to 9 and columns are levels 1 to 5. For 9x9 level 3, kLowest[5][2]
            // = 29, so 29 or 30 givens are allowed; size 4 allows exactly the table value.
            const int lowest = kLowest[size - 4][level - 1];
            EXPECT_GE(givens, lowest) << size << "/" << level;
            EXPECT_LE(givens, size == 4 ? lowest : lowest + 1) << size << "/" << level;
        }
    }
}

TEST(Generator, ARandomPuzzleNumberIsDrawnForANegativeNumber) {
    TSudokuEngine engine;
    // A negative number makes the engine draw one, read back with PuzzleNumber.
    engine.GenerateSudoku(4, 2, -1);
    EXPECT_GE(engine.PuzzleNumber(), 0);
    const std::string again = RowsFromGrid(TSudokuEngine().GenerateSudoku(4, 2, engine.PuzzleNumber()));
    // Grid holds the puzzle of the last request.
    EXPECT_EQ(RowsFromGrid(engine.Grid), again) << "the drawn number gives the same puzzle again";
}

TEST(Generator, RequestsThatCanNeverFinishFailWithAReason) {
    struct Case {
        const char* what;
        std::function<void()> request;
        const char* inMessage;
    };
    // Levels outside 1 to 5 and an empty pattern fail with a message containing repeats. The
    // diagonal of four marked cells uses up its 5000 attempts, and one marked 9x9 cell uses up the
    // work bound of 2,000,000. Sizes without a layout name the size.
    const Case cases[] = {
        {"level 0", [] { TSudokuEngine().GenerateSudoku(4, 0, 1); }, "repeats"},
        {"level 6", [] { TSudokuEngine().GenerateSudoku(6, 6, 1); }, "repeats"},
        {"a pattern with no marked cell", [] { TSudokuEngine().GenerateSudoku(TSudoku(4, TRow(4, 0)), 1); }, "repeats"},
        {"too few marked cells",
         [] { TSudokuEngine().GenerateSudoku(GridFromRows("1000/0100/0010/0001"), 1, GenerationLimits{5000}); },
         "5000 attempts"},
        {"a nine by nine pattern with one marked cell, whose every solve searches without end",
         [] {
             TSudoku pattern(9, TRow(9, 0));
             pattern[0][0] = 1;
             TSudokuEngine().GenerateSudoku(pattern, 1, GenerationLimits{0, 2'000'000});
         },
         "work bound"},
        {"size 11", [] { TSudokuEngine().GenerateSudoku(11, 1, 1); }, "size 11"},
        {"size 3", [] { TSudokuEngine().GenerateSudoku(3, 1, 1); }, "size 3"},
    };
    for (const Case& c : cases) {
        try {
            // Each request must throw GenerationError; returning normally fails the case.
            c.request();
            ADD_FAILURE() << c.what << " succeeded";
        } catch (const GenerationError& error) {
            EXPECT_NE(std::string(error.what()).find(c.inMessage), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

TEST(Generator, ScatteringStopsWhenNoEmptyCellAllowsADigit) {
    // Asking for a full board of random givens gets stuck long before the end: the scatter
    // must give up instead of drawing forever, keeping the givens it placed within the rules.
    for (int size : {4, 5, 9}) {
        // IsValid below reads the installed layout, which must match the grid size.
        sudoku::testing::InstallDefaultLayout(size);
        // Seeding with the size fixes the draws for each size.
        SetGlobalSeed(size);
        int stopped = 0;
        for (int attempt = 0; attempt < 20; ++attempt) {
            TBoard board;
            board.Clear(size * size);
            // A true result is skipped; only scatters that stopped early are checked.
            if (ScatterGivens(board, size * size)) continue;
            ++stopped;
            TSudoku grid;
            DimensionSudoku(size, grid);
            // board.grid is flat: cell k sits at row k / size, column k % size, so cell 7 of a 4x4
            // board is row 1, column 3.
            for (int cell = 0; cell < size * size; ++cell) grid[cell / size][cell % size] = board.grid[cell];
            for (int cell = 0; cell < size * size; ++cell) {
                const int r = cell / size, c = cell % size;
                if (grid[r][c] != 0) {
                    TSudoku without = grid;
                    without[r][c] = 0;
                    EXPECT_TRUE(IsValid(without, grid[r][c], r, c));
                } else {
                    // A stopped scatter must leave no empty cell that would still accept any
                    // digit.
                    for (int d = 1; d <= size; ++d) EXPECT_FALSE(IsValid(grid, d, r, c)) << "an open cell was left";
                }
            }
        }
        // More than 10 of the 20 tries must stop early for every size.
        EXPECT_GT(stopped, 10) << "size " << size;
    }
}
