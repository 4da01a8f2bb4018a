/*
 * Paints the title screen, the end screen and the About background, and saves them as PNG files
 * under a data folder. The private helpers share one pattern: build a text or shape path, lay a
 * soft shadow or glow under it with SoftShadow or Glow, then fill it. The two screens are painted
 * at SceneWidth by SceneHeight, and the About picture at the dialog's own size with plaques at the
 * dialog's label rectangles. WriteScreens and WriteAbout return the paths relative to the folder
 * that the files were written to.
 */
#include "ScreenArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "Artkit.h"
#include "StyleKit.h"
#include "ThemeStyle.h"
#include "dialogs/Aboutlayout.h"

namespace artgen {

namespace {

// The name in gold letters with a dark cast shadow, centred on `centre`.
void GoldName(QPainter& painter, QPointF centre, int pixelSize) {
    const QFont font = Font("DejaVu Serif", pixelSize, QFont::Bold, true);
    const QPainterPath name = CentredText("Kestrova", font, centre);
    // The shadow is drawn before the fill so it lies beneath the letters, cast down and to the
    // right.
    SoftShadow(painter, name, QPointF(3, 6), 6, QColor(0, 0, 0, 210));
    const QRectF ink = name.boundingRect();
    // The gradient spans the ink's own bounds, so the pale top and dark foot fit at any pixel
    // size; the close stops at 0.45 and 0.55 make a sharp bright-to-amber step across the middle.
    QLinearGradient gold(0, ink.top(), 0, ink.bottom());
    gold.setColorAt(0, QColor(255, 246, 200));
    gold.setColorAt(0.45, QColor(240, 196, 96));
    gold.setColorAt(0.55, QColor(214, 160, 62));
    gold.setColorAt(1, QColor(150, 96, 30));
    painter.fillPath(name, gold);
    // A thin dark outline is drawn over the fill to separate the letters from busy wood behind
    // them.
    painter.setPen(QPen(QColor(90, 54, 14, 220), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(name);
}

// A word spaced out in capitals.
void SpacedWord(QPainter& painter, const QString& word, QPointF centre, int pixelSize, const QColor& colour) {
    QFont font = Font("DejaVu Sans", pixelSize, QFont::Bold);
    // A spacing of 150 percent widens each gap between letters by half.
    font.setLetterSpacing(QFont::PercentageSpacing, 150);
    const QPainterPath text = CentredText(word, font, centre);
    SoftShadow(painter, text, QPointF(1, 2), 2, QColor(0, 0, 0, 200));
    painter.fillPath(text, colour);
}

// The plain dark band the Title label is written on.
void LabelBandAt(QPainter& painter, const LabelPlace& place) {
    // The band runs the full scene width and reaches 8 pixels past the label on each side; for
    // TitlePlace (y 552, height 30) it covers y 544 to 590.
    const QRectF band(0, place.y - 8, SceneWidth, place.h + 16);
    QLinearGradient shade(band.topLeft(), band.bottomLeft());
    // The band is lighter at its top edge so that it fades in from the picture above.
    shade.setColorAt(0, QColor(0, 0, 0, 90));
    shade.setColorAt(0.3, QColor(0, 0, 0, 140));
    shade.setColorAt(1, QColor(0, 0, 0, 140));
    painter.fillRect(band, shade);
}

// A light plaque of the About box's label grey, framed in oak, for labels to sit on.
void Plaque(QPainter& painter, const dialogs::AboutRect& place, double radius) {
    const QRectF rect(place.X, place.Y, place.W, place.H);
    // The layers go from bottom to top: shadow, a lighter oak rim 2 pixels out, a darker rim 1
    // pixel out, then the grey face. Each radius grows with its outset so that the corners stay
    // concentric.
    SoftShadow(painter, RoundedRect(rect, radius), QPointF(1, 2), 3, QColor(0, 0, 0, 170));
    painter.fillPath(RoundedRect(rect.adjusted(-2, -2, 2, 2), radius + 2), QColor(150, 100, 52));
    painter.fillPath(RoundedRect(rect.adjusted(-1, -1, 1, 1), radius + 1), QColor(96, 60, 28));
    const int grey = dialogs::AboutLabelGrey;
    painter.fillPath(RoundedRect(rect, radius), QColor(grey, grey, grey));
}

}  // namespace

QImage TitlePicture() {
    QImage image = Canvas(SceneWidth, SceneHeight);
    QPainter painter(&image);
    PreparePainter(painter);
    // The background is stacked from strips 100 pixels tall with a distinct seed each, so
    // neighbouring planks differ; at a height of 600, strips 0 to 5 use seeds 4000, 4003 and so on
    // up to 4015.
    for (int i = 0; i * 100 < SceneHeight; ++i)
        painter.drawImage(0, i * 100, WoodTexture(SceneWidth, 100, Walnut, 4000u + static_cast<std::uint32_t>(i) * 3u));
    // The seams start at i = 1 so that no seam sits on the top edge; each seam is a dark 2-pixel
    // line with a faint light line beneath it, giving a bevel.
    for (int i = 1; i * 100 < SceneHeight; ++i) {
        painter.fillRect(QRect(0, i * 100, SceneWidth, 2), QColor(20, 10, 4, 200));
        painter.fillRect(QRect(0, i * 100 + 2, SceneWidth, 1), QColor(160, 110, 70, 70));
    }
    // The light is warm at the centre, clear by 0.55 of the radius and darkest at the corners,
    // giving a vignette.
    QRadialGradient light(QPointF(400, 250), 560);
    light.setColorAt(0, QColor(255, 220, 160, 70));
    light.setColorAt(0.55, QColor(0, 0, 0, 0));
    light.setColorAt(1, QColor(0, 0, 0, 170));
    painter.fillRect(QRect(0, 0, SceneWidth, SceneHeight), light);

    GoldName(painter, QPointF(400, 160), 118);
    SpacedWord(painter, "SUDOKU", QPointF(400, 250), 24, QColor(246, 228, 188));

    // A row of pieces along a gentle arc: dark givens and pale pieces of the player.
    const auto style = MakeWoodStyle();
    const int side = 76;
    for (int digit = 1; digit <= 9; ++digit) {
        // t runs from -1 to 1 in steps of 0.25, so x runs from 80 to 720. The middle piece sits
        // highest at y 376 and the end pieces reach about y 409 (cos 75° ≈ 0.26). Tilts range from
        // -14 to 14 degrees.
        const double t = (digit - 5) / 4.0;
        const QPointF centre(400 + t * 320, 420 - 44 * std::cos(t * std::numbers::pi / 2.4));
        // Odd digits use the given look and even digits the player's look.
        const QImage piece = style->Piece(digit % 2 == 1 ? Look::Given : Look::Player, digit, side);
        // Saving and restoring keeps each translation and rotation from leaking into the next
        // piece or into the band.
        painter.save();
        painter.translate(centre);
        painter.rotate(t * 14);
        // Drawing the piece centred on the origin makes the rotation turn it about its own centre.
        painter.drawImage(QPointF(-side / 2.0, -side / 2.0), piece);
        painter.restore();
    }
    // The band is painted last so that it darkens over the light and any piece it overlaps.
    LabelBandAt(painter, TitlePlace);
    return image;
}

QImage EndPicture() {
    QImage image = NightSky(SceneWidth, SceneHeight, 99u);
    QPainter painter(&image);
    PreparePainter(painter);
    // A large crescent moon over the words.
    const QPointF moon(590, 150);
    QPainterPath disc;
    disc.addEllipse(moon, 70, 70);
    QPainterPath bite;
    bite.addEllipse(moon + QPointF(30, -22), 62, 62);
    const QPainterPath crescent = disc.subtracted(bite);
    // A wide faint glow is drawn around the whole disc, then a tighter, brighter glow around the
    // crescent itself, before the fill.
    Glow(painter, disc, 40, QColor(255, 236, 190, 50));
    Glow(painter, crescent, 12, QColor(255, 236, 190, 160));
    QLinearGradient moonlight(moon - QPointF(70, 70), moon + QPointF(0, 70));
    moonlight.setColorAt(0, QColor(255, 250, 232));
    moonlight.setColorAt(1, QColor(240, 214, 160));
    painter.fillPath(crescent, moonlight);

    const QFont font = Font("DejaVu Serif", 40, QFont::Normal, true);
    const QPainterPath thanks = CentredText("Thank you for playing", font, QPointF(400, 292));
    Glow(painter, thanks, 5, QColor(120, 180, 255, 140));
    painter.fillPath(thanks, QColor(230, 240, 255));
    GoldName(painter, QPointF(400, 380), 96);
    return image;
}

QImage AboutPicture() {
    using namespace dialogs;
    // The whole picture is walnut; the vignette below is the title's lighting scaled down to this
    // smaller box.
    QImage image = WoodTexture(AboutPictureWidth, AboutPictureHeight, Walnut, 4100u);
    QPainter painter(&image);
    PreparePainter(painter);
    QRadialGradient light(QPointF(200, 50), 260);
    light.setColorAt(0, QColor(255, 220, 160, 60));
    light.setColorAt(0.6, QColor(0, 0, 0, 0));
    light.setColorAt(1, QColor(0, 0, 0, 150));
    painter.fillRect(image.rect(), light);

    GoldName(painter, QPointF(200, 42), 52);
    SpacedWord(painter, "SUDOKU", QPointF(200, 84), 11, QColor(246, 228, 188));

    // A given and a piece of the player on either side of the name.
    const auto style = MakeWoodStyle();
    const int side = 38;
    // Two pieces flank the name: a given 1 at the left turned -9 degrees, and a player's 3 at the
    // right turned 8 degrees.
    const struct {
        QPointF centre;
        double turn;
        Look look;
        int digit;
    } pieces[] = {{{34, 46}, -9, Look::Given, 1}, {{366, 46}, 8, Look::Player, 3}};
    for (const auto& piece : pieces) {
        painter.save();
        painter.translate(piece.centre);
        painter.rotate(piece.turn);
        painter.drawImage(QPointF(-side / 2.0, -side / 2.0), style->Piece(piece.look, piece.digit, side));
        painter.restore();
    }

    // The plaques use the dialog's own rectangles for the version label and the links, so those
    // widgets land on them.
    Plaque(painter, AboutVersionTag, 4);
    Plaque(painter, AboutLinkPanel, 6);
    return image;
}

std::vector<QString> WriteScreens(const QString& dataFolder) {
    // The name from ScaledName is used both for writing and for the return value, so the caller
    // receives exactly the paths written.
    const QString title = ScaledName("Pictures/title.png");
    const QString end = ScaledName("Pictures/end.png");
    SavePng(TitlePicture(), dataFolder + "/" + title);
    SavePng(EndPicture(), dataFolder + "/" + end);
    return {title, end};
}

QString WriteAbout(const QString& dataFolder) {
    // The About picture is always saved under this fixed name, without ScaledName.
    SavePng(AboutPicture(), dataFolder + "/Pictures/about.png");
    return "Pictures/about.png";
}

}  // namespace artgen
