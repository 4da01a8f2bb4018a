// The grid model shared by every part of the puzzle engine, and the rule check.
#pragma once

#include <cstdint>
#include <vector>

namespace sudoku {

// One row of byte cells; also a coordinate pair [row, column] inside a region.
using TRow = std::vector<std::uint8_t>;
// N rows of N cells, [row][column], 0 = empty, 1..N a digit. Also a list of coordinate pairs.
using TSudoku = std::vector<TRow>;
// Per cell [row][column], its candidate digits in ascending order.
using TCandidates = std::vector<std::vector<std::vector<std::uint8_t>>>;
// An ordered list of independent grids.
using TSolutions = std::vector<TSudoku>;
// An ordered list of signed 32-bit integers (digit lists, counters, score ranges).
using TArray = std::vector<std::int32_t>;

// Replaces `grid` by fresh N x N storage of zeros; copies held elsewhere keep their values.
void DimensionSudoku(int n, TSudoku& grid);
// Replaces `candidates` by fresh N x N empty lists.
void DimensionSudoku(int n, TCandidates& candidates);
// Copies the N x N values of `source` into the existing cells of `destination` (same size).
void CopySudoku(const TSudoku& source, TSudoku& destination);
// True when all N x N cells are equal, N taken from `a`.
bool CompareSudoku(const TSudoku& a, const TSudoku& b);
// True when no cell is 0; the rules are not checked.
bool IsSolved(const TSudoku& grid);
// True when `value` is in neither the row, the column nor the region of (row, column),
// regions as installed in Data(); throws std::logic_error when no layout is usable or the
// grid's size differs from the layout's.
bool IsValid(const TSudoku& grid, int value, int row, int column);
// Removes the element at `position` of the list of (row, column); the rest keep their order.
void DeleteElement(TCandidates& candidates, int row, int column, int position);

}  // namespace sudoku
