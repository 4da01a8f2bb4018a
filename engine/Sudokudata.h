// The region layout in force for the whole process, and the givens and score tables.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Sudokuutils.h"

namespace sudoku {

// The largest board the engine handles.
constexpr int MaxSize = 16;
constexpr int MaxCells = MaxSize * MaxSize;

// A set of cells, one bit per cell: cell k is bit k % 64 of word k / 64.
using CellSet = std::array<std::uint64_t, MaxCells / 64>;

// Lookups precomputed from the installed layout, so a rule check costs no scan.
//
//   regionOf[k]     region index of cell k = column + row * N
//   cells[r][i]     cell index of the i-th coordinate of region r, in the layout's order
//   peers[k]        the cells of k's row, column and region, k itself included
//   units[u]        the cells of unit u in the order hidden singles are looked for:
//                   regions 0..N-1, then columns 0..N-1, then rows 0..N-1
//
// A flat cell index fits one byte (N <= 16), so a region is one 16-byte row; cell sets let
// "remove this digit from every peer" be four word operations instead of 3N list edits.
struct RegionTable {
    int size = 0;  // N; 0 while no layout is usable
    std::array<std::uint8_t, MaxCells> regionOf{};
    std::array<std::array<std::uint8_t, MaxSize>, MaxSize> cells{};
    std::array<CellSet, MaxCells> peers{};
    std::array<CellSet, 3 * MaxSize> units{};
};

// The process-wide region data: the layout in force and the size of the next layout.
class TSudokuData {
public:
    // Region k is a list of N coordinate pairs [row, column], in row-major order.
    TSolutions Regions;
    // N for which the next layout is parsed; set by the generator.
    std::int32_t Dimension = 0;

    // Parses one region's text "r-c, r-c, ..." into N coordinate pairs; exactly N are read.
    // Throws std::invalid_argument naming the piece that is not an integer.
    static TSudoku ConvertStringToRegionCoord(std::string text, int n);
    // Installs a whole layout ("region;region;...", CR LF pairs ignored) of size Dimension.
    // Throws std::invalid_argument on a bad piece, a coordinate off the board, a region
    // count other than N or a cell in two regions; the layout is then unusable until the next successful install.
    void SetCustomRegions(std::string text);
    // Installs the built-in layout of size Dimension; throws as SetCustomRegions, and
    // for a size without a layout.
    void SetDefaultRegions();
    // Text of region k (1-based) of the built-in layout of size n; empty when none exists.
    static std::string GetDefaultRegionCoord(int n, int k);
    // The region index (0-based) of every cell k = column + row * n of the built-in layout of
    // size n, without touching the layout in force; empty when size n has no layout.
    static std::vector<int> DefaultRegionMap(int n);
    // Index of the region holding (row, column): the last listing it, 0 when none does.
    int GetRegion(int row, int column) const;
    // The coordinate list of region `index` (0-based).
    const TSudoku& GetRegionCoord(int index) const;
    // True when `value` occurs in any cell of the region holding (row, column). Throws
    // std::logic_error when the grid's size differs from the layout's.
    bool IsInRegion(const TSudoku& grid, int value, int row, int column) const;

    // The lookups of the layout in force; throws std::logic_error when none is usable.
    const RegionTable& Table() const;

private:
    // Built on install; large, so held once and never copied.
    std::unique_ptr<RegionTable> table_ = std::make_unique<RegionTable>();
};

// The single region data instance, created on first use.
TSudokuData& Data();

// Number of given cells of a standard puzzle of size n and level; for sizes 5 to 9 the
// count is drawn from the random source (one word), otherwise nothing is drawn.
std::int32_t GetGivens(int n, int level);
// Score range [low, high] of a level for size n, high 0 meaning no upper bound; [0, 0] for
// a level outside 1..5, an empty list for a size not in the table.
TArray GetDifficultyRange(int n, int level);

}  // namespace sudoku
