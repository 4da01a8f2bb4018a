// How the search really runs
// --------------------------
// The solver works on one grid. Naked singles (SolveUnique) keep the candidate lists up to
// date incrementally; a hidden single (SolveLoneRanger) rebuilds the lists first and then
// places its digit WITHOUT updating them, so until the next rebuild the naked singles work
// on stale lists: the filled cell keeps its list and its peers still list the digit. A
// naked single may therefore overwrite a filled cell or place a digit that breaks a rule.
// That is intended: which grids pass, and so which puzzle a puzzle number gives, depends
// on it.
//
// The search (SolveRecursive) walks the cells in row-major order and, for each, tries the
// positions k = 0..count-1 of its list. Each try pushes the grid (refused, storing nothing,
// when an equal grid was pushed before in this solve), places the digit, runs the singles
// and maybe a nested search, then pops. At a new grid the first try pushes and the pop
// restores it; the second try's push is refused, so its pop restores the grid of an
// enclosing level (or finds the stack empty and ends the level). The level then carries on
// from that restored grid with k counting on, reading position k of the REBUILT list of
// the restored grid, and may go on to later cells. So the search is not exhaustive, and a
// level may wander far above where it started: the nesting is unbounded, which is why the
// levels live on an explicit stack of frames rather than the thread's stack.
//
// Speed comes from representation only: candidate lists are bit sets, grids are flat byte
// arrays, pushed grids are found through a hash table, and nothing is allocated once the
// buffers have grown. Every step and its order is kept.

#include "Sudokusolver.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace sudoku {

namespace {

// The digit at 0-based position k of a list held as a bit set; 0 when the list is shorter.
int DigitAt(std::uint32_t list, int k) {
    for (int i = 0; i < k && list != 0; ++i) list &= list - 1;
    return list == 0 ? 0 : std::countr_zero(list);
}

std::uint64_t HashCells(const std::uint8_t* cells, int count) {
    std::uint64_t hash = 0x9e3779b97f4a7c15ull ^ static_cast<std::uint64_t>(count);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, cells + i, 8);
        hash = (hash ^ word) * 0xff51afd7ed558ccdull;
        hash ^= hash >> 32;
    }
    for (; i < count; ++i) hash = (hash ^ cells[i]) * 0x100000001b3ull;
    hash ^= hash >> 29;
    hash *= 0xc4ceb9fe1a85ec53ull;
    return hash ^ (hash >> 32);
}

}  // namespace

bool TSudokuSolver::SolveSudoku(const TSudoku& grid, int /*level*/) {
    const int n = static_cast<int>(grid.size());
    Cells flat{};
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) flat[static_cast<std::size_t>(c + r * n)] = grid[r][c];
    return SolveCells(flat, n);
}

bool TSudokuSolver::SolveCells(const Cells& grid, int n) {
    Begin(grid, n);
    RefreshCandidates(false);
    if (SolveSudokuIntern() == InternResult::Search) SolveRecursive();
    return solutionCount_ == 1;
}

void TSudokuSolver::Begin(const Cells& grid, int n) {
    regions_ = Data().Table();
    if (regions_.size != n) throw std::logic_error("the grid's size differs from the region layout in force");
    size_ = n;
    cellCount_ = n * n;
    allDigits_ = ((1u << n) - 1u) << 1;
    grid_ = grid;
    contradiction_ = false;
    solutionCount_ = 0;
    stack_.clear();
    if (visitedCount_ != 0) {
        visited_.clear();
        visitedCount_ = 0;
        if (++stamp_ >= 0xffffffffull) {
            std::fill(visitedTable_.begin(), visitedTable_.end(), 0);
            stamp_ = 1;
        }
    }
    if (stamp_ == 0) stamp_ = 1;
    counters_ = {};
    frames_.clear();
}

void TSudokuSolver::RefreshCandidates(bool keepGoing) {
    const int n = size_;
    std::array<std::uint32_t, MaxSize> rowUsed{};
    std::array<std::uint32_t, MaxSize> columnUsed{};
    std::array<std::uint32_t, MaxSize> regionUsed{};
    for (int cell = 0; cell < cellCount_; ++cell) {
        const std::uint32_t bit = (1u << grid_[cell]) & ~1u;
        rowUsed[cell / n] |= bit;
        columnUsed[cell % n] |= bit;
        regionUsed[regions_.regionOf[cell]] |= bit;
    }
    contradiction_ = false;
    for (int cell = 0; cell < cellCount_; ++cell) {
        if (grid_[cell] != 0) {
            candidates_[cell] = 0;
            continue;
        }
        const std::uint32_t list =
            allDigits_ & ~(rowUsed[cell / n] | columnUsed[cell % n] | regionUsed[regions_.regionOf[cell]]);
        candidates_[cell] = list;
        if (list == 0 && !keepGoing) {
            contradiction_ = true;
            std::fill(candidates_.begin() + cell + 1, candidates_.begin() + cellCount_, 0u);
            return;
        }
    }
}

