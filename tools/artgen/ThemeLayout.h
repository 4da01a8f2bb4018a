// Where everything of a board screen goes, per board size: the board squares, the pieces,
// the palette, the pencil marks and the labels. Every theme of a size shares this geometry;
// the theme files carry it and the pictures are drawn to fit it.
//
//   0                      552                 784 800
//   +-----------------------+-------------------+--+  0
//   |  board, centred on    |  title plate      |  |  10
//   |  (267, 267), frame    |  palette, centred |  |
//   |  at most 514 pixels   |  on (668, 275)    |  |
//   |  a side               |  timer plate      |  |
//   +-----------------------+-------------------+--+  524
//   |  Status label                               |  536
//   |  Indicator label                            |  564
//   +---------------------------------------------+  600
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

namespace artgen {

constexpr int SceneWidth = 800;
constexpr int SceneHeight = 600;

// The right-hand panel that holds the title plate, the palette and the timer.
constexpr QRect PanelRect(552, 10, 232, 514);
// The plate behind the Timer label, inside the panel.
constexpr QRect TimerPlate(572, 464, 192, 40);
// The band along the bottom that holds the Status and Indicator labels.
constexpr QRect LabelBand(0, 530, 800, 70);

// One label's rectangle and alignment (0 left, 1 centred, 2 right).
struct LabelPlace {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int align = 0;
};

constexpr LabelPlace StatusPlace{24, 536, 752, 26, 0};
constexpr LabelPlace IndicatorPlace{24, 564, 752, 26, 0};
constexpr LabelPlace TimerPlace{TimerPlate.x(), TimerPlate.y(), TimerPlate.width(), TimerPlate.height(), 1};

struct ThemeLayout {
    int size = 0;    // N
    int square = 0;  // pitch of the board cells: SquareWidth
    int piece = 0;   // side of a piece image: Pieces/Width
    int posX = 0;    // left edge of the first column: Board/PosX
    int posY = 0;    // top edge of the first row: Board/PosY
    int frame = 0;   // width of the frame the grid picture draws around the cells
    int margin = 0;  // room for the frame's shadow around it in the grid picture

    // Top-left of the piece of digit d+1 in the palette, d = 0 .. N-1.
    std::vector<QPoint> palette;
    // Rectangle of the pencil mark of digit d+1 inside a piece, d = 0 .. N-1 (right and
    // bottom exclusive here; the theme file writes them inclusive).
    std::vector<QRect> pencil;

    // The board squares in scene pixels.
    QRect Board() const { return QRect(posX, posY, size * square, size * square); }
    // Where the grid picture goes and how much of it is drawn: GridX, GridY, GridW, GridH.
    QRect Grid() const {
        const int out = frame + margin;
        return Board().adjusted(-out, -out, out, out);
    }
    // The outer edge of the frame in grid picture pixels.
    QRect FrameInGrid() const { return QRect(margin, margin, size * square + 2 * frame, size * square + 2 * frame); }
    // The board squares in grid picture pixels.
    QRect BoardInGrid() const { return QRect(margin + frame, margin + frame, size * square, size * square); }
    // Space between a square's edge and its piece: what the game computes as the inset.
    int Inset() const { return (square - piece) / 2; }
};

// The geometry of the board size n, 4 .. 9.
ThemeLayout LayoutFor(int n);

// The region (0 .. N-1) of every cell of the built-in layout of size n, row-major.
std::vector<int> RegionMap(int n);

}  // namespace artgen
