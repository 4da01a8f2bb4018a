// The night look: a starry sky, a board of dark glass with glowing region lines, a glass
// panel, and tiles of night blue (white givens, amber pieces of the player, red wrong ones).
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Artkit.h"
#include "StyleKit.h"
#include "ThemeStyle.h"

namespace artgen {

namespace {

// Edge and glow colour of the panel, the board, the label band and the pause plate.
const QColor Cyan(120, 205, 255);
// Colour of the player's piece edges and of the end-game band's edge.
const QColor Amber(255, 196, 92);

// A plate of dark glass with a thin glowing edge.
void GlassPlate(QPainter& painter, const QRectF& rect, double radius, const QColor& edge, int fill = 200) {
    // The glow comes first so the glass covers its inner part and only the halo outside the plate
    // shows.
    const QPainterPath shape = RoundedRect(rect, radius);
    Glow(painter, shape, 6, WithAlpha(edge, 60));
    QLinearGradient glass(rect.topLeft(), rect.bottomLeft());
    // fill is the glass alpha at both gradient ends; callers here pass 150 to 235, the lower the
    // more sky shows through.
    glass.setColorAt(0, QColor(28, 38, 74, fill));
    glass.setColorAt(1, QColor(10, 14, 34, fill));
    painter.fillPath(shape, glass);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(WithAlpha(edge, 200), 1.5));
    // Inset by half the 1.5 pen width so the bright edge stays inside the plate's outline.
    painter.drawPath(RoundedRect(rect.adjusted(0.75, 0.75, -0.75, -0.75), radius));
    painter.setPen(QPen(QColor(255, 255, 255, 40), 1));
    // A faint highlight 3 pixels in; its corner radius shrinks by the same 3 and never below 1.
    painter.drawPath(RoundedRect(rect.adjusted(3, 3, -3, -3), std::max(1.0, radius - 3)));
}

// Text with a soft glow of its own colour.
void GlowingText(QPainter& painter, const QPainterPath& text, const QColor& ink, const QColor& glow, int radius = 4) {
    // The glow goes under the fill so the sharp shape sits on its own halo.
    Glow(painter, text, radius, glow);
    painter.fillPath(text, ink);
}

// A glass plate centred on `centre` with an icon (painted by `icon` into its box) and a word.
template <typename Icon>
void WordPlate(QPainter& painter, QPointF centre, const QString& word, const QColor& ink, const QColor& edge,
               double iconWidth, Icon icon) {
    // Only the width of this path is used; the word is laid out again below with CentredText.
    const QFont font = Font("DejaVu Sans", 38, QFont::Bold);
    QPainterPath text;
    text.addText(0, 0, font, word);
    const double gap = 16;
    // Padding 30, icon, gap 16, text, padding 30: a 34-wide icon gives 110 plus the text width.
    const double width = 30 + iconWidth + gap + text.boundingRect().width() + 30;
    // 88 high with a corner radius of 44, half the height, so both ends of the plate are full
    // semicircles.
    const QRectF plate(centre.x() - width / 2, centre.y() - 44, width, 88);
    GlassPlate(painter, plate, 44, edge, 235);
    // The icon box is inset 16 at top and bottom, so 56 high, and ends where the gap before the
    // word begins.
    const QRectF iconBox(plate.left() + 30, plate.top() + 16, iconWidth, plate.height() - 32);
    icon(iconBox);
    // The word's ink centre sits half its width past the gap, so the word starts right after the
    // gap whatever its length.
    GlowingText(
        painter,
        CentredText(word, font, QPointF(iconBox.right() + gap + text.boundingRect().width() / 2, plate.center().y())),
        ink, WithAlpha(ink, 150));
}

// Holds no fields; every override draws one picture on its own canvas, so the calls can come in
// any order.
class NightStyle final : public ThemeStyle {
public:
    QString Key() const override { return "night"; }
    QString Name() const override { return "Night"; }

