// One family of icons: dark slate outlines, light fills and one accent colour each, drawn
// four times larger and scaled down for clean edges.
#include "ToolbarArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Artkit.h"
#include "StyleKit.h"

namespace artgen {

namespace {

// The colours shared by the icons; Outline is also the default colour of Line.
const QColor Outline(44, 54, 70);
const QColor Paper(250, 250, 246);
const QColor Blue(52, 120, 214);
const QColor Green(52, 164, 84);
const QColor Red(214, 54, 48);
const QColor Gold(244, 186, 48);

// Round caps and joins give soft stroke ends. Widths are in the 32-unit icon space, so the default
// 1.6 is 6.4 pixels on the four-times canvas before scaling down.
QPen Line(double width = 1.6, const QColor& colour = Outline) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A sheet of paper with a folded corner and a small grid on it.
void Sheet(QPainter& p, const QRectF& r, bool grid = true) {
    // The fold is 28% of the width: the outline runs across the top, cuts the top-right corner
    // diagonally, then closes round the bottom. For a width of 19 the fold is 5.32.
    QPainterPath sheet;
    const double fold = r.width() * 0.28;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    p.setPen(Line());
    p.setBrush(Paper);
    p.drawPath(sheet);
    // The grey triangle is drawn after the sheet, so the fold lies on top of the paper and keeps
    // its outline.
    p.setBrush(QColor(214, 220, 228));
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.drawPath(corner);
    if (!grid) return;
    // The small grid is inset 18% of the width at each side, 30% of the height at the top and 14%
    // at the bottom, leaving room under the fold. It is split into thirds.
    const QRectF g = r.adjusted(r.width() * 0.18, r.height() * 0.3, -r.width() * 0.18, -r.height() * 0.14);
    p.setBrush(Qt::NoBrush);
    p.setPen(Line(1.0, QColor(96, 110, 130)));
    p.drawRect(g);
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(g.left() + g.width() * i / 3, g.top()), QPointF(g.left() + g.width() * i / 3, g.bottom()));
        p.drawLine(QPointF(g.left(), g.top() + g.height() * i / 3), QPointF(g.right(), g.top() + g.height() * i / 3));
    }
}

// A 3 x 3 grid of cells with one cell filled.
void MiniGrid(QPainter& p, const QRectF& r, int marked, const QColor& mark) {
    // `marked` counts cells 0 .. 8 row by row: the column is marked % 3 and the row is marked / 3,
    // so 4 is the centre and 8 is the bottom right. The cell side comes from the width alone, so
    // `r` is expected to be square.
    p.setPen(Line(1.4));
    p.setBrush(Paper);
    p.drawRoundedRect(r, 2, 2);
    const double c = r.width() / 3;
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    // The filled cell is inset by 1 on every side, so the grid lines drawn next stay visible
    // around it.
    p.drawRect(QRectF(r.left() + (marked % 3) * c + 1, r.top() + (marked / 3) * c + 1, c - 2, c - 2));
    p.setPen(Line(1.0, QColor(96, 110, 130)));
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(r.left() + c * i, r.top()), QPointF(r.left() + c * i, r.bottom()));
        p.drawLine(QPointF(r.left(), r.top() + c * i), QPointF(r.right(), r.top() + c * i));
    }
    // The border is stroked again last, so the fill and the inner lines do not cover the rounded
    // edge.
    p.setPen(Line(1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 2, 2);
}

void Sparkle(QPainter& p, QPointF centre, double r) {
    p.setPen(Line(1.0, QColor(150, 96, 10)));
    p.setBrush(Gold);
    p.drawPath(Star(centre, r, 0.45));
}

