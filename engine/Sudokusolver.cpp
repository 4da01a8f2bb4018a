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
// Speed comes from representation only: candidate lists are held as one cell set per digit,
// grids are flat byte arrays, pushed grids are found through a hash table, and nothing is
// allocated once the buffers have grown. Every step and its order is kept. One early exit
// changes no outcome: in the generator's attempts (SolveBoard), while the first run of naked
// singles works on exact lists, a single that empties another cell's list dooms the solve
// (that cell can never be filled and the next rebuild finds it dead), so it stops there;
// only the counters of such a failing solve differ, and nobody reads them.
//
// One corner the steps leave open: after a pop the search reads position k of the rebuilt
// list of a cell, and that list may be shorter than the one the count was taken from. The
// generator's grids never reach it; here such a read yields no digit (the cell stays
// empty), never a read past the list.

#include "Sudokusolver.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace sudoku {

namespace {

// Cell-set loops always run over every word: a fixed count lets the compiler unroll them,
// and the words past the board stay zero.
constexpr int kWords = static_cast<int>(std::tuple_size_v<CellSet>);

// Number of set bits; written out because the baseline x86-64 target has no popcount
// instruction and the library call costs more than this.
inline int BitCount(std::uint32_t bits) {
    bits = bits - ((bits >> 1) & 0x55555555u);
    bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
    return static_cast<int>((((bits + (bits >> 4)) & 0x0f0f0f0fu) * 0x01010101u) >> 24);
}

// The digit at 0-based position k of a list held as a bit set; 0 when the list is shorter.
int DigitAt(std::uint32_t list, int k) {
    for (int i = 0; i < k && list != 0; ++i) list &= list - 1;
    return list == 0 ? 0 : std::countr_zero(list);
}

// The cell of the lowest set bit of a cell set, or -1 when it is empty.
inline int FirstCell(const CellSet& set) {
    for (int w = 0; w < kWords; ++w)
        if (set[w] != 0) return w * 64 + std::countr_zero(set[w]);
    return -1;
}

inline bool Holds(const CellSet& set, int cell) { return (set[cell >> 6] >> (cell & 63)) & 1u; }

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

std::array<std::uint8_t, MaxCells> FlatCells(const TSudoku& grid) {
    std::array<std::uint8_t, MaxCells> flat{};
    const std::size_t n = grid.size();
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t c = 0; c < n; ++c) flat[c + r * n] = grid[r][c];
    return flat;
}

bool TSudokuSolver::SolveSudoku(const TSudoku& grid, int /*level*/) {
    const int n = static_cast<int>(grid.size());
    return SolveCells(FlatCells(grid), n);
}

bool TSudokuSolver::SolveCells(const Cells& grid, int n) {
    Begin(grid, n);
    return Solve(false);
}

bool TSudokuSolver::SolveBoard(const TBoard& board, int n) {
    Begin(board.grid, n);
    empty_ = board.empty;
    std::memcpy(&blocked_[1], &board.blocked[1], sizeof(CellSet) * static_cast<std::size_t>(n));
    blockedStale_ = false;
    return Solve(true);
}

bool TSudokuSolver::Solve(bool stopWhenDoomed) {
    RefreshCandidates(false);
    firstPass_ = stopWhenDoomed;
    if (SolveSudokuIntern() == InternResult::Search) SolveRecursive();
    return solutionCount_ == 1;
}

void TSudokuSolver::Load(const Cells& grid, int n) {
    regions_ = &Data().Table();
    if (regions_->size != n) throw std::logic_error("the grid's size differs from the region layout in force");
    size_ = n;
    cellCount_ = n * n;
    std::memcpy(grid_.data(), grid.data(), static_cast<std::size_t>(cellCount_));
    blockedStale_ = true;
}

