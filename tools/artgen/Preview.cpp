/*
 * Renders sample frames of a theme for checking by eye. It paints one scene of background, grid,
 * labels and palette pieces, and keeps a copy of it as the empty board before any cell is filled.
 * It then fills the cells from a generated puzzle with a repeating mix of given pieces, placed
 * pieces, wrong pieces, pencil marks and blanks, and saves that as the play frame. Each overlay is
 * then stacked on a fresh copy: the paused overlay goes on the empty board, and the end-game and
 * timeout overlays go on the full scene.
 */
#include "Preview.h"

#include <QPainter>

#include <string>

#include "Artkit.h"
#include "engine/Sudokudll.h"

namespace artgen {

namespace {

// The text is read as a hex ARGB number; text that fails to parse gives 0, which is a fully
// transparent colour.
QColor FromArgb(const QString& text) { return QColor::fromRgba(text.toUInt(nullptr, 16)); }

void DrawLabel(QPainter& painter, const LabelPlace& place, const QString& text, const QString& colour,
               const QString& shadow) {
    const QFont font = Font("Liberation Sans", 20);
    painter.setFont(font);
    // Align 1 centres the text, 2 right-aligns it, and any other value left-aligns it; the text is
    // always centred vertically.
    const Qt::Alignment align = (place.align == 1   ? Qt::AlignHCenter
                                 : place.align == 2 ? Qt::AlignRight
                                                    : Qt::AlignLeft) |
                                Qt::AlignVCenter;
    // The shadow is drawn first, one pixel down and right, so the text drawn over it leaves only
    // its lower-right edge showing.
    painter.setPen(FromArgb(shadow));
    painter.drawText(QRect(place.x + 1, place.y + 1, place.w, place.h), static_cast<int>(align.toInt()), text);
    painter.setPen(FromArgb(colour));
    painter.drawText(QRect(place.x, place.y, place.w, place.h), static_cast<int>(align.toInt()), text);
}

}  // namespace

void WritePreview(const ThemeStyle& style, const ThemeLayout& layout, const QString& folder) {
    const int n = layout.size;
    const int p = layout.piece;
    // The loop below reads the result as two bytes per cell in row order: the digit, then a byte
    // that is non-zero for a given.
    const sudoku::ByteString answer = sudoku::DLLCreateSudoku(n, 3, 7);
    const QImage sheet = PiecesSheet(style, layout);
    const QImage pencil = style.PencilMarks(layout);

    QImage scene = Canvas(SceneWidth, SceneHeight);
    QPainter painter(&scene);
    PreparePainter(painter);
    painter.drawImage(0, 0, style.Background());
    painter.drawImage(layout.Grid().topLeft(), style.Grid(layout));
    const LabelColours colours = style.Labels();
    DrawLabel(painter, StatusPlace, "Play Kestrova!", colours.statusText, colours.statusShadow);
    DrawLabel(painter, TimerPlace, "Time: 00:12:34", colours.timerText, colours.timerShadow);
    DrawLabel(painter, IndicatorPlace, "Puzzle number: 2147483647 - Level: Very Hard", colours.indicatorText,
              colours.indicatorShadow);
    // The sheet is read with the look as the column and digit minus one as the row, each cell p
    // square; with p = 50, look 2 and digit 3 give the source rect (100, 100, 50, 50).
    const auto piece = [&](int look, int digit, QPoint at) {
        painter.drawImage(at, sheet, QRect(look * p, (digit - 1) * p, p, p));
    };
    // Every palette digit is drawn in look 2 except the last, which uses look 0.
    for (int d = 0; d < n; ++d) piece(d == n - 1 ? 0 : 2, d + 1, layout.palette[static_cast<std::size_t>(d)]);
    // The copy is taken before any cell is filled, so the paused frame shows the board without
    // pieces.
    const QImage board = scene.copy();

    // Only cells that are not givens advance the count. Every third gets a piece, and every ninth
    // of those uses look 1 with the digit shifted by one (9 on a 9-board becomes 1). A count of 1
    // mod 3 gets pencil marks, and 2 mod 3 is left blank.
    int filled = 0;
    for (int cell = 0; cell < n * n; ++cell) {
        // The cast to unsigned char keeps bytes above 127 from turning negative.
        const int digit = static_cast<unsigned char>(answer[static_cast<std::size_t>(2 * cell)]);
        const bool given = answer[static_cast<std::size_t>(2 * cell + 1)] != 0;
        const QPoint at(layout.posX + layout.Inset() + (cell % n) * layout.square,
                        layout.posY + layout.Inset() + (cell / n) * layout.square);
        if (given) {
            piece(0, digit, at);
        } else if (++filled % 3 == 0) {
            piece(filled % 9 == 0 ? 1 : 2, filled % 9 == 0 ? digit % n + 1 : digit, at);
        } else if (filled % 3 == 1) {
            // Digit d is marked unless (d + cell) is a multiple of 3, and the cell's own digit is
            // always marked; for cell 10, d = 2 is skipped unless the digit is 3.
            for (int d = 0; d < n; ++d)
                if ((d + cell) % 3 != 0 || d + 1 == digit) {
                    const QRect& mark = layout.pencil[static_cast<std::size_t>(d)];
                    // The same rectangle is taken from the pencil picture and placed at the same
                    // offset in the cell, so that picture must be laid out in piece coordinates.
                    painter.drawImage(at + mark.topLeft(), pencil, mark);
                }
        }
    }
    // Painting must end here because the scene is saved and copied below.
    painter.end();

    // For folder "out", key "wood" and n = 9 the stem is "out/wood-9x9-".
    const QString stem = folder + "/" + style.Key() + QString("-%1x%1-").arg(n);
    SavePng(scene, stem + "play.png");
    // The base is copied so that each overlay lands on an untouched image and the scene can serve
    // more than one call.
    const auto over = [&](const QImage& base, const QImage& overlay, const QString& name) {
        QImage frame = base.copy();
        QPainter p2(&frame);
        p2.drawImage(0, 0, overlay);
        p2.end();
        SavePng(frame, stem + name);
    };
    over(board, style.Paused(layout), "paused.png");
    over(scene, style.EndGame(layout), "endgame.png");
    over(scene, style.Timeout(layout), "timeout.png");
}

}  // namespace artgen
