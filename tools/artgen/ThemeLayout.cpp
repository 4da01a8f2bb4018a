/*
 * Works out the pixel geometry for a board of n by n cells from a table per size. The board is
 * centred on a fixed point, the palette pieces are placed in rows centred on another fixed point,
 * and the pencil-mark rectangles tile the inside of one piece. RegionMap turns the engine's
 * default region coordinates into a region index per cell and checks that every cell belongs to a
 * region.
 */
#include "ThemeLayout.h"

#include <stdexcept>

#include "engine/Sudokudata.h"

namespace artgen {

namespace {

struct SizeTable {
    int square;
    int piece;
    int paletteColumns;
    int paletteGap;
    int pencilColumns;
    int pencilRows;
};

// Larger boards get smaller squares so that every board fills 400 to 490 pixels.
const SizeTable& TableFor(int n) {
    static const SizeTable tables[] = {
        {100, 92, 2, 12, 2, 2},  // 4: 400 pixels
        {90, 82, 2, 10, 3, 2},   // 5: 450
        {78, 72, 2, 12, 3, 2},   // 6: 468
        {68, 62, 3, 10, 3, 3},   // 7: 476
        {60, 56, 3, 10, 3, 3},   // 8: 480
        {54, 50, 3, 12, 3, 3},   // 9: 486
    };
    // Only sizes 4 to 9 have a table, and tables[n - 4] picks the row for the given size.
    if (n < 4 || n > 9) throw std::invalid_argument("no layout for size " + std::to_string(n));
    return tables[n - 4];
}

constexpr QPoint BoardCentre(267, 267);
constexpr QPoint PaletteCentre(668, 275);

}  // namespace

ThemeLayout LayoutFor(int n) {
    const SizeTable& table = TableFor(n);
    ThemeLayout layout;
    layout.size = n;
    layout.square = table.square;
    layout.piece = table.piece;
    layout.frame = 14;
    layout.margin = 8;
    // The board is centred on the fixed point: for n = 9 it is 486 pixels wide, so posX is 267 -
    // 243 = 24.
    layout.posX = BoardCentre.x() - n * table.square / 2;
    layout.posY = BoardCentre.y() - n * table.square / 2;

    // Palette: rows of paletteColumns pieces, the last row centred when it is short.
    const int columns = table.paletteColumns;
    // The row count rounds up; n = 7 with 3 columns gives 3 rows, the last holding one piece.
    const int rows = (n + columns - 1) / columns;
    const int pitch = table.piece + table.paletteGap;
    // For n = 7 the block is 3 × 62 + 2 × 10 = 206 pixels high, so its top is at y 172.
    const int height = rows * table.piece + (rows - 1) * table.paletteGap;
    for (int d = 0; d < n; ++d) {
        const int row = d / columns;
        // Each row is centred on its own width, so the lone last piece for n = 7 starts at x 668 -
        // 31 = 637.
        const int inRow = std::min(columns, n - row * columns);
        const int width = inRow * table.piece + (inRow - 1) * table.paletteGap;
        layout.palette.emplace_back(PaletteCentre.x() - width / 2 + (d % columns) * pitch,
                                    PaletteCentre.y() - height / 2 + row * pitch);
    }

    // Pencil marks: a small grid inside the piece, digit d at column d % c and row d / c.
    const int margin = table.piece * 6 / 100;
    const int inner = table.piece - 2 * margin;
    for (int d = 0; d < n; ++d) {
        const int column = d % table.pencilColumns;
        const int row = d / table.pencilColumns;
        // Multiplying before dividing lets adjacent rectangles share exact edges with no gaps;
        // widths can differ by a pixel, as with 14 and 15 for n = 9.
        const int left = margin + column * inner / table.pencilColumns;
        const int right = margin + (column + 1) * inner / table.pencilColumns;
        const int top = margin + row * inner / table.pencilRows;
        const int bottom = margin + (row + 1) * inner / table.pencilRows;
        layout.pencil.emplace_back(left, top, right - left, bottom - top);
    }
    return layout;
}

std::vector<int> RegionMap(int n) {
    // Unfilled cells stay at -1. Region k's cells are stored as k - 1, with cell[0] taken as the
    // row and cell[1] as the column, and any cell still at -1 afterwards throws.
    std::vector<int> map(static_cast<std::size_t>(n * n), -1);
    for (int k = 1; k <= n; ++k) {
        const sudoku::TSudoku cells =
            sudoku::TSudokuData::ConvertStringToRegionCoord(sudoku::TSudokuData::GetDefaultRegionCoord(n, k), n);
        for (const auto& cell : cells) map[static_cast<std::size_t>(cell[0] * n + cell[1])] = k - 1;
    }
    for (int region : map)
        if (region < 0) throw std::logic_error("the layout of size " + std::to_string(n) + " misses a cell");
    return map;
}

}  // namespace artgen
