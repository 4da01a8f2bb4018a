/*
 * Parses region layouts from text and installs one as the process-wide layout, precomputing the
 * lookup table that region queries read. It also supplies the built-in layouts and the givens and
 * score tables. SetCustomRegions parses each region with ConvertStringToRegionCoord, checks that
 * the regions split the board, and fills regionOf, cells, units and peers. SetDefaultRegions
 * builds the built-in text from GetDefaultRegionCoord and installs it the same way. Every query
 * goes through Table(), which throws until an install has finished.
 */
#include "Sudokudata.h"

#include <algorithm>
#include <stdexcept>

#include "Mymiscfunct.h"

namespace sudoku {

namespace {

// Every byte up to and including space counts as blank, so tabs, CR and LF are trimmed too.
bool IsBlankOrControl(char ch) { return static_cast<unsigned char>(ch) <= 32; }

std::string Trim(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlankOrControl(text[first])) ++first;
    while (last > first && IsBlankOrControl(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// A decimal integer, optionally signed, as the layout text writes it; throws otherwise.
int ParseInteger(const std::string& piece) {
    std::size_t i = 0;
    bool negative = false;
    // A sign alone, or an empty piece, is rejected by the next line.
    if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) negative = piece[i++] == '-';
    if (i == piece.size()) throw std::invalid_argument("'" + piece + "' is not a valid integer value");
    long long value = 0;
    for (; i < piece.size(); ++i) {
        const char ch = piece[i];
        // Checking the value before each multiply keeps it at most 1000000009, which is within
        // int. Longer digit strings throw instead.
        if (ch < '0' || ch > '9' || value > 100000000)
            throw std::invalid_argument("'" + piece + "' is not a valid integer value");
        value = value * 10 + (ch - '0');
    }
    return static_cast<int>(negative ? -value : value);
}

// Takes the piece before the first `separator`; `text` keeps what follows it.
// With no separator left the piece is empty and `text` stays as it is.
std::string TakePiece(std::string& text, char separator) {
    const std::size_t at = text.find(separator);
    // ConvertStringToRegionCoord appends its own separator, so every piece it needs has one. A
    // missing piece comes back empty and then fails ParseInteger.
    if (at == std::string::npos) return {};
    std::string piece = text.substr(0, at);
    text.erase(0, at + 1);
    return piece;
}

// Box shape (rows high x columns wide) of the sizes with a box layout; {0, 0} otherwise.
std::pair<int, int> BoxShape(int n) {
    switch (n) {
        case 4: return {2, 2};
        // Rows high come first: size 6 boxes are 3 rows by 2 columns, and size 10 boxes are 2 rows
        // by 5 columns.
        case 6: return {3, 2};
        case 8: return {4, 2};
        case 9: return {3, 3};
        case 10: return {2, 5};
        case 12: return {3, 4};
        case 14: return {7, 2};
        case 15: return {5, 3};
        case 16: return {4, 4};
        default: return {0, 0};
    }
}

// Sizes 5 and 7 have no box shape, so their built-in regions are these fixed lists, one text per
// region.
constexpr const char* kIrregular5[] = {"0-0, 0-1, 1-0, 1-1, 2-0", "0-2, 0-3, 0-4, 1-3, 1-4", "1-2, 2-1, 2-2, 2-3, 3-2",
                                       "3-0, 3-1, 4-0, 4-1, 4-2", "2-4, 3-3, 3-4, 4-3, 4-4"};

constexpr const char* kIrregular7[] = {"0-0, 0-1, 1-0, 1-1, 1-2, 2-1, 2-2", "0-2, 0-3, 0-4, 0-5, 1-3, 1-4, 1-5",
                                       "0-6, 1-6, 2-5, 2-6, 3-5, 3-6, 4-6", "2-0, 3-0, 3-1, 4-0, 4-1, 5-0, 6-0",
                                       "2-3, 2-4, 3-2, 3-3, 3-4, 4-2, 4-3", "5-1, 5-2, 5-3, 6-1, 6-2, 6-3, 6-4",
                                       "4-4, 4-5, 5-4, 5-5, 5-6, 6-5, 6-6"};

}  // namespace

TSudokuData& Data() {
    // Function-local static: built on the first call and shared by every later one.
    static TSudokuData instance;
    return instance;
}

TSudoku TSudokuData::ConvertStringToRegionCoord(std::string text, int n) {
    TSudoku result(static_cast<std::size_t>(n), TRow{0, 0});
    // The added comma ends the last pair. Exactly n pieces are taken, so extra pairs are ignored
    // and missing ones throw.
    text += ',';
    for (int i = 0; i < n; ++i) {
        std::string piece = TakePiece(text, ',');
        text = Trim(text);
        piece = Trim(piece);
        const std::size_t dash = piece.find('-');
        const std::string rowText = dash == std::string::npos ? std::string() : piece.substr(0, dash);
        // Without a dash the row text is empty, so a pair such as "3" throws.
        const std::string columnText = dash == std::string::npos ? piece : piece.substr(dash + 1);
        const int row = ParseInteger(rowText);
        const int column = ParseInteger(columnText);
        result[static_cast<std::size_t>(i)] = TRow{static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column)};
        if (row < 0 || row > 255 || column < 0 || column > 255)
            throw std::invalid_argument("coordinate '" + piece + "' lies outside the board");
    }
    return result;
}

void TSudokuData::SetCustomRegions(std::string text) {
    // Clearing first means any throw below leaves the table at size 0, so Table() refuses until a
    // later install succeeds.
    Regions.clear();
    table_->size = 0;
    // The added semicolon ends the last region. A text already ending in ';' therefore yields an
    // empty final region, which fails parsing.
    text += ';';
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 2);

