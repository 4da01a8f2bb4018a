/*
 * Sizes, copies and compares grids cell by cell, checks that no cell is empty, and tests whether a
 * digit may go into a cell. IsValid scans the cell's row and column itself and hands the region
 * test to the layout installed in Data(). CopySudoku and CompareSudoku take N from their first
 * argument, so the second grid must have at least that many rows and columns.
 */
#include "Sudokuutils.h"

#include "Sudokudata.h"

namespace sudoku {

void DimensionSudoku(int n, TSudoku& grid) {
    // Each row is its own vector of n zeros, and the assignment drops whatever storage `grid` held
    // before.
    grid = TSudoku(static_cast<std::size_t>(n), TRow(static_cast<std::size_t>(n), 0));
}

void DimensionSudoku(int n, TCandidates& candidates) {
    const auto size = static_cast<std::size_t>(n);
    candidates = TCandidates(size, std::vector<std::vector<std::uint8_t>>(size));
}

void CopySudoku(const TSudoku& source, TSudoku& destination) {
    const std::size_t n = source.size();
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t c = 0; c < n; ++c) destination[r][c] = source[r][c];
}

bool CompareSudoku(const TSudoku& a, const TSudoku& b) {
    const std::size_t n = a.size();
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t c = 0; c < n; ++c)
            if (a[r][c] != b[r][c]) return false;
    return true;
}

bool IsSolved(const TSudoku& grid) {
    for (const TRow& row : grid)
        for (std::uint8_t cell : row)
            if (cell == 0) return false;
    return true;
}

bool IsValid(const TSudoku& grid, int value, int row, int column) {
    const std::size_t n = grid.size();
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(column);
    // One loop covers both lines: grid[r][i] walks the row and grid[i][c] walks the column. For
    // example, on a 4 x 4 grid, 3 at (1, 2) fails when any cell of row 1 or column 2 holds 3.
    for (std::size_t i = 0; i < n; ++i)
        if (grid[r][i] == value || grid[i][c] == value) return false;
    return !Data().IsInRegion(grid, value, row, column);
}

void DeleteElement(TCandidates& candidates, int row, int column, int position) {
    auto& list = candidates[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    // `position` must lie in 0..size-1, and the later elements shift down by one.
    list.erase(list.begin() + position);
}

}  // namespace sudoku