    QImage Background() const override {
        // The sky gets a fixed seed so the background is identical on every run.
        QImage image = NightSky(SceneWidth, SceneHeight, 2024u);
        QPainter painter(&image);
        PreparePainter(painter);
        // The band for the Status and Indicator labels.
        QLinearGradient band(0, LabelBand.top(), 0, LabelBand.bottom());
        band.setColorAt(0, QColor(0, 0, 10, 90));
        band.setColorAt(1, QColor(0, 0, 10, 170));
        painter.fillRect(LabelBand, band);
        painter.fillRect(QRect(0, LabelBand.top(), SceneWidth, 1), WithAlpha(Cyan, 70));

        // The glass panel with the name, the palette's place and the timer plate.
        const QRectF panel = PanelRect;
        GlassPlate(painter, panel, 14, Cyan, 150);
        const QFont font = Font("DejaVu Serif", 34, QFont::Bold, true);
        // The name's ink is centred 48 below the panel's top; the silver gradient spans 30 to 66
        // below it to cover the letters.
        const QPainterPath name = CentredText("Kestrova", font, QPointF(panel.center().x(), panel.top() + 48));
        QLinearGradient silver(0, panel.top() + 30, 0, panel.top() + 66);
        silver.setColorAt(0, QColor(255, 255, 255));
        silver.setColorAt(1, QColor(150, 210, 255));
        // Glow before fill, as in GlowingText, but filled with the gradient rather than a flat
        // colour.
        Glow(painter, name, 6, WithAlpha(Cyan, 150));
        painter.fillPath(name, silver);
        painter.setPen(QPen(WithAlpha(Cyan, 150), 1.2));
        // A rule across the panel 40 in from each side, with a star centred on it at the same
        // height.
        painter.drawLine(QPointF(panel.left() + 40, panel.top() + 80), QPointF(panel.right() - 40, panel.top() + 80));
        const QPainterPath star = Star(QPointF(panel.center().x(), panel.top() + 80), 6, 0.4);
        Glow(painter, star, 3, WithAlpha(Cyan, 200));
        painter.fillPath(star, QColor(230, 248, 255));
        // The timer's plate is painted more opaque than the panel, 230 against 150.
        GlassPlate(painter, TimerPlate, 20, Cyan, 230);
        return image;
    }

    QImage Grid(const ThemeLayout& layout) const override {
        const QRect grid = layout.Grid();
        // The canvas covers the whole grid area; frame and board rectangles are given in the
        // grid's own coordinates.
        QImage image = Canvas(grid.width(), grid.height());
        QPainter painter(&image);
        PreparePainter(painter);
        const QRectF frame = layout.FrameInGrid();
        const QRectF board = layout.BoardInGrid();
        const QPainterPath outer = RoundedRect(frame, 10);

        // Glow, glass fill, cyan edge and inner highlight in the same order as GlassPlate, but
        // with a diagonal gradient and a 4-pixel inset.
        Glow(painter, outer, 8, WithAlpha(Cyan, 80));
        QLinearGradient glass(frame.topLeft(), frame.bottomRight());
        glass.setColorAt(0, QColor(30, 42, 84, 245));
        glass.setColorAt(1, QColor(12, 16, 40, 245));
        painter.fillPath(outer, glass);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(WithAlpha(Cyan, 190), 1.5));
        painter.drawPath(RoundedRect(frame.adjusted(0.75, 0.75, -0.75, -0.75), 10));
        painter.setPen(QPen(QColor(255, 255, 255, 35), 1));
        painter.drawPath(RoundedRect(frame.adjusted(4, 4, -4, -4), 7));