void TSudokuSolver::SmartRefresh(int cell, int digit) {
    const int n = size_;
    const std::uint32_t keep = ~(1u << digit);
    const int row = cell / n;
    const int column = cell % n;
    for (int i = 0; i < n; ++i) {
        candidates_[row * n + i] &= keep;
        candidates_[i * n + column] &= keep;
    }
    const auto& region = regions_.cells[regions_.regionOf[cell]];
    for (int i = 0; i < n; ++i) candidates_[region[i]] &= keep;
}

bool TSudokuSolver::SolveUnique() {
    if (contradiction_) return false;
    for (int cell = 0; cell < cellCount_; ++cell) {
        const std::uint32_t list = candidates_[cell];
        if (list != 0 && (list & (list - 1)) == 0) {
            const int digit = std::countr_zero(list);
            grid_[cell] = static_cast<std::uint8_t>(digit);
            SmartRefresh(cell, digit);
            ++counters_[0];
            return true;
        }
    }
    return false;
}

bool TSudokuSolver::SolveLoneRanger() {
    RefreshCandidates(false);
    if (contradiction_) return false;
    const int n = size_;
    // Units in scan order: regions, then columns, then rows.
    for (int unit = 0; unit < 3 * n; ++unit) {
        std::array<std::uint8_t, MaxSize> members{};
        const int index = unit % n;
        for (int i = 0; i < n; ++i) {
            if (unit < n) members[i] = regions_.cells[index][i];
            else if (unit < 2 * n) members[i] = static_cast<std::uint8_t>(i * n + index);
            else members[i] = static_cast<std::uint8_t>(index * n + i);
        }
        std::uint32_t once = 0;
        std::uint32_t twice = 0;
        for (int i = 0; i < n; ++i) {
            const std::uint32_t list = candidates_[members[i]];
            twice |= once & list;
            once |= list;
        }
        const std::uint32_t alone = once & ~twice;
        if (alone == 0) continue;
        const int digit = std::countr_zero(alone);
        for (int i = 0; i < n; ++i) {
            if (candidates_[members[i]] & (1u << digit)) {
                grid_[members[i]] = static_cast<std::uint8_t>(digit);
                break;
            }
        }
        ++counters_[1];
        return true;
    }
    return false;
}

TSudokuSolver::InternResult TSudokuSolver::SolveSudokuIntern() {
    if (solutionCount_ > 1) return InternResult::False;
    while (SolveUnique()) {}
    if (contradiction_) return InternResult::False;
    if (IsSolvedGrid()) {
        AddToSolutions();
        return InternResult::True;
    }
    while (SolveLoneRanger())
        while (SolveUnique()) {}
    if (contradiction_) return InternResult::False;
    if (IsSolvedGrid()) {
        AddToSolutions();
        return InternResult::True;
    }
    return InternResult::Search;
}

// Starts a search level; the caller has checked that fewer than two solutions are held.
void TSudokuSolver::EnterFrame() {
    RefreshCandidates(false);
    ++counters_[4];
    frames_.push_back(Frame{0, 0, -1, false});
}

// The search's result is never used by its callers (the singles step that starts it
// returns false whatever it finds), so frames carry no result.
void TSudokuSolver::SolveRecursive() {
    if (solutionCount_ > 1) return;
    EnterFrame();
    while (!frames_.empty()) {
        Frame& frame = frames_.back();
        if (frame.awaitingChild) {
            frame.awaitingChild = false;
        } else {
            if (frame.count < 0) {
                while (frame.cell < cellCount_ && candidates_[frame.cell] == 0) ++frame.cell;
                if (frame.cell == cellCount_) {
                    frames_.pop_back();
                    continue;
                }
                frame.count = std::popcount(candidates_[frame.cell]);
                frame.k = 0;
            }
            if (frame.k >= frame.count) {
                ++frame.cell;
                frame.count = -1;
                continue;
            }
            if (solutionCount_ > 1) {
                frames_.pop_back();
                continue;
            }
            PushToStack();
            grid_[frame.cell] = static_cast<std::uint8_t>(DigitAt(candidates_[frame.cell], frame.k));
            if (IsSolvedGrid()) {
                AddToSolutions();
            } else if (SolveSudokuIntern() == InternResult::Search && solutionCount_ <= 1) {
                frame.awaitingChild = true;
                EnterFrame();
                continue;
            }
        }
        // After the try: restore the grid and rebuild its lists for the next position.
        Frame& current = frames_.back();
        if (!PopFromStack()) {
            frames_.pop_back();
            continue;
        }
        RefreshCandidates(false);
        ++current.k;
    }
}