    const int n = Dimension;
    if (n < 1 || n > MaxSize) throw std::invalid_argument("no region layout can be made for size " + std::to_string(n));
    while (!text.empty()) {
        const std::string piece = TakePiece(text, ';');
        Regions.push_back(ConvertStringToRegionCoord(piece, n));
    }
    // For example, at size 6 a text of five regions throws "a layout of size 6 needs 6 regions,
    // not 5".
    if (static_cast<int>(Regions.size()) != n) {
        const std::size_t count = Regions.size();
        Regions.clear();
        throw std::invalid_argument("a layout of size " + std::to_string(n) + " needs " + std::to_string(n) +
                                    " regions, not " + std::to_string(count));
    }

    // Every cell in exactly one region: the rule check and the solver rely on it.
    RegionTable& table = *table_;
    // Reset to all zeros so nothing from an earlier layout survives in cells, regionOf or the cell
    // sets.
    table = RegionTable{};
    std::array<bool, MaxCells> seen{};
    for (int r = 0; r < n; ++r) {
        for (int i = 0; i < n; ++i) {
            const TRow coordinate = Regions[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)];
            const std::string where = std::to_string(coordinate[0]) + "-" + std::to_string(coordinate[1]);
            const int cell = coordinate[1] + coordinate[0] * n;
            std::string fault;
            // The bounds test comes before the seen lookup, so an off-board coordinate never
            // indexes seen.
            if (coordinate[0] >= n || coordinate[1] >= n)
                fault = "coordinate " + where + " lies outside the " + std::to_string(n) + " x " + std::to_string(n) +
                        " board";
            else if (seen[static_cast<std::size_t>(cell)])
                fault = "cell " + where + " lies in more than one region";
            if (!fault.empty()) {
                Regions.clear();
                throw std::invalid_argument(fault);
            }
            // With N regions of N cells each and no cell seen twice, all N x N cells are covered,
            // so regionOf is set for every cell.
            seen[static_cast<std::size_t>(cell)] = true;
            table.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(cell);
            table.regionOf[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(r);
        }
    }
    auto add = [](CellSet& set, int cell) {
        set[static_cast<std::size_t>(cell >> 6)] |= std::uint64_t{1} << (cell & 63);
    };
    for (int r = 0; r < n; ++r) {
        for (int i = 0; i < n; ++i) {
            add(table.units[static_cast<std::size_t>(r)],
                table.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)]);
            // Unit n + r is column r, made of cells i * n + r; unit 2n + r is row r.
            add(table.units[static_cast<std::size_t>(n + r)], i * n + r);      // column r
            add(table.units[static_cast<std::size_t>(2 * n + r)], r * n + i);  // row r
        }
    }
    for (int cell = 0; cell < n * n; ++cell) {
        CellSet& peers = table.peers[static_cast<std::size_t>(cell)];
        const auto row = static_cast<std::size_t>(cell / n), column = static_cast<std::size_t>(cell % n);
        // Each peer set is the OR of the cell's region, column and row units, so it includes the
        // cell itself.
        for (std::size_t w = 0; w < peers.size(); ++w)
            peers[w] = table.units[table.regionOf[static_cast<std::size_t>(cell)]][w] |
                       table.units[static_cast<std::size_t>(n) + column][w] |
                       table.units[static_cast<std::size_t>(2 * n) + row][w];
    }
    // The size is set last, so Table() accepts the table only once every part is filled.
    table.size = n;
}

