// Drawing pieces the styles and screens share: rounded tiles, the board's lines by region, a
// colouring of the regions so that neighbouring regions can be told apart, stars, and the
// wood and night-sky textures.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <cstdint>
#include <vector>

#include "ThemeLayout.h"

class QPainter;

namespace artgen {

struct ThemeLayout;

QPainterPath RoundedRect(const QRectF& rect, double radius);

// The board's inner lines, drawn over the squares whose top-left is `origin`: `thin` between
// two cells of one region, `thick` between regions and around the whole board.
void DrawBoardLines(QPainter& painter, const ThemeLayout& layout, QPointF origin, const QPen& thin, const QPen& thick);

// A colour index per region (0, 1, 2, ...) such that regions sharing an edge differ.
std::vector<int> RegionColours(int n);

// The five-pointed star of outer radius r around centre.
QPainterPath Star(QPointF centre, double r, double innerRatio = 0.45, double turn = 0);

// Two tones of a kind of wood and how its grain runs.
struct WoodTones {
    QColor dark;
    QColor light;
    double grain;  // grain lines per pixel across the grain
    double warp;   // how far the grain wanders
};

extern const WoodTones Walnut;  // dark table wood
extern const WoodTones Oak;     // frames and rims
extern const WoodTones Maple;   // the light board surface

// Wood whose grain runs along x, or along y when `alongY`; opaque.
QImage WoodTexture(int width, int height, const WoodTones& tones, std::uint32_t seed, bool alongY = false);

// A night sky: a deep gradient, faint clouds of colour and stars of many sizes; opaque.
QImage NightSky(int width, int height, std::uint32_t seed);

// The glyph of a digit, 1 .. 16 ("1" .. "9", then "A" .. "G").
QString DigitText(int digit);

// The pencil-mark picture of a theme: each digit's mark drawn in `ink` inside its pencil
// rectangle, `fill` of the rectangle's shorter side high (at most a fifth of the piece).
QImage PencilDigits(const ThemeLayout& layout, double fill, const QColor& ink);

}  // namespace artgen