bool TSudokuSolver::IsSolvedGrid() const {
    return std::memchr(grid_.data(), 0, static_cast<std::size_t>(cellCount_)) == nullptr;
}

void TSudokuSolver::PushToStack() {
    if (!Visit()) return;
    stack_.insert(stack_.end(), grid_.begin(), grid_.begin() + cellCount_);
}

bool TSudokuSolver::PopFromStack() {
    if (stack_.empty()) return false;
    contradiction_ = false;
    const std::size_t top = stack_.size() - static_cast<std::size_t>(cellCount_);
    std::memcpy(grid_.data(), stack_.data() + top, static_cast<std::size_t>(cellCount_));
    stack_.resize(top);
    return true;
}

// Records the grid as visited; false when an equal grid was visited before in this solve.
bool TSudokuSolver::Visit() {
    const auto count = static_cast<std::size_t>(cellCount_);
    if ((visitedCount_ + 1) * 2 > visitedTable_.size()) {
        const std::size_t capacity = visitedTable_.empty() ? 1024 : visitedTable_.size() * 2;
        visitedTable_.assign(capacity, 0);
        for (std::size_t entry = 0; entry < visitedCount_; ++entry) {
            std::size_t slot = HashCells(visited_.data() + entry * count, cellCount_) & (capacity - 1);
            while ((visitedTable_[slot] >> 32) == stamp_) slot = (slot + 1) & (capacity - 1);
            visitedTable_[slot] = (stamp_ << 32) | (entry + 1);
        }
    }
    const std::size_t mask = visitedTable_.size() - 1;
    std::size_t slot = HashCells(grid_.data(), cellCount_) & mask;
    for (;; slot = (slot + 1) & mask) {
        const std::uint64_t entry = visitedTable_[slot];
        if ((entry >> 32) != stamp_) break;
        const std::size_t index = (entry & 0xffffffffull) - 1;
        if (std::memcmp(visited_.data() + index * count, grid_.data(), count) == 0) return false;
    }
    visited_.insert(visited_.end(), grid_.begin(), grid_.begin() + cellCount_);
    visitedTable_[slot] = (stamp_ << 32) | (visitedCount_ + 1);
    ++visitedCount_;
    return true;
}

void TSudokuSolver::AddToSolutions() {
    for (std::size_t i = 0; i < solutionCount_; ++i)
        if (std::memcmp(solutions_[i].data(), grid_.data(), static_cast<std::size_t>(cellCount_)) == 0) return;
    if (solutions_.size() <= solutionCount_) solutions_.emplace_back();
    solutions_[solutionCount_] = Cells{};
    std::memcpy(solutions_[solutionCount_].data(), grid_.data(), static_cast<std::size_t>(cellCount_));
    ++solutionCount_;
}

std::int32_t TSudokuSolver::GetDifficultyScore() const {
    return counters_[0] + 5 * counters_[1] + 10 * counters_[4];
}

std::int32_t TSudokuSolver::GetDifficultyRating() const {
    const std::int32_t score = GetDifficultyScore();
    for (int level = 1; level <= 5; ++level) {
        const TArray range = GetDifficultyRange(size_, level);
        if (range.size() < 2) return 0;
        if (score >= range[0] && (score <= range[1] || range[1] == 0)) return level;
    }
    return 0;
}

TCandidates TSudokuSolver::CandidateArray(const TSudoku& grid) {
    const int n = static_cast<int>(grid.size());
    Cells flat{};
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) flat[static_cast<std::size_t>(c + r * n)] = grid[r][c];
    regions_ = Data().Table();
    if (regions_.size != n) throw std::logic_error("the grid's size differs from the region layout in force");
    size_ = n;
    cellCount_ = n * n;
    allDigits_ = ((1u << n) - 1u) << 1;
    grid_ = flat;
    RefreshCandidates(true);
    TCandidates result;
    DimensionSudoku(n, result);
    for (int cell = 0; cell < cellCount_; ++cell)
        for (std::uint32_t list = candidates_[cell]; list != 0; list &= list - 1)
            result[cell / n][cell % n].push_back(static_cast<std::uint8_t>(std::countr_zero(list)));
    return result;
}

TSudoku TSudokuSolver::Solution(int index) const {
    TSudoku grid;
    DimensionSudoku(size_, grid);
    const Cells& cells = solutions_.at(static_cast<std::size_t>(index));
    for (int cell = 0; cell < cellCount_; ++cell) grid[cell / size_][cell % size_] = cells[cell];
    return grid;
}

TArray TSudokuSolver::Counters() const { return TArray(counters_.begin(), counters_.end()); }

}  // namespace sudoku
