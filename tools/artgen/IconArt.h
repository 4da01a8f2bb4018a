// The program's icon, at the sizes desktops ask for: a wooden board whose three-by-three
// regions read as Sudoku even at 16 pixels, a dark walnut given in one corner and a pale
// boxwood piece with a blue digit across the other, as on the title screen.
#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <vector>

namespace artgen {

// The sizes of the icon's pictures, in pixels (square).
constexpr std::array<int, 8> IconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The icon, `size` pixels square on a transparent ground. Below 48 pixels a plainer drawing
// with heavier lines and flat wood, so that the grid and the pieces stay apart.
QImage ProgramIcon(int size);

// Writes "Icons/kestrova-<size>.png" for every size under `dataFolder`; returns the paths
// written, relative to it.
std::vector<QString> WriteIcons(const QString& dataFolder);

}  // namespace artgen