        // The squares: dark glass, neighbouring regions told apart by a faint tint.
        const int n = layout.size;
        // region maps each cell to its region and colour maps each region to a colour index, taken
        // modulo 4 into the tints.
        const std::vector<int> region = RegionMap(n);
        const std::vector<int> colour = RegionColours(n);
        const QColor tints[] = {QColor(10, 14, 32, 235), QColor(26, 36, 72, 235), QColor(36, 28, 70, 235),
                                QColor(18, 44, 66, 235)};
        for (int cell = 0; cell < n * n; ++cell) {
            const int c = colour[static_cast<std::size_t>(region[static_cast<std::size_t>(cell)])];
            // Cells run row by row: with n = 9, cell 10 is column 1, row 1, one square right of
            // and one below the board's corner.
            const QRectF square(board.left() + (cell % n) * layout.square, board.top() + (cell / n) * layout.square,
                                layout.square, layout.square);
            painter.fillRect(square, tints[c % 4]);
        }
        // Region line width follows the square size: a square of 54 gives 3.
        const double width = std::round(layout.square / 18.0);
        // Glow under the region lines, then the lines themselves.
        QImage lines = Canvas(grid.width(), grid.height());
        {
            QPainter p(&lines);
            PreparePainter(p);
            // On this layer the thin lines get a transparent pen, so only the region lines, 2
            // wider than the sharp ones, feed the glow.
            DrawBoardLines(p, layout, board.topLeft(), QPen(Qt::transparent, 1), QPen(Cyan, width + 2));
        }
        // The blurred layer goes down first and the sharp lines are drawn over it in the same
        // places.
        painter.drawImage(0, 0, Blurred(lines, 5));
        DrawBoardLines(painter, layout, board.topLeft(),
                       QPen(QColor(120, 150, 220, 110), std::max(1.0, layout.square / 50.0)),
                       QPen(QColor(150, 220, 255, 235), width));
        return image;
    }

    QImage Piece(Look look, int digit, int side) const override {
        QImage image = Canvas(side, side);
        QPainter painter(&image);
        PreparePainter(painter);
        // Margin of 5% of the side but at least 2: side 60 gives 3, a 54-pixel tile and a corner
        // radius of 10.8.
        const double m = std::max(2.0, side * 0.05);
        const QRectF tile(m, m, side - 2 * m, side - 2 * m);
        const double radius = side * 0.18;
        const QPainterPath shape = RoundedRect(tile, radius);

        QColor top, bottom, edge, ink, glow;
        // Each look sets the gradient's top and bottom, the edge, the digit's ink and its glow.
        switch (look) {
            case Look::Given:
                top = QColor(70, 90, 150);
                bottom = QColor(34, 44, 90);
                edge = QColor(170, 200, 255, 170);
                ink = QColor(244, 248, 255);
                glow = QColor(200, 220, 255, 90);
                break;
            case Look::Wrong:
                top = QColor(140, 30, 52);
                bottom = QColor(80, 12, 30);
                edge = QColor(255, 110, 130, 230);
                ink = QColor(255, 190, 196);
                glow = QColor(255, 80, 100, 150);
                break;
            case Look::Player:
                top = QColor(30, 38, 70);
                bottom = QColor(14, 18, 40);
                edge = WithAlpha(Amber, 220);
                ink = QColor(255, 206, 110);
                glow = QColor(255, 170, 60, 170);
                break;
            case Look::Spare:
                top = QColor(24, 96, 96);
                bottom = QColor(10, 54, 60);
                edge = QColor(140, 255, 220, 200);
                ink = QColor(170, 255, 230);
                glow = QColor(100, 255, 210, 140);
                break;
        }
        // The shadow falls 0.4 margins down and is blurred by 0.6 margins, truncated and at least
        // 1.
        SoftShadow(painter, shape, QPointF(0, m * 0.4), static_cast<int>(std::max(1.0, m * 0.6)), QColor(0, 0, 0, 170));
        QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
        fill.setColorAt(0, top);
        fill.setColorAt(1, bottom);
        painter.fillPath(shape, fill);
        // Glassy shine over the upper half.
        painter.save();
        painter.setClipPath(shape);
        QLinearGradient shine(tile.topLeft(), QPointF(tile.left(), tile.center().y()));
        shine.setColorAt(0, QColor(255, 255, 255, 60));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        // The shine rectangle stops at the tile's middle; the clip keeps it inside the tile's
        // rounded corners.
        painter.fillPath(RoundedRect(tile.adjusted(2, 2, -2, -tile.height() / 2), radius * 0.8), shine);
        painter.restore();
        painter.setBrush(Qt::NoBrush);
        // Edge pen at least 1.2 wide, otherwise side / 36: side 72 gives 2.
        painter.setPen(QPen(edge, std::max(1.2, side / 36.0)));
        painter.drawPath(RoundedRect(tile.adjusted(0.8, 0.8, -0.8, -0.8), radius));

        const QFont font = Font("DejaVu Sans", 100, QFont::Bold);
        // The digit's ink is 54% of the side whatever the font's size of 100, because TextOfHeight
        // rescales the outline.
        const QPainterPath glyph = TextOfHeight(DigitText(digit), font, side * 0.54, tile.center());
        // The glow grows with the piece: side 60 gives 3, and small pieces keep at least 2.
        GlowingText(painter, glyph, ink, glow, std::max(2, side / 20));
        return image;
    }

