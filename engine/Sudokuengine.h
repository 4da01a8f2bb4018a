// Makes puzzles by trial: scatter random givens, keep the first grid the solver accepts.
#pragma once

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "Sudokusolver.h"
#include "Sudokuutils.h"

namespace sudoku {

// A request that the engine cannot or will not finish: a size without a layout, a
// generation past its bound, or attempts that can only repeat the same failing grid.
class GenerationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A generation stopped at its deadline (GenerationLimits::deadline); what() is "timed out".
class GenerationTimedOut : public GenerationError {
public:
    GenerationTimedOut() : GenerationError("timed out") {}
};

// How far a generation may go before it gives up; 0 means no bound. Two measures bound it:
//
// - attempts. Over puzzle numbers 1..1000 of sizes 4 to 9 at levels 1 to 5 the most is
//   59,694 (7 x 7, level 1, whose attempts average 6,797), far below the default. Larger
//   boards need more (12 x 12 level 1 number 2: about 11 million).
// - work: the cells of every grid the solver's search records, summed over the attempts.
//   Most attempts record a handful of grids, but one on a nearly empty board (a pattern
//   with one marked cell) can record millions, each held until its solve ends; this bound
//   keeps such a request to a second or two and about a hundred megabytes (the most that
//   numbers 1..1000 of sizes 4 to 9 need is 141,102 cells: 9 x 9, level 5).
//
// A generation that reaches either bound throws GenerationError; below them, nothing about
// the bounds changes which puzzle a request gives.
//
// A deadline on the steady clock stops a generation by time as well (GenerationTimedOut). It
// is looked at every ClockCheckAttempts attempts and, within a solve, every ClockCheckWork
// cells of work, so a request overruns it by a few milliseconds at most; a generation that
// ends before it gives the very puzzle it gives without one.
struct GenerationLimits {
    using Clock = std::chrono::steady_clock;
    static constexpr std::uint64_t DefaultMaxAttempts = 2'000'000;
    static constexpr std::uint64_t DefaultMaxWork = 64'000'000;
    static constexpr std::uint64_t ClockCheckAttempts = 64;
    static constexpr std::uint64_t ClockCheckWork = 1u << 16;
    std::uint64_t maxAttempts = DefaultMaxAttempts;
    std::uint64_t maxWork = DefaultMaxWork;
    Clock::time_point deadline = Clock::time_point::max();  // max(): none

    // No bound at all.
    static constexpr GenerationLimits None() { return {0, 0}; }
};

// Scatters `target` random givens over an empty board of the installed layout's size,
// each digit one the rule check allows: row then column drawn, a drawn filled cell or a
// cell with no allowed digit drawn again. Returns false, leaving the givens placed so far,
// when no empty cell allows any digit (drawing on would never end).
bool ScatterGivens(TBoard& board, std::int32_t target);

class TSudokuEngine {
public:
    // N of the puzzle being made; -1 before the first.
    std::int32_t Size = -1;
    // Requested level of a standard puzzle; the rating (0..5) of a pattern puzzle.
    std::int32_t Level = -1;
    // Holds the solution, score and rating of the accepted attempt.
    TSudokuSolver Solver;
    // The puzzle of the current attempt.
    TSudoku Grid;
    // Attempts the last generation made, the accepted one included, and the solver's work
    // over them (see GenerationLimits).
    std::uint64_t Attempts = 0;
    std::uint64_t Work = 0;

    // Installs the default layout of size n, seeds the random source with `number`
    // (a random number when negative) and returns the first accepted puzzle; Solver holds
    // its solution. Throws GenerationError when n has no layout or the limits are reached.
    TSudoku GenerateSudoku(int n, int level, std::int32_t number, GenerationLimits limits = {});
    // The same with a pattern grid (1 = the cell gets a given); Level holds the rating.
    TSudoku GenerateSudoku(const TSudoku& pattern, std::int32_t number, GenerationLimits limits = {});

    // Fills Grid with the givens of one standard attempt; false when the attempt had to be
    // abandoned because no empty cell allows any digit.
    bool InternalGenerateSudoku();
    // Fills Grid with the givens of one pattern attempt.
    void InternalGenerateSudoku(const TSudoku& pattern);

    // The number the last generation was seeded with.
    std::int32_t PuzzleNumber() const { return number_; }

private:
    void Prepare(int n, std::int32_t number);
    template <typename Attempt>
    void Generate(Attempt attempt, GenerationLimits limits, const std::string& what);
    bool StandardAttempt();
    // Grid := the board of the last attempt.
    void GridFromBoard();
    void PatternAttempt(const TSudokuSolver::Cells& pattern);

    TBoard board_{};
    std::int32_t number_ = 0;
};

}  // namespace sudoku
