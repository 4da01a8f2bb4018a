// Helpers shared by the engine tests: grids written as "0314/1430/0001/0020".
#pragma once

#include <string>

#include "engine/Sudokudata.h"
#include "engine/Sudokuutils.h"

namespace sudoku::testing {

// Rows separated by '/', one digit (or letter A-G for 10-16) per cell.
inline TSudoku GridFromRows(const std::string& rows) {
    TSudoku grid;
    TRow row;
    for (char ch : rows + "/") {
        if (ch == '/') {
            grid.push_back(row);
            row.clear();
        } else {
            row.push_back(static_cast<std::uint8_t>(ch <= '9' ? ch - '0' : ch - 'A' + 10));
        }
    }
    return grid;
}

inline std::string RowsFromGrid(const TSudoku& grid) {
    std::string text;
    for (const TRow& row : grid) {
        if (!text.empty()) text += '/';
        for (std::uint8_t cell : row) text += static_cast<char>(cell <= 9 ? '0' + cell : 'A' + cell - 10);
    }
    return text;
}

// Installs the built-in layout of size n, as the generator does before a puzzle.
inline void InstallDefaultLayout(int n) {
    Data().Dimension = n;
    Data().SetDefaultRegions();
}

}  // namespace sudoku::testing