void TSudokuSolver::Begin(const Cells& grid, int n) {
    Load(grid, n);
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

// Rebuilds every list from the grid: the digits the rule check allows, ascending. Without
// keepGoing the rebuild stops at the first empty cell with no digit, as a scan in row-major
// order would: that cell and every later one keep empty lists.
void TSudokuSolver::RefreshCandidates(bool keepGoing) {
    const int n = size_;
    if (blockedStale_) {
        empty_ = {};
        for (int d = 1; d <= n; ++d) blocked_[d] = {};
        for (int cell = 0; cell < cellCount_; ++cell) {
            const int value = grid_[cell];
            if (value == 0) {
                empty_[cell >> 6] |= std::uint64_t{1} << (cell & 63);
            } else if (value <= n) {
                const CellSet& peers = regions_->peers[cell];
                for (int w = 0; w < kWords; ++w) blocked_[value][w] |= peers[w];
            }
        }
        blockedStale_ = false;
    }
    CellSet any{};
    for (int d = 1; d <= n; ++d) {
        for (int w = 0; w < kWords; ++w) {
            planes_[d][w] = empty_[w] & ~blocked_[d][w];
            any[w] |= planes_[d][w];
        }
    }
    contradiction_ = false;
    if (keepGoing) return;
    CellSet dead{};
    for (int w = 0; w < kWords; ++w) dead[w] = empty_[w] & ~any[w];
    const int first = FirstCell(dead);
    if (first < 0) return;
    contradiction_ = true;
    // Keep the lists of the cells before the dead one only.
    CellSet before{};
    for (int w = 0; w < kWords; ++w) {
        const int low = w * 64;
        if (first >= low + 64)
            before[w] = ~std::uint64_t{0};
        else if (first > low)
            before[w] = (std::uint64_t{1} << (first - low)) - 1;
    }
    for (int d = 1; d <= n; ++d)
        for (int w = 0; w < kWords; ++w) planes_[d][w] &= before[w];
}

// Writes a cell, keeping the empty cells and the digits' blocked cells in step when an
// empty cell gets a digit; anything else (an overwrite, a cell emptied) is rare and makes
// the next rebuild start from the grid.
void TSudokuSolver::SetCell(int cell, int value) {
    if (grid_[cell] == 0 && value != 0 && value <= size_) {
        empty_[cell >> 6] &= ~(std::uint64_t{1} << (cell & 63));
        const CellSet& peers = regions_->peers[cell];
        for (int w = 0; w < kWords; ++w) blocked_[value][w] |= peers[w];
    } else if (grid_[cell] != value) {
        blockedStale_ = true;
    }
    grid_[cell] = static_cast<std::uint8_t>(value);
}

int TSudokuSolver::NextListedCell(int from) const {
    if (from >= cellCount_) return -1;
    CellSet any{};
    for (int d = 1; d <= size_; ++d)
        for (int w = 0; w < kWords; ++w) any[w] |= planes_[d][w];
    int w = from >> 6;
    std::uint64_t bits = any[w] & (~std::uint64_t{0} << (from & 63));
    while (bits == 0) {
        if (++w == kWords) return -1;
        bits = any[w];
    }
    const int cell = w * 64 + std::countr_zero(bits);
    return cell < cellCount_ ? cell : -1;
}

std::uint32_t TSudokuSolver::ListOf(int cell) const {
    std::uint32_t list = 0;
    for (int d = 1; d <= size_; ++d)
        if (Holds(planes_[d], cell)) list |= 1u << d;
    return list;
}

// One naked single: the first cell in row-major order whose list holds exactly one digit.
// Placing it takes the digit out of every list of its row, column and region (its own too).
bool TSudokuSolver::SolveUnique() {
    if (contradiction_) return false;
    const int n = size_;
    CellSet once{};
    CellSet twice{};
    for (int d = 1; d <= n; ++d) {
        for (int w = 0; w < kWords; ++w) {
            twice[w] |= once[w] & planes_[d][w];
            once[w] |= planes_[d][w];
        }
    }
    for (int w = 0; w < kWords; ++w) once[w] &= ~twice[w];
    const int cell = FirstCell(once);
    if (cell < 0) return false;
    int digit = 1;
    while (!Holds(planes_[digit], cell)) ++digit;
    SetCell(cell, digit);
    const CellSet& peers = regions_->peers[cell];
    if (firstPass_) {
        // Another single of the same digit among the peers loses its only digit: that cell
        // can never be filled, the rebuild before the first hidden single will find it
        // dead, and the solve fails with no solution. Nothing after this changes that.
        CellSet starved;
        bool dead = false;
        for (int w = 0; w < kWords; ++w) {
            starved[w] = once[w] & planes_[digit][w] & peers[w];
            if (w == (cell >> 6)) starved[w] &= ~(std::uint64_t{1} << (cell & 63));
            dead |= starved[w] != 0;
        }
        if (dead) contradiction_ = true;
    }
    for (int w = 0; w < kWords; ++w) planes_[digit][w] &= ~peers[w];
    ++counters_[0];
    return true;
}

// One hidden single: rebuild the lists, then in each unit in turn (regions, columns, rows)
// the lowest digit that only one cell of the unit lists goes into that cell. The lists are
// NOT updated for it.
bool TSudokuSolver::SolveLoneRanger() {
    firstPass_ = false;
    RefreshCandidates(false);
    if (contradiction_) return false;
    // The scan goes unit by unit, so it wants each cell's list as one digit mask: made here
    // from the grid by the same rule the rebuild used, rather than gathered from the planes.
    const int n = size_;
    const std::uint32_t all = ((1u << n) - 1u) << 1;
    std::array<std::uint32_t, MaxSize> rowUsed{}, columnUsed{}, regionUsed{};
    for (int row = 0, cell = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column, ++cell) {
            const std::uint32_t bit = grid_[cell] <= n ? (1u << grid_[cell]) & ~1u : 0u;
            rowUsed[row] |= bit;
            columnUsed[column] |= bit;
            regionUsed[regions_->regionOf[cell]] |= bit;
        }
    }
    std::array<std::uint32_t, MaxCells> lists;
    for (int row = 0, cell = 0; row < n; ++row)
        for (int column = 0; column < n; ++column, ++cell)
            lists[cell] = grid_[cell] != 0
                              ? 0u
                              : all & ~(rowUsed[row] | columnUsed[column] | regionUsed[regions_->regionOf[cell]]);
    for (int unit = 0; unit < 3 * n; ++unit) {
        const int index = unit % n;
        auto member = [&](int i) {
            if (unit < n) return static_cast<int>(regions_->cells[index][i]);
            if (unit < 2 * n) return i * n + index;  // column
            return index * n + i;                    // row
        };
        std::uint32_t once = 0, twice = 0;
        for (int i = 0; i < n; ++i) {
            const std::uint32_t list = lists[member(i)];
            twice |= once & list;
            once |= list;
        }
        const std::uint32_t alone = once & ~twice;
        if (alone == 0) continue;
        const int digit = std::countr_zero(alone);
        for (int i = 0; i < n; ++i) {
            if (lists[member(i)] & (1u << digit)) {
                SetCell(member(i), digit);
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
    while (SolveUnique()) {
    }
    if (contradiction_) return InternResult::False;
    if (IsSolvedGrid()) {
        AddToSolutions();
        return InternResult::True;
    }
    while (SolveLoneRanger())
        while (SolveUnique()) {
        }
    if (contradiction_) return InternResult::False;
    if (IsSolvedGrid()) {
        AddToSolutions();
        return InternResult::True;
    }
    return InternResult::Search;
}

// Starts a search level; the caller has checked that fewer than two solutions are held.
void TSudokuSolver::EnterFrame() {
    firstPass_ = false;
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
                frame.cell = NextListedCell(frame.cell);
                if (frame.cell < 0) {
                    frames_.pop_back();
                    continue;
                }
                frame.count = BitCount(ListOf(frame.cell));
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
            SetCell(frame.cell, DigitAt(ListOf(frame.cell), frame.k));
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
    blockedStale_ = true;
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
    if (workBound_ != 0 && work_ + count > workBound_) throw WorkBoundReached{};
    work_ += count;
    if (work_ >= nextClockCheck_) {
        if (std::chrono::steady_clock::now() >= deadline_) throw DeadlinePassed{};
        nextClockCheck_ = work_ + clockCheckWork_;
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

std::int32_t TSudokuSolver::GetDifficultyScore() const { return counters_[0] + 5 * counters_[1] + 10 * counters_[4]; }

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
    Load(FlatCells(grid), n);
    RefreshCandidates(true);
    TCandidates result;
    DimensionSudoku(n, result);
    for (int cell = 0; cell < cellCount_; ++cell)
        for (std::uint32_t list = ListOf(cell); list != 0; list &= list - 1)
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