void TSudokuData::SetDefaultRegions() {
    std::string text;
    for (int k = 1; k <= Dimension; ++k) {
        // The Trim test keeps a ';' from being placed before the first region. For a size without
        // built-in regions every text is empty, and SetCustomRegions throws on the empty region.
        if (!Trim(text).empty()) text += ';';
        text += GetDefaultRegionCoord(Dimension, k);
    }
    SetCustomRegions(text);
}

std::string TSudokuData::GetDefaultRegionCoord(int n, int k) {
    if (k < 1 || k > n) return {};
    if (n == 5) return kIrregular5[k - 1];
    if (n == 7) return kIrregular7[k - 1];
    // For size 6 the boxes are 3 high and 2 wide, so 3 fit across. Region 5 has top 3 * (4 / 3) =
    // 3 and left 2 * (4 % 3) = 2, covering rows 3..5 and columns 2..3.
    const auto [h, w] = BoxShape(n);
    if (h == 0) return {};
    const int across = n / w;
    const int top = h * ((k - 1) / across);
    const int left = w * ((k - 1) % across);
    std::string text;
    for (int row = top; row < top + h; ++row) {
        for (int column = left; column < left + w; ++column) {
            if (!text.empty()) text += ", ";
            text += std::to_string(row) + "-" + std::to_string(column);
        }
    }
    return text;
}

std::vector<int> TSudokuData::DefaultRegionMap(int n) {
    // Only region 1 is tested, because every size with a layout has text for each k up to n.
    if (n < 1 || n > MaxSize || GetDefaultRegionCoord(n, 1).empty()) return {};
    std::vector<int> regionOf(static_cast<std::size_t>(n * n), -1);
    for (int k = 1; k <= n; ++k) {
        for (const TRow& pair : ConvertStringToRegionCoord(GetDefaultRegionCoord(n, k), n)) {
            const int row = pair.at(0), column = pair.at(1);
            // A pair off the board makes the whole map empty rather than partial.
            if (row < 0 || row >= n || column < 0 || column >= n) return {};
            regionOf[static_cast<std::size_t>(column + row * n)] = k - 1;
        }
    }
    return regionOf;
}

const RegionTable& TSudokuData::Table() const {
    if (table_->size == 0) throw std::logic_error("no region layout is installed");
    return *table_;
}

int TSudokuData::GetRegion(int row, int column) const {
    const RegionTable& table = Table();
    // Row and column must lie in 0..N-1, since they index regionOf directly.
    return table.regionOf[static_cast<std::size_t>(column + row * table.size)];
}

