// The twelve 32 x 32 images of the toolbar (64 x 64 at pixel scale 2), by the index of their button.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace artgen {

constexpr int ToolbarImageCount = 12;

// Image `index` of the toolbar: 0 New Puzzle, 1 Restart, 2 Pause, 3 Show Solution,
// 4 Solve Desired Cell, 5 Solve Random Cell, 6 Show Progress, 7 Show Errors, 8 Auto Pencil,
// 9 Print this Sudoku, 10 Print a page, 11 Help.
QImage ToolbarImage(int index);

// Writes "Toolbar/<index>.png" (named for the pixel scale) for every index under
// `dataFolder`; returns the paths written, relative to it.
std::vector<QString> WriteToolbar(const QString& dataFolder);

}  // namespace artgen