    QImage PencilMarks(const ThemeLayout& layout) const override {
        // Hands the factor 0.64 and a pale blue ink to PencilDigits.
        return PencilDigits(layout, 0.64, QColor(176, 208, 255, 235));
    }

    QImage Paused(const ThemeLayout& layout) const override {
        // A scene-sized transparent overlay; only the dimmed frame, a dark glow over the panel
        // area and the word plate are painted on it.
        QImage image = Canvas(SceneWidth, SceneHeight);
        QPainter painter(&image);
        PreparePainter(painter);
        // The frame is the grid inset by the margin on every side.
        const QRect frame = layout.Grid().adjusted(layout.margin, layout.margin, -layout.margin, -layout.margin);
        painter.fillPath(RoundedRect(frame, 10), QColor(4, 6, 20, 225));
        // A dark glow over the panel area from y 100 and 350 high, darkening that part of the
        // panel as well.
        Glow(painter, RoundedRect(QRectF(PanelRect.left() + 12, 100, PanelRect.width() - 24, 350), 10), 6,
             QColor(4, 6, 20, 210));
        const QColor ink(220, 236, 255);
        WordPlate(painter, frame.center(), "Paused", ink, Cyan, 34, [&](const QRectF& box) {
            // A crescent moon.
            const QPointF c = box.center();
            QPainterPath disc;
            // A disc of radius 17 minus one of radius 15 moved 8 right and 6 up leaves a crescent
            // lit on its lower left.
            disc.addEllipse(c, 17, 17);
            QPainterPath bite;
            bite.addEllipse(c + QPointF(8, -6), 15, 15);
            GlowingText(painter, disc.subtracted(bite), QColor(255, 240, 200), QColor(255, 230, 170, 160));
        });
        return image;
    }

