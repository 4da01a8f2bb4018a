// The generator's acceptance test, its difficulty score, and the candidate lists of a grid.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Sudokudata.h"
#include "Sudokuutils.h"

namespace sudoku {

// The cells of a grid in row-major order (cell k = column + row * N), the rest zero.
std::array<std::uint8_t, MaxCells> FlatCells(const TSudoku& grid);

// A flat grid (cell k = column + row * N, 0 = empty) together with what a rebuild of its
// candidate lists starts from: its empty cells and, per digit, the cells that see that
// digit placed. The generator keeps one in step as it scatters givens, so the first
// rebuild of a solve needs no scan of the grid.
struct TBoard {
    std::array<std::uint8_t, MaxCells> grid{};
    CellSet empty{};
    std::array<CellSet, MaxSize + 1> blocked{};

    // An empty board of `cellCount` cells.
    void Clear(int cellCount) {
        std::memset(grid.data(), 0, static_cast<std::size_t>(cellCount));
        for (std::size_t w = 0; w < empty.size(); ++w) {
            const int left = cellCount - 64 * static_cast<int>(w);
            empty[w] = left >= 64 ? ~std::uint64_t{0} : left > 0 ? (std::uint64_t{1} << left) - 1 : 0;
        }
        for (CellSet& set : blocked) set = {};
    }
    // Puts `digit` (1..N) into the empty cell `cell`.
    void Place(const RegionTable& regions, int cell, int digit) {
        const auto at = static_cast<std::size_t>(cell);
        grid[at] = static_cast<std::uint8_t>(digit);
        empty[at >> 6] &= ~(std::uint64_t{1} << (at & 63));
        const CellSet& peers = regions.peers[at];
        CellSet& digitBlocked = blocked[static_cast<std::size_t>(digit)];
        for (std::size_t w = 0; w < peers.size(); ++w) digitBlocked[w] |= peers[w];
    }
};

// Thrown out of a solve that would pass the work bound set with ResetWork.
struct WorkBoundReached {};
// Thrown out of a solve that is still running at the deadline set with ResetWork.
struct DeadlinePassed {};

// Solves by naked singles, hidden singles and a (deliberately non-exhaustive) search,
// recording each complete grid it reaches and stopping once it holds two.
class TSudokuSolver {
public:
    // A flat grid: cell k = column + row * N, 0 = empty.
    using Cells = std::array<std::uint8_t, MaxCells>;

    // True when the solve ends with exactly one recorded solution. `level` is not used.
    // The caller's grid is not changed. Uses the region layout installed in Data().
    bool SolveSudoku(const TSudoku& grid, int level);
    // The same on a flat grid of size n.
    bool SolveCells(const Cells& grid, int n);
    // The same on a board kept by the generator, for its attempt loop: the outcome and the
    // solutions are the same, but a solve that is sure to fail may stop early, so its
    // counters (and score) are only those of a passing solve.
    bool SolveBoard(const TBoard& board, int n);

    // Counters[0] + 5 x Counters[1] + 10 x Counters[4] of the last solve.
    std::int32_t GetDifficultyScore() const;
    // Level 1..5 whose score range holds the last score, 0 when none does.
    std::int32_t GetDifficultyRating() const;
    // The candidate digits of every empty cell (all that the rule check allows, ascending);
    // filled cells and cells without a candidate get empty lists.
    TCandidates CandidateArray(const TSudoku& grid);

    // N of the last grid worked on; -1 before the first.
    int Size() const { return size_; }
    // Complete grids recorded by the last solve, in the order found.
    int SolutionCount() const { return static_cast<int>(solutionCount_); }
    TSudoku Solution(int index) const;
    // The flat form of a recorded solution.
    const Cells& SolutionCells(int index) const { return solutions_[static_cast<std::size_t>(index)]; }
    // [0] naked singles, [1] hidden singles, [2] and [3] always 0, [4] search entries.
    TArray Counters() const;

