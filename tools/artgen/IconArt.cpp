#include "IconArt.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "Artkit.h"
#include "StyleKit.h"
#include "ThemeStyle.h"

namespace artgen {

namespace {

// Positions on the icon as fractions of its side.
constexpr double BoardInset = 0.05;   // room for the board's shadow
constexpr double BoardRadius = 0.13;  // rounded corners of the board
constexpr double FrameWidth = 0.075;  // the oak rim around the maple surface

const QColor RegionLine(58, 32, 14);
const QColor CellLine(92, 58, 28, 150);
const QColor FrameEdge(40, 22, 10);

// The board: oak rim, maple surface, heavy lines between the three-by-three regions and,
// when `detailed`, thin lines between the cells of each region.
void Board(QPainter& painter, double side, bool detailed) {
    const QRectF outer(side * BoardInset, side * BoardInset * 0.6, side * (1 - 2 * BoardInset),
                       side * (1 - 2 * BoardInset));
    const QPainterPath rim = RoundedRect(outer, side * BoardRadius);
    SoftShadow(painter, rim, QPointF(0, side * 0.02), std::max(1, static_cast<int>(side * 0.02)), QColor(0, 0, 0, 150));
    painter.save();
    painter.setClipPath(rim);
    if (detailed) {
        painter.drawImage(outer.topLeft(), WoodTexture(static_cast<int>(outer.width()) + 1,
                                                       static_cast<int>(outer.height()) + 1, Oak, 910u));
    } else {
        painter.fillRect(outer, Oak.light.darker(115));
    }
    const double f = side * FrameWidth;
    const QRectF surface = outer.adjusted(f, f, -f, -f);
    const QPainterPath inner = RoundedRect(surface, side * BoardRadius * 0.45);
    if (detailed) {
        painter.save();
        painter.setClipPath(inner, Qt::IntersectClip);
        painter.drawImage(surface.topLeft(), WoodTexture(static_cast<int>(surface.width()) + 1,
                                                         static_cast<int>(surface.height()) + 1, Maple, 911u));
        painter.restore();
    } else {
        painter.fillPath(inner, Mix(Maple.dark, Maple.light, 0.35));
    }
    // Light on the rim's upper edge, shade on its lower one.
    QLinearGradient relief(outer.topLeft(), outer.bottomLeft());
    relief.setColorAt(0, QColor(255, 235, 200, 70));
    relief.setColorAt(0.5, QColor(255, 235, 200, 0));
    relief.setColorAt(1, QColor(0, 0, 0, 60));
    painter.fillRect(outer, relief);
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    if (detailed) {
        painter.setPen(QPen(CellLine, side / 110.0));
        for (int i = 1; i < 9; ++i) {
            if (i % 3 == 0) continue;
            const double x = surface.left() + surface.width() * i / 9;
            const double y = surface.top() + surface.height() * i / 9;
            painter.drawLine(QPointF(x, surface.top()), QPointF(x, surface.bottom()));
            painter.drawLine(QPointF(surface.left(), y), QPointF(surface.right(), y));
        }
    }
    QPen region(RegionLine, side * (detailed ? 0.022 : 0.05));
    region.setCapStyle(Qt::FlatCap);
    painter.setPen(region);
    for (int i = 1; i < 3; ++i) {
        const double x = surface.left() + surface.width() * i / 3;
        const double y = surface.top() + surface.height() * i / 3;
        painter.drawLine(QPointF(x, surface.top()), QPointF(x, surface.bottom()));
        painter.drawLine(QPointF(surface.left(), y), QPointF(surface.right(), y));
    }
    painter.setPen(QPen(FrameEdge, std::max(1.0, side * 0.008)));
    painter.drawPath(inner);
    painter.drawPath(rim);
}

// The region of the board at `column`, `row` (0 .. 2).
QRectF RegionRect(double side, int column, int row) {
    const double f = side * (BoardInset + FrameWidth);
    const double top = side * BoardInset * 0.6 + side * FrameWidth;
    const double span = (side * (1 - 2 * BoardInset) - 2 * side * FrameWidth) / 3;
    return QRectF(f + column * span, top + row * span, span, span);
}

// A flat piece for the small sizes: a rounded tile with an outline and, when `digit` is
// set, the digit in `ink`.
void FlatPiece(QPainter& painter, const QRectF& tile, const QColor& wood, const QColor& ink, int digit) {
    const QPainterPath shape = RoundedRect(tile, tile.width() * 0.16);
    painter.fillPath(shape, wood);
    painter.setPen(QPen(FrameEdge, tile.width() * 0.07));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    if (digit > 0) {
        const QFont font = Font("DejaVu Serif", 100, QFont::Bold);
        painter.fillPath(TextOfHeight(DigitText(digit), font, tile.height() * 0.62, tile.center()), ink);
    }
}

// Draws the icon on a canvas `side` pixels square.
void Draw(QPainter& painter, double side, bool detailed) {
    Board(painter, side, detailed);
    // The given: dark walnut in the top-left region, as if placed there.
    const QRectF given = RegionRect(side, 0, 0).adjusted(side * 0.025, side * 0.025, -side * 0.025, -side * 0.025);
    // The player's piece: pale boxwood, larger than a region, laid across the lower right.
    const double pieceSide = side * (detailed ? 0.5 : 0.52);
    const QPointF pieceCentre(side * 0.63, side * 0.62);
    const double turn = -9;
    if (detailed) {
        const auto style = MakeWoodStyle();
        const int givenSide = static_cast<int>(std::lround(given.width() * 1.12));
        painter.drawImage(given.center() - QPointF(givenSide / 2.0, givenSide / 2.0),
                          style->Piece(Look::Given, 5, givenSide));
        const int playerSide = static_cast<int>(std::lround(pieceSide));
        painter.save();
        painter.translate(pieceCentre);
        painter.rotate(turn);
        painter.drawImage(QPointF(-playerSide / 2.0, -playerSide / 2.0), style->Piece(Look::Player, 4, playerSide));
        painter.restore();
        return;
    }
    FlatPiece(painter, given, QColor(84, 50, 26), QColor(250, 236, 204), 0);
    painter.save();
    painter.translate(pieceCentre);
    painter.rotate(turn);
    const QRectF tile(-pieceSide / 2, -pieceSide / 2, pieceSide, pieceSide);
    SoftShadow(painter, RoundedRect(tile, pieceSide * 0.16), QPointF(0, side * 0.03),
               std::max(1, static_cast<int>(side * 0.03)), QColor(0, 0, 0, 160));
    FlatPiece(painter, tile, QColor(246, 230, 192), QColor(24, 56, 128), 4);
    painter.restore();
}

}  // namespace

QImage ProgramIcon(int size) {
    const bool detailed = size >= 48;
    // Drawn larger and scaled down for clean edges; the small drawing at four times its size.
    const int scale = detailed ? std::max(2, 512 / size) : 4;
    QImage large = Canvas(size * scale, size * scale);
    {
        QPainter painter(&large);
        PreparePainter(painter);
        Draw(painter, size * scale, detailed);
    }
    return large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::vector<QString> WriteIcons(const QString& dataFolder) {
    std::vector<QString> written;
    for (const int size : IconSizes) {
        const QString path = QString("Icons/kestrova-%1.png").arg(size);
        SavePng(ProgramIcon(size), dataFolder + "/" + path);
        written.push_back(path);
    }
    return written;
}

}  // namespace artgen