    QImage EndGame(const ThemeLayout& layout) const override {
        QImage image = Canvas(SceneWidth, SceneHeight);
        QPainter painter(&image);
        PreparePainter(painter);
        const QRect board = layout.Board();
        const QPointF centre = board.center();
        // Rays of light from the middle of the board.
        QImage rays = Canvas(SceneWidth, SceneHeight);
        {
            QPainter p(&rays);
            PreparePainter(p);
            // Rays are clipped to the grid so none reach past it.
            p.setClipRect(layout.Grid());
            const double reach = board.width();
            // 24 wedges, one every pi / 12 (15 degrees), each 0.12 radians wide and as long as the
            // board is wide.
            for (int i = 0; i < 24; ++i) {
                const double a = i * std::numbers::pi / 12;
                QPainterPath ray;
                ray.moveTo(centre);
                ray.lineTo(centre + QPointF(std::cos(a - 0.06) * reach, std::sin(a - 0.06) * reach));
                ray.lineTo(centre + QPointF(std::cos(a + 0.06) * reach, std::sin(a + 0.06) * reach));
                ray.closeSubpath();
                // Each wedge fades from alpha 70 at the board's centre to nothing at its full
                // length.
                QRadialGradient fade(centre, reach);
                fade.setColorAt(0, QColor(255, 230, 160, 70));
                fade.setColorAt(1, QColor(255, 230, 160, 0));
                p.fillPath(ray, fade);
            }
        }
        // A light blur softens the wedges' hard edges before they go under the band.
        painter.drawImage(0, 0, Blurred(rays, 3));

        const double h = 96;
        // The band is 96 high, centred on the board's middle, and 10 in from each side of the
        // grid.
        const QRectF band(layout.Grid().left() + 10, centre.y() - h / 2, layout.Grid().width() - 20, h);
        GlassPlate(painter, band, 20, Amber, 225);
        const QFont font = Font("DejaVu Serif", 50, QFont::Bold, true);
        const QPainterPath words = CentredText("Well done!", font, band.center());
        QLinearGradient gold(0, band.top() + 20, 0, band.bottom() - 20);
        gold.setColorAt(0, QColor(255, 250, 220));
        gold.setColorAt(1, QColor(255, 190, 80));
        Glow(painter, words, 8, QColor(255, 190, 80, 190));
        painter.fillPath(words, gold);

        // Fixed seed: the 16 stars land in the same places on every run, as long as the calls to
        // Uniform keep their order.
        Rng rng(777);
        for (int i = 0; i < 16; ++i) {
            const double x = board.left() + 16 + rng.Uniform() * (board.width() - 32);
            // Even stars go above the band and odd ones below, each up to 0.32 of the board's
            // height beyond the band's edge.
            const bool above = i % 2 == 0;
            const double y = above ? centre.y() - h / 2 - 16 - rng.Uniform() * board.height() * 0.32
                                   : centre.y() + h / 2 + 22 + rng.Uniform() * board.height() * 0.32;
            // The second argument falls in [5, 13); the last takes a fresh uniform value for every
            // star.
            const QPainterPath star = Star(QPointF(x, y), 5 + rng.Uniform() * 8, 0.42, rng.Uniform());
            GlowingText(painter, star, QColor(255, 244, 200), QColor(255, 210, 120, 200));
        }
        return image;
    }

    QImage Timeout(const ThemeLayout& layout) const override {
        QImage image = Canvas(SceneWidth, SceneHeight);
        QPainter painter(&image);
        PreparePainter(painter);
        const QRect frame = layout.Grid().adjusted(layout.margin, layout.margin, -layout.margin, -layout.margin);
        // A translucent red wash over the frame, alpha 150 against the pause's 225, so the board
        // still shows through.
        painter.fillPath(RoundedRect(frame, 10), QColor(36, 0, 12, 150));
        const QColor red(255, 120, 136);
        WordPlate(painter, frame.center(), "Time's up!", QColor(255, 196, 204), red, 40, [&](const QRectF& box) {
            // A clock face at twelve.
            const QPointF c = box.center();
            QPainterPath face;
            // The glow comes from a disc of radius 19, a little beyond the ring of radius 17 drawn
            // over it.
            face.addEllipse(c, 19, 19);
            Glow(painter, face, 5, WithAlpha(red, 160));
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(255, 200, 208), 3));
            painter.drawEllipse(c, 17, 17);
            painter.setPen(QPen(QColor(255, 200, 208), 3, Qt::SolidLine, Qt::RoundCap));
            // Both hands point straight up, 11 and about 8 long, the shorter one 0.5 to the right.
            painter.drawLine(c, c + QPointF(0, -11));
            painter.drawLine(c, c + QPointF(0.5, -8));
            for (int i = 0; i < 12; ++i) {
                const double a = i * std::numbers::pi / 6;
                painter.setPen(QPen(QColor(255, 200, 208, 160), 1.5));
                // Ticks every 30 degrees from radius 12 to 15; sin for x and -cos for y put i = 0
                // at twelve and run clockwise.
                painter.drawLine(c + QPointF(std::sin(a) * 12, -std::cos(a) * 12),
                                 c + QPointF(std::sin(a) * 15, -std::cos(a) * 15));
            }
        });
        return image;
    }

    LabelColours Labels() const override {
        // Six colour strings for the labels, in the order LabelColours' fields take them.
        return {"FFE4ECFF", "C0000000", "FFA8E8FF", "C0000000", "FFAFC2E8", "C0000000"};
    }
};

}  // namespace

// Returns a new instance owned by the caller through the unique_ptr.
std::unique_ptr<ThemeStyle> MakeNightStyle() { return std::make_unique<NightStyle>(); }

}  // namespace artgen