    // The work of the solves since the last ResetWork: the cells of every grid the search
    // records as visited, which is what a solve's time and memory grow with. With a bound
    // above 0, a solve that would pass it stops by throwing WorkBoundReached; a solve still
    // running at `deadline` (looked at every `clockCheckWork` cells) throws DeadlinePassed.
    void ResetWork(std::uint64_t bound,
                   std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max(),
                   std::uint64_t clockCheckWork = 1u << 16) {
        work_ = 0;
        workBound_ = bound;
        deadline_ = deadline;
        clockCheckWork_ = clockCheckWork;
        nextClockCheck_ = deadline == std::chrono::steady_clock::time_point::max() ? UINT64_MAX : clockCheckWork;
    }
    std::uint64_t Work() const { return work_; }

private:
    enum class InternResult { False, True, Search };

    // One activation of the search, kept on an explicit stack instead of the thread's.
    struct Frame {
        int cell;   // the cell whose candidates are being tried
        int k;      // position in that cell's current list
        int count;  // length of the list when the cell was reached; -1 before that
        bool awaitingChild;
    };

    void Load(const Cells& grid, int n);
    void Begin(const Cells& grid, int n);
    bool Solve(bool stopWhenDoomed);
    void RefreshCandidates(bool keepGoing);
    std::uint32_t ListOf(int cell) const;
    // The first cell from `from` on whose list is not empty, or -1.
    int NextListedCell(int from) const;
    void SetCell(int cell, int value);
    bool SolveUnique();
    bool SolveLoneRanger();
    InternResult SolveSudokuIntern();
    void SolveRecursive();
    void EnterFrame();
    bool IsSolvedGrid() const;
    void PushToStack();
    bool PopFromStack();
    void AddToSolutions();
    bool Visit();

    int size_ = -1;
    int cellCount_ = 0;
    const RegionTable* regions_ = nullptr;

    Cells grid_{};
    // The candidate lists, held per digit rather than per cell:
    //
    //   planes_[d]  bit k set  <=>  digit d is in the list of cell k
    //
    // A list is an ordered set that only loses elements between rebuilds, so the list of a
    // cell is the digits whose plane holds it, ascending. Per digit, "take d out of every
    // peer's list" is one AND per word, and "the first cell whose list holds exactly one
    // digit" is an OR/AND sweep over N planes instead of a scan of N x N lists.
    std::array<CellSet, MaxSize + 1> planes_{};
    // The grid's empty cells, and per digit the cells that see it placed somewhere (its
    // placements' peers): a rebuild is then planes_[d] = empty_ & ~blocked_[d]. Kept up to
    // date as empty cells are filled; rebuilt from the grid after a pop or an overwrite.
    CellSet empty_{};
    std::array<CellSet, MaxSize + 1> blocked_{};
    bool blockedStale_ = true;
    bool contradiction_ = true;
    // The first run of naked singles of a board solve, before any hidden single or search:
    // the lists are then exact, and a cell that loses its last digit dooms the solve, which
    // stops there.
    bool firstPass_ = false;
    std::array<std::int32_t, 5> counters_{};

    std::vector<Cells> solutions_;
    std::size_t solutionCount_ = 0;

    // Stack entries, each cellCount_ bytes, last in first out.
    std::vector<std::uint8_t> stack_;
    // Every grid pushed during this solve, each cellCount_ bytes, found through an open
    // addressing table of (solve stamp << 32 | entry index + 1); a new stamp empties it.
    std::vector<std::uint8_t> visited_;
    std::vector<std::uint64_t> visitedTable_;
    std::size_t visitedCount_ = 0;
    std::uint64_t stamp_ = 0;

    std::vector<Frame> frames_;

    std::uint64_t work_ = 0;
    std::uint64_t workBound_ = 0;
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
    std::uint64_t clockCheckWork_ = 0;
    std::uint64_t nextClockCheck_ = UINT64_MAX;  // the work at which the clock is next looked at
};

}  // namespace sudoku