// A printer with its paper coming out at the top.
void Printer(QPainter& p, int sheets) {
    // The sheets are drawn from the back: sheet i sits i * 3 to the right and i * 2.5 lower, and
    // sheet 0 is painted last so it ends up on top. The body is drawn after the sheets and hides
    // their lower parts.
    for (int i = sheets - 1; i >= 0; --i) Sheet(p, QRectF(9 + i * 3, 2 + i * 2.5, 14, 15), true);
    QLinearGradient body(0, 13, 0, 27);
    body.setColorAt(0, QColor(206, 212, 222));
    body.setColorAt(1, QColor(150, 158, 172));
    p.setPen(Line());
    p.setBrush(body);
    p.drawRoundedRect(QRectF(3, 13, 26, 12), 2.5, 2.5);
    p.setBrush(QColor(70, 80, 96));
    p.drawRect(QRectF(8, 21, 16, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    p.drawEllipse(QPointF(25, 17), 1.4, 1.4);
    p.setPen(Line());
    p.setBrush(Paper);
    // The output paper is drawn last, over the body's lower edge, so it looks like it comes out of
    // the slot.
    p.drawRect(QRectF(9, 24, 14, 6));
}

// All coordinates are in a 32 x 32 box, because the caller scales the painter. An index outside 0
// .. 11 throws std::invalid_argument.
void Draw(QPainter& p, int index) {
    switch (index) {
        case 0:  // New Puzzle: a fresh sheet with a sparkle.
            Sheet(p, QRectF(5, 3, 19, 25));
            Sparkle(p, QPointF(24, 8), 7);
            break;
        case 1: {  // Restart: an arrow going round.
            QPainterPath arc;
            // The arc starts at 120 degrees and sweeps 280 degrees counter-clockwise (Qt's
            // positive direction), leaving an 80-degree gap. The path is stroked twice, 6 wide in
            // the outline colour and then 3.6 wide in blue, so the blue stroke has dark edges.
            arc.arcMoveTo(QRectF(6, 6, 20, 20), 120);
            arc.arcTo(QRectF(6, 6, 20, 20), 120, 280);
            p.setBrush(Qt::NoBrush);
            p.setPen(Line(6, Outline));
            p.drawPath(arc);
            p.setPen(Line(3.6, Blue));
            p.drawPath(arc);
            // This is the arc's start point on the circle of radius 10 round (16, 16). The y term
            // is subtracted because screen y grows downward: cos 120° = -0.5 gives x = 11 and sin
            // 120° ≈ 0.866 gives y ≈ 7.34. The arrowhead is built around that point.
            const QPointF tip(16 + 10 * std::cos(120 * std::numbers::pi / 180),
                              16 - 10 * std::sin(120 * std::numbers::pi / 180));
            QPainterPath head;
            head.moveTo(tip + QPointF(-7, -3));
            head.lineTo(tip + QPointF(4, -6));
            head.lineTo(tip + QPointF(1, 5));
            head.closeSubpath();
            p.setPen(Line(1.4));
            p.setBrush(Blue);
            p.drawPath(head);
            break;
        }
        case 2:  // Pause: two bars.
            p.setPen(Line(1.6));
            p.setBrush(Blue);
            p.drawRoundedRect(QRectF(8, 6, 6, 20), 1.8, 1.8);
            p.drawRoundedRect(QRectF(18, 6, 6, 20), 1.8, 1.8);
            break;
        case 3: {  // Show Solution: an eye.
            QPainterPath eye;
            // Two quadratic curves between the corners (2.5, 16) and (29.5, 16), one bulging up
            // and one down, make the almond shape.
            eye.moveTo(2.5, 16);
            eye.quadTo(16, 2, 29.5, 16);
            eye.quadTo(16, 30, 2.5, 16);
            p.setPen(Line(1.6));
            p.setBrush(Paper);
            p.drawPath(eye);
            p.setBrush(Blue);
            p.drawEllipse(QPointF(16, 16), 6, 6);
            p.setPen(Qt::NoPen);
            p.setBrush(Outline);
            p.drawEllipse(QPointF(16, 16), 2.6, 2.6);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(14, 14), 1.3, 1.3);
            break;
        }
        case 4: {  // Solve Desired Cell: a grid, one cell lit, and the pointer on it.
            MiniGrid(p, QRectF(3, 3, 22, 22), 4, QColor(120, 210, 130));
            QPainterPath arrow;
            // A pointer outline that starts with its tip on the centre cell and is filled white,
            // so it stands out against the green cell.
            arrow.moveTo(15, 14);
            arrow.lineTo(15, 29);
            arrow.lineTo(19, 25);
            arrow.lineTo(22, 31);
            arrow.lineTo(25, 29.5);
            arrow.lineTo(22, 23.5);
            arrow.lineTo(27.5, 23.5);
            arrow.closeSubpath();
            p.setPen(Line(1.3));
            p.setBrush(Qt::white);
            p.drawPath(arrow);
            break;
        }
        case 5: {  // Solve Random Cell: a die.
            QLinearGradient face(0, 4, 0, 28);
            face.setColorAt(0, Qt::white);
            face.setColorAt(1, QColor(214, 220, 230));
            p.setPen(Line(1.6));
            p.setBrush(face);
            p.drawRoundedRect(QRectF(4, 4, 24, 24), 5, 5);
            p.setPen(Qt::NoPen);
            p.setBrush(Red);
            // Five pips: the four corners and the centre, as on the five face of a die.
            for (const QPointF& pip :
                 {QPointF(10, 10), QPointF(22, 10), QPointF(16, 16), QPointF(10, 22), QPointF(22, 22)})
                p.drawEllipse(pip, 2.4, 2.4);
            break;
        }
        case 6:  // Show Progress: rising bars.
            p.setPen(Line(1.4));
            p.setBrush(QColor(150, 214, 160));
            p.drawRoundedRect(QRectF(4, 18, 6, 10), 1, 1);
            p.setBrush(QColor(96, 190, 116));
            p.drawRoundedRect(QRectF(13, 12, 6, 16), 1, 1);
            p.setBrush(Green);
            p.drawRoundedRect(QRectF(22, 5, 6, 23), 1, 1);
            p.setPen(Line(1.6));
            p.drawLine(QPointF(2, 29), QPointF(30, 29));
            break;
        case 7: {  // Show Errors: a cell with a red cross.
            MiniGrid(p, QRectF(3, 3, 20, 20), 8, QColor(250, 200, 196));
            p.setPen(Line(1.4));
            p.setBrush(Red);
            p.drawEllipse(QPointF(22, 22), 8.5, 8.5);
            p.setPen(Line(2.6, Qt::white));
            p.drawLine(QPointF(18.6, 18.6), QPointF(25.4, 25.4));
            p.drawLine(QPointF(25.4, 18.6), QPointF(18.6, 25.4));
            break;
        }
        case 8: {  // Auto Pencil: a pencil writing by itself.
            // The pencil is built upright round the origin and then turned 45 degrees about the
            // icon's centre. restore() comes before Sparkle, so the sparkle is not rotated.
            p.save();
            p.translate(16, 16);
            p.rotate(45);
            p.setPen(Line(1.4));
            p.setBrush(QColor(240, 150, 160));
            p.drawRoundedRect(QRectF(-4, -15, 8, 5), 1.5, 1.5);
            p.setBrush(QColor(190, 196, 206));
            p.drawRect(QRectF(-4, -11, 8, 3));
            p.setBrush(Gold);
            p.drawRect(QRectF(-4, -8, 8, 15));
            QPainterPath tip;
            tip.moveTo(-4, 7);
            tip.lineTo(4, 7);
            tip.lineTo(0, 14);
            tip.closeSubpath();
            p.setBrush(QColor(236, 200, 150));
            p.drawPath(tip);
            p.setPen(Qt::NoPen);
            p.setBrush(Outline);
            p.drawEllipse(QPointF(0, 12.6), 1.3, 1.3);
            p.restore();
            Sparkle(p, QPointF(8, 8), 6);
            break;
        }
        case 9:  // Print this Sudoku: a printer with one sheet.
            Printer(p, 1);
            break;
        case 10:  // Print a page of Sudokus: a printer with a stack of sheets.
            Printer(p, 3);
            break;
        case 11: {  // Help: a question mark in a blue disc.
            p.setPen(Line(1.6));
            p.setBrush(Blue);
            p.drawEllipse(QPointF(16, 16), 13, 13);
            const QFont font = Font("DejaVu Sans", 100, QFont::Bold);
            p.fillPath(TextOfHeight("?", font, 16, QPointF(16, 16.5)), Qt::white);
            break;
        }
        default: throw std::invalid_argument("no toolbar image " + std::to_string(index));
    }
}

}  // namespace

QImage ToolbarImage(int index) {
    // Draws at four times the size and shrinks smoothly afterwards for cleaner edges. At pixel
    // scale 2, the 128 x 128 drawing becomes 64 x 64.
    constexpr int scale = 4;
    QImage large = Canvas(32 * scale, 32 * scale);
    {
        // The painter lives in its own block so painting ends before `large` is scaled.
        QPainter painter(&large);
        PreparePainter(painter);
        painter.scale(scale, scale);
        Draw(painter, index);
    }
    return large.scaled(32 * PixelScale(), 32 * PixelScale(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Writes the icons in index order through ScaledName, for example "Toolbar/0.png" at scale 1. An
// exception from any image stops the loop and leaves the earlier files in place.
std::vector<QString> WriteToolbar(const QString& dataFolder) {
    std::vector<QString> written;
    for (int index = 0; index < ToolbarImageCount; ++index) {
        const QString path = ScaledName(QString("Toolbar/%1.png").arg(index));
        SavePng(ToolbarImage(index), dataFolder + "/" + path);
        written.push_back(path);
    }
    return written;
}

}  // namespace artgen