const TSudoku& TSudokuData::GetRegionCoord(int index) const {
    // Called only for its throw when no layout is installed. at() throws std::out_of_range for an
    // index outside the regions.
    Table();
    return Regions.at(static_cast<std::size_t>(index));
}

bool TSudokuData::IsInRegion(const TSudoku& grid, int value, int row, int column) const {
    const RegionTable& table = Table();
    if (grid.size() != static_cast<std::size_t>(table.size))
        throw std::logic_error("the grid's size differs from the region layout in force");
    const auto& cells = table.cells[static_cast<std::size_t>(GetRegion(row, column))];
    const auto n = static_cast<std::size_t>(table.size);
    for (std::size_t i = 0; i < static_cast<std::size_t>(table.size); ++i)
        if (grid[cells[i] / n][cells[i] % n] == value) return true;
    return false;
}

std::int32_t GetGivens(int n, int level) {
    struct Pair {
        int a, b;
    };
    // Each pair is the a, b given to xRandomRange, so the count runs from a to b - 1. Row n - 5
    // holds size n.
    static constexpr Pair kRanges[6][5] = {
        {{10, 12}, {9, 11}, {8, 10}, {7, 9}, {6, 8}},        // 5
        {{14, 16}, {13, 15}, {12, 14}, {11, 13}, {9, 11}},   // 6
        {{18, 19}, {17, 18}, {16, 17}, {14, 16}, {13, 15}},  // 7
        {{24, 26}, {23, 25}, {22, 24}, {21, 23}, {20, 22}},  // 8
        {{33, 35}, {31, 33}, {29, 31}, {27, 29}, {26, 28}},  // 9
    };
    switch (n) {
        // Size 4 gives 8 givens at level 1 down to 4 at level 5, without drawing.
        case 4: return level >= 1 && level <= 5 ? 9 - level : 0;
        case 10: return 45;
        case 12: return 65;
        case 14: return 126;
        case 15: return 142;
        case 16: return 161;
        default: break;
    }
    if (n < 5 || n > 9 || level < 1 || level > 5) return 0;
    const Pair range = kRanges[n - 5][level - 1];
    // For size 9, level 3 the range is 29, 31, so the result is 29 + xrandom(2), that is, 29 or
    // 30.
    return xRandomRange(range.a, range.b);
}

TArray GetDifficultyRange(int n, int level) {
    // Lower bounds of levels 2..5 and upper bounds of levels 1..4 per size group.
    struct Bounds {
        int low[5];
        int high[5];
    };
    static constexpr Bounds k4 = {{0, 9, 11, 13, 17}, {8, 10, 12, 16, 0}};
    static constexpr Bounds k5to7 = {{0, 41, 61, 81, 101}, {40, 60, 80, 100, 0}};
    static constexpr Bounds k8 = {{0, 201, 251, 301, 401}, {200, 250, 300, 400, 0}};
    static constexpr Bounds k9to10 = {{0, 51, 76, 101, 126}, {50, 75, 100, 125, 0}};
    static constexpr Bounds k12 = {{0, 451, 551, 651, 701}, {450, 550, 650, 700, 0}};
    static constexpr Bounds k14to16 = {{0, 201, 301, 401, 501}, {200, 300, 400, 500, 0}};
    const Bounds* bounds = nullptr;
    switch (n) {
        case 4: bounds = &k4; break;
        case 5:
        case 6:
        case 7: bounds = &k5to7; break;
        case 8: bounds = &k8; break;
        case 9:
        case 10: bounds = &k9to10; break;
        case 12: bounds = &k12; break;
        case 14:
        case 15:
        case 16: bounds = &k14to16; break;
        default: return {};
    }
    if (level < 1 || level > 5) return {0, 0};
    // For size 9, level 3 this reads low[2] = 76 and high[2] = 100.
    return {bounds->low[level - 1], bounds->high[level - 1]};
}

}  // namespace sudoku
