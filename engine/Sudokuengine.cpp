/*
 * Makes puzzles by repeated random attempts. Prepare installs the size's default layout and seeds
 * the random source from the puzzle number. Generate then clears the board and runs one attempt,
 * either scattering a level's count of givens or one given per marked pattern cell. It asks the
 * solver to accept the result, looping until it does or until a bound, the deadline or a repeating
 * grid stops it. UsedDigits keeps per-unit digit masks so a cell's allowed digits are one mask,
 * DrawFrom picks one of them with a single draw, and the accepted board is copied into Grid.
 */
#include "Sudokuengine.h"

#include <bit>

#include "Mymiscfunct.h"
#include "Myrandomfunct.h"
#include "Sudokudata.h"

namespace sudoku {

namespace {

// Rows, columns and regions already holding each digit, kept as the givens go in, so
// that the list of digits allowed in a cell is one mask.
struct UsedDigits {
    std::array<std::uint32_t, MaxSize> row{};
    std::array<std::uint32_t, MaxSize> column{};
    std::array<std::uint32_t, MaxSize> region{};

    std::uint32_t Allowed(const RegionTable& regions, int r, int c, int cell, std::uint32_t all) const {
        // With n = 4, all is 0b11110; if the row holds 1 and 3 (0b01010) and nothing else blocks,
        // the result is 0b10100, meaning digits 2 and 4.
        return all & ~(row[r] | column[c] | region[regions.regionOf[cell]]);
    }
    void Place(const RegionTable& regions, int r, int c, int cell, int digit) {
        const std::uint32_t bit = 1u << digit;
        row[r] |= bit;
        column[c] |= bit;
        region[regions.regionOf[cell]] |= bit;
    }
};

// The digits 1..8 of a list as a byte: how many, and the k-th of them, by table.
struct ByteLists {
    std::array<std::uint8_t, 256> count{};
    std::array<std::array<std::uint8_t, 8>, 256> digit{};
    // For each byte value, bit d stands for digit d+1; count holds how many bits are set, and
    // digit lists those digits ascending, all built at compile time.
    constexpr ByteLists() {
        for (int bits = 0; bits < 256; ++bits) {
            for (int d = 0; d < 8; ++d) {
                if ((bits >> d) & 1) digit[bits][count[bits]++] = static_cast<std::uint8_t>(d + 1);
            }
        }
    }
};
constexpr ByteLists kByteLists;

// xRandomFrom over the ascending list held in `allowed` (bit d = digit d): one word drawn.
inline int DrawFrom(RandomStream& random, std::uint32_t allowed) {
    const std::uint32_t low = (allowed >> 1) & 0xffu;  // digits 1..8
    // The high byte's bit 0 is digit 9, but the table maps bit 0 to 1, hence the 8 added below.
    const std::uint32_t high = allowed >> 9;           // digits 9..16
    const int lowCount = kByteLists.count[low];
    const int count = lowCount + kByteLists.count[high & 0xffu];
    // Callers pass a nonzero mask, so count is at least 1. Example: digits 2 and 10 give lowCount
    // 1 and count 2; index 0 yields 2, and index 1 yields digit[2][0] = 2 plus 8, which is 10.
    const int index = random.Below(count);
    if (index < lowCount) return kByteLists.digit[low][index];
    return 8 + kByteLists.digit[high & 0xffu][index - lowCount];
}

// For n = 9 this is 511 shifted left by one, setting bits 1..9; bit 0 stays clear because digit 0
// means empty.
std::uint32_t AllDigits(int n) { return ((1u << n) - 1u) << 1; }

}  // namespace

void TSudokuEngine::Prepare(int n, std::int32_t number) {
    // An empty coordinate list for layout 1 means the size has no layout.
    if (TSudokuData::GetDefaultRegionCoord(n, 1).empty())
        throw GenerationError("no puzzle of size " + std::to_string(n) +
                              " can be made: there are region layouts for sizes 4 to 10, 12, 14, 15 and 16 only");
    Data().Dimension = n;
    try {
        Data().SetDefaultRegions();
    } catch (const std::exception& error) {
        throw GenerationError("no puzzle of size " + std::to_string(n) + " can be made: " + error.what());
    }
    Size = n;
    // number_ keeps the number actually used, so PuzzleNumber can reproduce a randomly numbered
    // puzzle.
    if (number < 0) number = RandomPuzzleNumber();
    number_ = number;
    SetGlobalSeed(number);
}

template <typename Attempt>
void TSudokuEngine::Generate(Attempt attempt, GenerationLimits limits, const std::string& what) {
    const int n = Size;
    Attempts = 0;
    Work = 0;
    // Inside a solve, the solver itself checks the work bound and deadline; it throws
    // WorkBoundReached or DeadlinePassed, which are caught below.
    Solver.ResetWork(limits.maxWork, limits.deadline, GenerationLimits::ClockCheckWork);
    const bool timed = limits.deadline != GenerationLimits::Clock::time_point::max();
    try {
        for (;;) {
            if (limits.maxAttempts != 0 && Attempts >= limits.maxAttempts)
                throw GenerationError("no " + what + " found within " + std::to_string(limits.maxAttempts) +
                                      " attempts");
            // The clock is read before attempts 0, 64, 128 and so on, only when a deadline is set.
            if (timed && Attempts % GenerationLimits::ClockCheckAttempts == 0 &&
                GenerationLimits::Clock::now() >= limits.deadline)
                throw GenerationTimedOut();
            ++Attempts;
            board_.Clear(n * n);
            // If an attempt fails without drawing any random number, every later attempt would
            // build the same grid, so the loop stops rather than spin.
            const std::uint64_t drawsBefore = Random().Draws;
            // The solver runs only when the attempt returns true; a standard attempt that gave up
            // is simply retried.
            const bool accepted = attempt() && Solver.SolveBoard(board_, n);
            // Work is the solver's running total across all attempts of this generation.
            Work = Solver.Work();
            if (accepted) break;
            if (Random().Draws == drawsBefore)
                throw GenerationError("no " + what + " can be found: every attempt repeats the same failing grid");
        }
    } catch (const DeadlinePassed&) {
        Work = Solver.Work();
        throw GenerationTimedOut();
    } catch (const WorkBoundReached&) {
        Work = Solver.Work();
        throw GenerationError("no " + what + " found within the work bound (" + std::to_string(Attempts) +
                              " attempts searched " + std::to_string(Work) + " grid cells)");
    }
    GridFromBoard();
}

TSudoku TSudokuEngine::GenerateSudoku(int n, int level, std::int32_t number, GenerationLimits limits) {
    Prepare(n, number);
    Level = level;
    Generate([this] { return StandardAttempt(); }, limits,
             "puzzle of size " + std::to_string(n) + " at level " + std::to_string(level));
    return Grid;
}

TSudoku TSudokuEngine::GenerateSudoku(const TSudoku& pattern, std::int32_t number, GenerationLimits limits) {
    const int n = static_cast<int>(pattern.size());
    Prepare(n, number);
    Level = 0;
    // The marks are flattened once; the lambda captures them by reference, which is sound because
    // they outlive the Generate call.
    const TSudokuSolver::Cells marks = FlatCells(pattern);
    Generate(
        [this, &marks] {
            PatternAttempt(marks);
            return true;
        },
        limits, "puzzle for this pattern");
    // The rating comes from the counters of the accepted solve.
    Level = Solver.GetDifficultyRating();
    return Grid;
}

bool TSudokuEngine::InternalGenerateSudoku() {
    // Runs one attempt with no solver and no bounds; it relies on Size, Level and the layout left
    // by an earlier Prepare.
    board_.Clear(Size * Size);
    const bool complete = StandardAttempt();
    GridFromBoard();
    return complete;
}

void TSudokuEngine::InternalGenerateSudoku(const TSudoku& pattern) {
    board_.Clear(Size * Size);
    PatternAttempt(FlatCells(pattern));
    GridFromBoard();
}

void TSudokuEngine::GridFromBoard() {
    DimensionSudoku(Size, Grid);
    for (int cell = 0; cell < Size * Size; ++cell) Grid[cell / Size][cell % Size] = board_.grid[cell];
}

bool TSudokuEngine::StandardAttempt() { return ScatterGivens(board_, GetGivens(Size, Level)); }

bool ScatterGivens(TBoard& board, std::int32_t target) {
    const RegionTable& regions = Data().Table();
    const int n = regions.size;
    const std::uint32_t all = AllDigits(n);
    UsedDigits used;
    RandomStream random;
    // placed counts only successful placements; drawing a filled cell retries without counting.
    for (std::int32_t placed = 0; placed < target;) {
        const int row = random.Below(n);
        const int column = random.Below(n);
        const int cell = column + row * n;
        if (board.grid[cell] != 0) continue;
        const std::uint32_t allowed = used.Allowed(regions, row, column, cell, all);
        if (allowed == 0) {
            // Drawing on would never end when no empty cell allows any digit.
            bool open = false;
            // Scans the whole board only when the drawn cell allows nothing; if any empty cell
            // still allows a digit, drawing goes on.
            for (int r = 0, other = 0; r < n && !open; ++r)
                for (int c = 0; c < n && !open; ++c, ++other)
                    open = board.grid[other] == 0 && used.Allowed(regions, r, c, other, all) != 0;
            if (!open) return false;
            continue;
        }
        const int digit = DrawFrom(random, allowed);
        board.Place(regions, cell, digit);
        used.Place(regions, row, column, cell, digit);
        ++placed;
    }
    return true;
}

void TSudokuEngine::PatternAttempt(const TSudokuSolver::Cells& pattern) {
    const RegionTable& regions = Data().Table();
    const int n = Size;
    const std::uint32_t all = AllDigits(n);
    UsedDigits used;
    RandomStream random;
    for (int r = 0, cell = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c, ++cell) {
            // Only cells marked exactly 1 get a given; a marked cell left with no allowed digit
            // stays empty, so a puzzle can have fewer givens than marks.
            if (pattern[cell] != 1) continue;
            const std::uint32_t allowed = used.Allowed(regions, r, c, cell, all);
            if (allowed == 0) continue;
            const int digit = DrawFrom(random, allowed);
            board_.Place(regions, cell, digit);
            used.Place(regions, r, c, cell, digit);
        }
    }
}
}  // namespace sudoku
