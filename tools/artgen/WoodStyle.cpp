// The wood look: a walnut table, a maple board in an oak frame, a green baize panel and
// wooden tiles (dark walnut givens, pale boxwood pieces of the player, red-stained wrong ones).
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

// Wraps a rectangle as a path, for SoftShadow and fillPath, which take paths.
QPainterPath RectPath(const QRectF& rect) {
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// A rounded plate of polished brass with a bevelled edge.
void BrassPlate(QPainter& painter, const QRectF& rect, double radius) {
    // The shadow is painted first so the plate covers most of it. The gradient changes sharply
    // between 0.45 and 0.55, which makes a horizontal highlight across the metal.
    SoftShadow(painter, RoundedRect(rect, radius), QPointF(0, 3), 5, QColor(0, 0, 0, 150));
    QLinearGradient metal(rect.topLeft(), rect.bottomLeft());
    metal.setColorAt(0.0, QColor(246, 220, 140));
    metal.setColorAt(0.45, QColor(206, 164, 80));
    metal.setColorAt(0.55, QColor(190, 146, 64));
    metal.setColorAt(1.0, QColor(150, 108, 40));
    painter.fillPath(RoundedRect(rect, radius), metal);
    painter.setPen(QPen(QColor(96, 64, 20), 1.5));
    painter.setBrush(Qt::NoBrush);
    // Inset by half the 1.5 pen width, so the dark rim stays inside the plate.
    painter.drawPath(RoundedRect(rect.adjusted(0.75, 0.75, -0.75, -0.75), radius));
    painter.setPen(QPen(QColor(255, 240, 190, 150), 1.2));
    painter.drawPath(RoundedRect(rect.adjusted(3, 3, -3, -3), std::max(1.0, radius - 3)));
    // Two screws.
    for (double x : {rect.left() + 10, rect.right() - 10}) {
        // Each screw sits 10 pixels in from one end, on the plate's vertical centre, with a
        // diagonal slot.
        const QPointF centre(x, rect.center().y());
        QRadialGradient head(centre - QPointF(1, 1), 4);
        head.setColorAt(0, QColor(250, 230, 170));
        head.setColorAt(1, QColor(120, 84, 30));
        painter.setPen(QPen(QColor(80, 54, 18), 0.8));
        painter.setBrush(head);
        painter.drawEllipse(centre, 3.5, 3.5);
        painter.setPen(QPen(QColor(70, 46, 14), 1));
        painter.drawLine(centre + QPointF(-2.2, 1.2), centre + QPointF(2.2, -1.2));
    }
}

// Engraved text: dark letters with a light lower edge.
void EngravedText(QPainter& painter, const QPainterPath& text, const QColor& ink, const QColor& light) {
    // The light copy is 1.2 lower and is painted first, so the ink covers all of it except a thin
    // lower edge.
    painter.fillPath(text.translated(0, 1.2), light);
    painter.fillPath(text, ink);
}

// A brass plate centred on `centre` with an icon (painted by `icon` into its box) and a word.
template <typename Icon>
void WordPlate(QPainter& painter, QPointF centre, const QString& word, const QColor& ink, double iconWidth, Icon icon) {
    const QFont font = Font("DejaVu Serif", 38, QFont::Bold);
    QPainterPath text;
    // This path is built at the origin only to measure the word's width.
    text.addText(0, 0, font, word);
    const double gap = 16;
    // Padding 30, icon, gap 16, text, padding 30. With a 30-wide icon and text 150 wide, the plate
    // is 256 wide, and the plate is always 88 tall, centred on `centre`.
    const double width = 30 + iconWidth + gap + text.boundingRect().width() + 30;
    const QRectF plate(centre.x() - width / 2, centre.y() - 44, width, 88);
    BrassPlate(painter, plate, 10);
    // The icon box starts 30 in from the left and 16 in from the top and bottom, so it is 56 tall.
    const QRectF iconBox(plate.left() + 30, plate.top() + 16, iconWidth, plate.height() - 32);
    icon(iconBox);
    // The text is centred half its width past the gap, so its left edge starts exactly `gap` after
    // the icon.
    const QPainterPath placed =
        CentredText(word, font, QPointF(iconBox.right() + gap + text.boundingRect().width() / 2, plate.center().y()));
    EngravedText(painter, placed, ink, QColor(255, 236, 170, 160));
}

class WoodStyle final : public ThemeStyle {
public:
    QString Key() const override { return "wood"; }
    QString Name() const override { return "Wood"; }

    QImage Background() const override {
        QImage image = Canvas(SceneWidth, SceneHeight);
        QPainter painter(&image);
        PreparePainter(painter);
        // Walnut planks, each of its own piece of wood.
        const int plank = 100;
        // Planks 100 tall: i runs 0 .. 5 while i * 100 < 600, and each plank gets its own texture
        // seed, spaced by 7.
        for (int i = 0; i * plank < SceneHeight; ++i) {
            const QImage wood = WoodTexture(SceneWidth, plank, Walnut, 1000u + static_cast<std::uint32_t>(i) * 7u);
            painter.drawImage(0, i * plank, wood);
            // Every third plank is lightened or darkened. For i % 3 == 1 the alpha is 0.06 * 255 =
            // 15.3, cut to 15 warm; for i % 3 == 2 it is 0.05 * 255 = 12.75, cut to 12 black. For
            // i % 3 == 0 the fill is black with alpha 0, which changes nothing.
            const double shade = (i % 3 == 1) ? 0.06 : (i % 3 == 2 ? -0.05 : 0.0);
            painter.fillRect(QRect(0, i * plank, SceneWidth, plank),
                             shade > 0 ? QColor(255, 220, 170, static_cast<int>(shade * 255))
                                       : QColor(0, 0, 0, static_cast<int>(-shade * 255)));
            // A dark 2-pixel seam at each plank's top, with a faint light line just below it.
            painter.fillRect(QRect(0, i * plank, SceneWidth, 2), QColor(20, 10, 4, 200));
            painter.fillRect(QRect(0, i * plank + 2, SceneWidth, 1), QColor(160, 110, 70, 70));
        }
        // A soft light from the upper left, darker corners.
        QRadialGradient light(QPointF(260, 220), 720);
        // Clear from the centre out to 0.6 of the 720 radius, then darker toward 1, which shades
        // the corners.
        light.setColorAt(0, QColor(255, 230, 190, 40));
        light.setColorAt(0.6, QColor(0, 0, 0, 0));
        light.setColorAt(1, QColor(0, 0, 0, 150));
        painter.fillRect(QRect(0, 0, SceneWidth, SceneHeight), light);

        // The band under the board for the Status and Indicator labels.
        QLinearGradient band(0, LabelBand.top(), 0, LabelBand.bottom());
        band.setColorAt(0, QColor(0, 0, 0, 70));
        band.setColorAt(1, QColor(0, 0, 0, 130));
        painter.fillRect(LabelBand, band);
        painter.fillRect(QRect(0, LabelBand.top(), SceneWidth, 1), QColor(0, 0, 0, 140));
        painter.fillRect(QRect(0, LabelBand.top() + 1, SceneWidth, 1), QColor(200, 150, 100, 50));

        // The panel is painted last, so the lighting and the band do not cover it.
        DrawPanel(painter);
        return image;
    }

    // Works in grid-picture pixels: the canvas is the size of layout.Grid(), and FrameInGrid and
    // BoardInGrid give the frame and the board within it.
    QImage Grid(const ThemeLayout& layout) const override {
        const QRect grid = layout.Grid();
        QImage image = Canvas(grid.width(), grid.height());
        QPainter painter(&image);
        PreparePainter(painter);
        const QRectF frame = layout.FrameInGrid();
        const QRectF board = layout.BoardInGrid();

        SoftShadow(painter, RectPath(frame), QPointF(3, 5), 7, QColor(0, 0, 0, 190));

        // Oak frame: four mitred pieces, the grain running along each side.
        const double f = layout.frame;
        // One strip as long as the frame's width serves both the top and the bottom; one strip as
        // tall as the frame serves the left and the right.
        const QImage along = WoodTexture(static_cast<int>(frame.width()), static_cast<int>(f), Oak, 77u);
        const QImage down = WoodTexture(static_cast<int>(f), static_cast<int>(frame.height()), Oak, 78u, true);
        const QPointF tl = frame.topLeft();
        const QPointF tr = frame.topRight() + QPointF(1, 0);
        const QPointF bl = frame.bottomLeft() + QPointF(0, 1);
        const QPointF br = frame.bottomRight() + QPointF(1, 1);
        const QPointF itl = board.topLeft();
        const QPointF itr = board.topRight() + QPointF(1, 0);
        const QPointF ibl = board.bottomLeft() + QPointF(0, 1);
        const QPointF ibr = board.bottomRight() + QPointF(1, 1);
        // Clips to one trapezoid from the outer corners to the inner corners, so neighbouring
        // sides meet on diagonal mitres. A positive tone lightens with warm white at that alpha; a
        // negative one darkens with black at alpha -tone. save/restore keeps the clip from
        // reaching later drawing.
        const auto side = [&](std::initializer_list<QPointF> corners, const QImage& wood, QPointF at, int tone) {
            QPainterPath path;
            path.addPolygon(QPolygonF(QList<QPointF>(corners)));
            path.closeSubpath();
            painter.save();
            painter.setClipPath(path);
            painter.drawImage(at, wood);
            painter.fillPath(path, tone > 0 ? QColor(255, 235, 200, tone) : QColor(0, 0, 0, -tone));
            painter.restore();
        };
        // The top is lightest and the bottom darkest, with the left +20 and the right -35, which
        // matches a light from the upper left.
        side({tl, tr, itr, itl}, along, tl, 40);                                    // top, lit
        side({bl, br, ibr, ibl}, along, QPointF(tl.x(), board.bottom() + 1), -50);  // bottom, shaded
        side({tl, itl, ibl, bl}, down, tl, 20);                                     // left
        side({tr, itr, ibr, br}, down, QPointF(board.right() + 1, tl.y()), -35);    // right
        // Bevels: a bright outer top-left edge, a dark inner lip.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 228, 180, 120), 1.2));
        painter.drawRect(frame.adjusted(0.6, 0.6, -0.6, -0.6));
        painter.setPen(QPen(QColor(40, 22, 10, 200), 1.0));
        painter.drawRect(frame.adjusted(0.0, 0.0, 0.0, 0.0));
        // A thin dark line along each mitre, from each outer corner to its inner corner.
        for (const auto& [from, to] :
             {std::pair{tl, itl}, std::pair{tr, itr}, std::pair{bl, ibl}, std::pair{br, ibr}}) {
            painter.setPen(QPen(QColor(60, 34, 14, 140), 1.0));
            painter.drawLine(from, to);
        }

        // Maple surface; neighbouring regions in slightly different tones of wood.
        painter.drawImage(board.topLeft(),
                          WoodTexture(static_cast<int>(board.width()), static_cast<int>(board.height()), Maple, 55u));
        // RegionMap gives each cell's region and RegionColours is indexed by region, so each
        // region gets one tint; tints[c % 4] wraps any index above 3. Cell k lies at column k % n
        // and row k / n: with n = 9, cell 20 is column 2, row 2.
        const int n = layout.size;
        const std::vector<int> region = RegionMap(n);
        const std::vector<int> colour = RegionColours(n);
        const QColor tints[] = {QColor(255, 250, 235, 40), QColor(150, 90, 30, 38), QColor(120, 70, 20, 60),
                                QColor(255, 240, 200, 80)};
        for (int cell = 0; cell < n * n; ++cell) {
            const int c = colour[static_cast<std::size_t>(region[static_cast<std::size_t>(cell)])];
            const QRectF square(board.left() + (cell % n) * layout.square, board.top() + (cell / n) * layout.square,
                                layout.square, layout.square);
            painter.fillRect(square, tints[c % 4]);
        }
        // Inner shadow of the frame over the surface.
        for (int i = 0; i < 6; ++i) {
            painter.setPen(QPen(QColor(40, 20, 5, 60 - i * 10), 1));
            painter.drawRect(board.adjusted(i + 0.5, i + 0.5, -i - 0.5, -i - 0.5));
        }
        // The thin pen is square / 45 wide but at least 1.2, and the thick pen is square / 14
        // rounded. For a square of 56 that gives about 1.24 and 4.
        const double thin = std::max(1.2, layout.square / 45.0);
        DrawBoardLines(painter, layout, board.topLeft(), QPen(QColor(92, 58, 28, 150), thin),
                       QPen(QColor(58, 32, 14, 235), std::round(layout.square / 14.0)));
        return image;
    }

    QImage Piece(Look look, int digit, int side) const override {
        QImage image = Canvas(side, side);
        QPainter painter(&image);
        PreparePainter(painter);
        // The margin is 4.5% of the side, at least 2. The tile starts 0.7 * m from the top,
        // leaving more room below for the shadow shifted m * 0.5 down. For a side of 56: m is
        // 2.52, the tile is (2.52, 1.76, 50.96, 50.96) and the radius is 7.84.
        const double m = std::max(2.0, side * 0.045);
        const QRectF tile(m, m * 0.7, side - 2 * m, side - 2 * m);
        const double radius = side * 0.14;
        const QPainterPath shape = RoundedRect(tile, radius);

        SoftShadow(painter, shape, QPointF(0, m * 0.5), static_cast<int>(std::max(1.0, m * 0.6)), QColor(0, 0, 0, 150));

        // Every case of the switch replaces this starting value.
        WoodTones tones = Maple;
        QColor ink;
        QColor inkEdge;
        switch (look) {
            case Look::Given:
                tones = {QColor(58, 34, 18), QColor(110, 68, 38), 0.09, 3.0};
                ink = QColor(250, 236, 204);
                inkEdge = QColor(20, 10, 4, 200);
                break;
            case Look::Wrong:
                tones = {QColor(196, 92, 78), QColor(236, 150, 130), 0.08, 3.0};
                ink = QColor(110, 12, 12);
                inkEdge = QColor(255, 220, 210, 180);
                break;
            case Look::Player:
                tones = {QColor(224, 196, 146), QColor(250, 236, 200), 0.08, 3.0};
                ink = QColor(24, 56, 128);
                inkEdge = QColor(255, 255, 255, 190);
                break;
            case Look::Spare:
                tones = {QColor(150, 178, 110), QColor(200, 222, 160), 0.08, 3.0};
                ink = QColor(24, 70, 26);
                inkEdge = QColor(240, 255, 230, 180);
                break;
        }
        // The seed depends on digit and look, so each of the 4 x N pieces has its own grain.
        const QImage wood =
            WoodTexture(side, side, tones,
                        300u + static_cast<std::uint32_t>(digit) * 13u + static_cast<std::uint32_t>(look) * 101u);
        // The clip keeps the texture and the relief inside the rounded tile.
        painter.save();
        painter.setClipPath(shape);
        painter.drawImage(0, 0, wood);
        // Rounded top: light above, shade below.
        QLinearGradient relief(tile.topLeft(), tile.bottomLeft());
        relief.setColorAt(0, QColor(255, 255, 255, 70));
        relief.setColorAt(0.5, QColor(255, 255, 255, 0));
        relief.setColorAt(1, QColor(0, 0, 0, 70));
        painter.fillRect(tile, relief);
        painter.restore();
        // Bevelled edge.
        painter.setBrush(Qt::NoBrush);
        // The highlight along the bevel is fainter on givens (alpha 70 against 150), which suits
        // their dark wood.
        painter.setPen(QPen(QColor(255, 245, 220, look == Look::Given ? 70 : 150), std::max(1.0, side / 40.0)));
        painter.drawPath(RoundedRect(tile.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5));
        painter.setPen(QPen(QColor(30, 16, 6, 170), 1.0));
        painter.drawPath(shape);
        // Wrong pieces get an extra red ring, inset 5% of the side.
        if (look == Look::Wrong) {
            painter.setPen(QPen(QColor(170, 20, 20, 220), std::max(1.5, side / 24.0)));
            painter.drawPath(
                RoundedRect(tile.adjusted(side * 0.05, side * 0.05, -side * 0.05, -side * 0.05), radius * 0.7));
        }

        const QFont font = Font("DejaVu Serif", 100, QFont::Bold);
        const QPainterPath glyph = TextOfHeight(DigitText(digit), font, side * 0.56, tile.center() + QPointF(0, 0.5));
        // On givens a dark edge sits 1 above the light digit; on the other looks the edge sits 1.2
        // below the dark digit.
        if (look == Look::Given) {
            painter.fillPath(glyph.translated(0, -1), inkEdge);
            painter.fillPath(glyph, ink);
        } else {
            painter.fillPath(glyph.translated(0, 1.2), inkEdge);
            painter.fillPath(glyph, ink);
        }
        return image;
    }

    QImage PencilMarks(const ThemeLayout& layout) const override {
        return PencilDigits(layout, 0.66, QColor(62, 46, 36, 235));
    }

    QImage Paused(const ThemeLayout& layout) const override {
        QImage image = Canvas(SceneWidth, SceneHeight);
        QPainter painter(&image);
        PreparePainter(painter);
        // Shrinking the grid rectangle by the margin leaves the frame's outer edge in scene
        // pixels. The nearly opaque fill hides the board while paused, and the glow darkens the
        // palette.
        const QRect frame = layout.Grid().adjusted(layout.margin, layout.margin, -layout.margin, -layout.margin);
        painter.fillPath(RoundedRect(frame, 4), QColor(34, 20, 10, 225));
        Glow(painter, RoundedRect(PaletteArea().adjusted(4, 4, -4, -4), 10), 5, QColor(16, 26, 18, 210));
        const QColor ink(66, 38, 12);
        // The icon box is 30 wide; the two bars are 11 wide at its edges, which leaves 8 between
        // them.
        WordPlate(painter, frame.center(), "Paused", ink, 30, [&](const QRectF& box) {
            QPainterPath bars;
            bars.addRoundedRect(QRectF(box.left(), box.top() + 4, 11, box.height() - 8), 2, 2);
            bars.addRoundedRect(QRectF(box.right() - 11, box.top() + 4, 11, box.height() - 8), 2, 2);
            EngravedText(painter, bars, ink, QColor(255, 236, 170, 160));
        });
        return image;
    }

    QImage EndGame(const ThemeLayout& layout) const override {
        QImage image = Canvas(SceneWidth, SceneHeight);
        QPainter painter(&image);
        PreparePainter(painter);
        const QRect board = layout.Board();
        // A warm glow over the solved board.
        QRadialGradient glow(board.center(), board.width() * 0.75);
        glow.setColorAt(0, QColor(255, 220, 140, 70));
        glow.setColorAt(1, QColor(255, 200, 100, 0));
        painter.fillRect(layout.Grid(), glow);

        // A red ribbon across the middle of the board with folded ends.
        const double h = 86;
        const double cy = board.center().y();
        // The ribbon's ends reach 2 beyond the grid's left and 3 beyond its right. The band itself
        // is inset 18 on each side, so the tails show outside it.
        const double left = layout.Grid().left() - 2;
        const double right = layout.Grid().right() + 3;
        const QRectF band(left + 18, cy - h / 2, right - left - 36, h);
        // One tail per end: `dir` mirrors the shape for the right end. Each tail is shifted 14
        // down and has a V notch on its outer end, at x0 + dir * 8. The tails are painted before
        // the band, so the band covers their inner parts.
        for (int end = 0; end < 2; ++end) {
            const double x0 = end == 0 ? left : right;
            const double dir = end == 0 ? 1 : -1;
            QPainterPath tail;
            tail.moveTo(x0 - dir * 10, cy - h / 2 + 14);
            tail.lineTo(x0 + dir * 40, cy - h / 2 + 14);
            tail.lineTo(x0 + dir * 40, cy + h / 2 + 14);
            tail.lineTo(x0 - dir * 10, cy + h / 2 + 14);
            tail.lineTo(x0 + dir * 8, cy + 14);
            tail.closeSubpath();
            SoftShadow(painter, tail, QPointF(0, 4), 5, QColor(0, 0, 0, 120));
            painter.fillPath(tail, QColor(128, 18, 22));
            // The dark triangle joins the band's lower edge to the tail, like the fold of the
            // ribbon.
            QPainterPath fold;
            fold.moveTo(x0 + dir * 18, cy + h / 2);
            fold.lineTo(x0 + dir * 40, cy + h / 2 + 14);
            fold.lineTo(x0 + dir * 40, cy + h / 2);
            fold.closeSubpath();
            painter.fillPath(fold, QColor(70, 6, 10));
        }
        const QPainterPath ribbon = RectPath(band);
        SoftShadow(painter, ribbon, QPointF(0, 5), 6, QColor(0, 0, 0, 140));
        QLinearGradient red(band.topLeft(), band.bottomLeft());
        red.setColorAt(0, QColor(214, 48, 46));
        red.setColorAt(0.5, QColor(176, 28, 30));
        red.setColorAt(1, QColor(130, 16, 20));
        painter.fillPath(ribbon, red);
        painter.setPen(QPen(QColor(240, 200, 110), 2));
        painter.drawLine(QPointF(band.left(), band.top() + 7), QPointF(band.right(), band.top() + 7));
        painter.drawLine(QPointF(band.left(), band.bottom() - 7), QPointF(band.right(), band.bottom() - 7));

        const QFont font = Font("DejaVu Serif", 50, QFont::Bold, true);
        const QPainterPath words = CentredText("Well done!", font, band.center());
        SoftShadow(painter, words, QPointF(0, 2), 2, QColor(60, 0, 0, 200));
        QLinearGradient gold(0, band.top() + 14, 0, band.bottom() - 14);
        gold.setColorAt(0, QColor(255, 244, 190));
        gold.setColorAt(0.5, QColor(248, 206, 96));
        gold.setColorAt(1, QColor(210, 150, 50));
        painter.fillPath(words, gold);
        painter.setPen(QPen(QColor(110, 60, 10, 200), 1));
        painter.drawPath(words);

        // Gold stars scattered above and below the ribbon.
        Rng rng(4242);
        for (int i = 0; i < 14; ++i) {
            const double x = board.left() + 20 + rng.Uniform() * (board.width() - 40);
            const bool above = i % 2 == 0;
            const double y = above ? cy - h / 2 - 18 - rng.Uniform() * (board.height() * 0.3)
                                   : cy + h / 2 + 30 + rng.Uniform() * (board.height() * 0.3);
            const double r = 6 + rng.Uniform() * 9;
            const QPainterPath star = Star(QPointF(x, y), r, 0.45, rng.Uniform());
            Glow(painter, star, 4, QColor(255, 220, 120, 160));
            painter.fillPath(star, QColor(255, 214, 90));
            painter.setPen(QPen(QColor(140, 90, 20), 1));
            painter.drawPath(star);
        }
        return image;
    }

    QImage Timeout(const ThemeLayout& layout) const override {
        QImage image = Canvas(SceneWidth, SceneHeight);
        QPainter painter(&image);
        PreparePainter(painter);
        // The same frame rectangle as Paused, but the fill's alpha is only 150, so the board stays
        // faintly visible under the plate.
        const QRect frame = layout.Grid().adjusted(layout.margin, layout.margin, -layout.margin, -layout.margin);
        painter.fillPath(RoundedRect(frame, 4), QColor(40, 8, 4, 150));
        const QColor ink(120, 20, 10);
        WordPlate(painter, frame.center(), "Time's up!", ink, 36, [&](const QRectF& box) {
            // An hourglass, nearly run out.
            const QPointF c = box.center();
            // The glass runs from -26 to +26 around the box centre, inside the box's 56-pixel
            // height. The caps at ±27 are 34 wide, just inside the 36-wide icon box.
            QPainterPath glass;
            glass.moveTo(c + QPointF(-14, -26));
            glass.lineTo(c + QPointF(14, -26));
            glass.cubicTo(c + QPointF(14, -8), c + QPointF(3, -4), c + QPointF(3, 0));
            glass.cubicTo(c + QPointF(3, 4), c + QPointF(14, 8), c + QPointF(14, 26));
            glass.lineTo(c + QPointF(-14, 26));
            glass.cubicTo(c + QPointF(-14, 8), c + QPointF(-3, 4), c + QPointF(-3, 0));
            glass.cubicTo(c + QPointF(-3, -4), c + QPointF(-14, -8), c + QPointF(-14, -26));
            painter.fillPath(glass, QColor(255, 250, 230, 120));
            QPainterPath sand;
            sand.moveTo(c + QPointF(-12, 25));
            sand.quadTo(c + QPointF(0, 8), c + QPointF(12, 25));
            sand.closeSubpath();
            painter.fillPath(sand, QColor(150, 70, 20));
            painter.setPen(QPen(QColor(66, 38, 12), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(glass);
            painter.setPen(QPen(QColor(66, 38, 12), 4, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(c + QPointF(-17, -27), c + QPointF(17, -27));
            painter.drawLine(c + QPointF(-17, 27), c + QPointF(17, 27));
        });
        return image;
    }

    LabelColours Labels() const override {
        // The values follow the field order of LabelColours: Status text and shadow, Timer text
        // and shadow, then Indicator text and shadow.
        return {"FFF6E6C4", "C8000000", "FF3C220C", "70FFF0C0", "FFE2C48E", "C8000000"};
    }

private:
    // Where the palette lies in the panel (between the title plate and the timer plate).
    static QRect PaletteArea() { return QRect(PanelRect.left() + 10, 98, PanelRect.width() - 20, 356); }

    // Oak fills the rounded panel, and the baize lies inside it, inset 10 on every side.
    static void DrawPanel(QPainter& painter) {
        const QRectF panel = PanelRect;
        const QPainterPath shape = RoundedRect(panel, 12);
        // Raised oak rim, baize inside.
        SoftShadow(painter, shape, QPointF(2, 4), 6, QColor(0, 0, 0, 170));
        painter.save();
        painter.setClipPath(shape);
        painter.drawImage(panel.topLeft(), WoodTexture(PanelRect.width(), PanelRect.height(), Oak, 91u, true));
        painter.restore();
        const QRectF felt = panel.adjusted(10, 10, -10, -10);
        const QPainterPath feltShape = RoundedRect(felt, 6);
        // The baize is computed per pixel at the output pixel scale, and the device pixel ratio
        // makes drawImage place it in scene units. At scale 2 the 212 x 494 felt is 424 x 988
        // pixels.
        const int scale = PixelScale();
        QImage baize(static_cast<int>(felt.width()) * scale, static_cast<int>(felt.height()) * scale,
                     QImage::Format_ARGB32_Premultiplied);
        baize.setDevicePixelRatio(scale);
        for (int row = 0; row < baize.height(); ++row) {
            auto* line = reinterpret_cast<QRgb*>(baize.scanLine(row));
            // x and y are in scene units, so the noise pattern looks the same at every pixel
            // scale.
            const double y = static_cast<double>(row) / scale;
            for (int column = 0; column < baize.width(); ++column) {
                const double x = static_cast<double>(column) / scale;
                // Blends a coarse noise (weight 0.6) and a fine noise (weight 0.4) to pick each
                // pixel's shade between the two greens.
                const double t =
                    0.6 * FractalNoise(x * 0.05, y * 0.05, 4, 501u) + 0.4 * FractalNoise(x * 0.4, y * 0.4, 2, 502u);
                const QColor c = Mix(QColor(22, 58, 38), QColor(46, 96, 64), t);
                // The pixels are opaque, so the premultiplied format stores them unchanged.
                line[column] = qRgb(c.red(), c.green(), c.blue());
            }
        }
        painter.save();
        painter.setClipPath(feltShape);
        painter.drawImage(felt.topLeft(), baize);
        // Inner shadow of the rim over the baize.
        for (int i = 0; i < 8; ++i) {
            painter.setPen(QPen(QColor(0, 0, 0, 90 - i * 11), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(RoundedRect(felt.adjusted(i + 0.5, i + 0.5, -i - 0.5, -i - 0.5), 6));
        }
        painter.restore();
        painter.setPen(QPen(QColor(255, 230, 180, 110), 1.2));
        painter.drawPath(RoundedRect(panel.adjusted(0.6, 0.6, -0.6, -0.6), 12));
        painter.setPen(QPen(QColor(40, 22, 8, 200), 1.0));
        painter.drawPath(feltShape);

        // The name, in gold, with a thin rule under it.
        const QFont font = Font("DejaVu Serif", 34, QFont::Bold, true);
        // The title is centred 48 below the panel's top. The rule at 80 below runs 40 in from each
        // side, with a small diamond at its middle.
        const QPainterPath name = CentredText("Kestrova", font, QPointF(panel.center().x(), panel.top() + 48));
        SoftShadow(painter, name, QPointF(1, 2), 2, QColor(0, 0, 0, 200));
        QLinearGradient gold(0, panel.top() + 30, 0, panel.top() + 66);
        gold.setColorAt(0, QColor(255, 240, 180));
        gold.setColorAt(0.55, QColor(232, 186, 84));
        gold.setColorAt(1, QColor(170, 118, 40));
        painter.fillPath(name, gold);
        painter.setPen(QPen(QColor(230, 186, 96, 200), 1.2));
        painter.drawLine(QPointF(panel.left() + 40, panel.top() + 80), QPointF(panel.right() - 40, panel.top() + 80));
        painter.setBrush(QColor(230, 186, 96));
        painter.setPen(Qt::NoPen);
        const QPointF mid(panel.center().x(), panel.top() + 80);
        painter.drawPolygon(
            QPolygonF({mid + QPointF(0, -4), mid + QPointF(5, 0), mid + QPointF(0, 4), mid + QPointF(-5, 0)}));

        // The timer plate is drawn into the background, behind where the Timer label goes.
        BrassPlate(painter, TimerPlate, 8);
    }
};

}  // namespace

// Each call returns a new WoodStyle that the caller owns.
std::unique_ptr<ThemeStyle> MakeWoodStyle() { return std::make_unique<WoodStyle>(); }

}  // namespace artgen
