/*
 * Shared drawing helpers for the styles and screens. DrawBoardLines and RegionColours both walk
 * the grid from RegionMap and compare each cell with its right and lower neighbours. WoodTexture
 * and NightSky fill pixels from fractal noise at PixelScale times the requested size and set the
 * device pixel ratio to match, so callers draw on them in logical units. PencilDigits lays each
 * digit glyph into its rectangle from layout.pencil on a canvas the size of one piece.
 */
#include "StyleKit.h"

#include "Artkit.h"
#include "ThemeLayout.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace artgen {

QPainterPath RoundedRect(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Each inner edge is visited once, from the cell on its left or above. It joins the thin path when
// both cells share a region and the thick path otherwise, and the outer border is added to the
// thick path as a rectangle.
void DrawBoardLines(QPainter& painter, const ThemeLayout& layout, QPointF origin, const QPen& thin, const QPen& thick) {
    const int n = layout.size;
    const double s = layout.square;
    const std::vector<int> region = RegionMap(n);
    const auto at = [&](int row, int column) { return region[static_cast<std::size_t>(row * n + column)]; };
    QPainterPath thinLines;
    QPainterPath thickLines;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            const QPointF corner = origin + QPointF(column * s, row * s);
            if (column + 1 < n) {
                QPainterPath& lines = at(row, column) == at(row, column + 1) ? thinLines : thickLines;
                // This is the cell's right edge, from its top-right corner to its bottom-right
                // corner.
                lines.moveTo(corner + QPointF(s, 0));
                lines.lineTo(corner + QPointF(s, s));
            }
            if (row + 1 < n) {
                QPainterPath& lines = at(row, column) == at(row + 1, column) ? thinLines : thickLines;
                // This is the cell's bottom edge, from its bottom-left corner to its bottom-right
                // corner.
                lines.moveTo(corner + QPointF(0, s));
                lines.lineTo(corner + QPointF(s, s));
            }
        }
    thickLines.addRect(QRectF(origin, QSizeF(n * s, n * s)));
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(thin);
    painter.drawPath(thinLines);
    // Square caps and mitre joins make thick segments that meet at a corner overlap fully instead
    // of leaving a notch. Thick lines are drawn after thin ones so that they cover the thin lines'
    // ends.
    QPen joined = thick;
    joined.setCapStyle(Qt::SquareCap);
    joined.setJoinStyle(Qt::MiterJoin);
    painter.setPen(joined);
    painter.drawPath(thickLines);
    painter.restore();
}

// Builds neighbour sets from shared edges, then colours the regions greedily in index order, each
// taking the smallest index that no already coloured neighbour holds. For three bands side by
// side, region 0 gets 0, region 1 gets 1, and region 2, which touches only region 1, gets 0.
std::vector<int> RegionColours(int n) {
    const std::vector<int> region = RegionMap(n);
    std::vector<std::set<int>> neighbours(static_cast<std::size_t>(n));
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            const int here = region[static_cast<std::size_t>(row * n + column)];
            if (column + 1 < n) {
                const int right = region[static_cast<std::size_t>(row * n + column + 1)];
                if (right != here) {
                    neighbours[static_cast<std::size_t>(here)].insert(right);
                    neighbours[static_cast<std::size_t>(right)].insert(here);
                }
            }
            if (row + 1 < n) {
                const int below = region[static_cast<std::size_t>((row + 1) * n + column)];
                if (below != here) {
                    neighbours[static_cast<std::size_t>(here)].insert(below);
                    neighbours[static_cast<std::size_t>(below)].insert(here);
                }
            }
        }
    // Regions not yet coloured hold -1, which never equals a candidate c ≥ 0, so only earlier
    // regions constrain a choice.
    std::vector<int> colour(static_cast<std::size_t>(n), -1);
    for (int r = 0; r < n; ++r) {
        const auto& around = neighbours[static_cast<std::size_t>(r)];
        int c = 0;
        while (std::any_of(around.begin(), around.end(),
                           [&](int other) { return colour[static_cast<std::size_t>(other)] == c; }))
            ++c;
        colour[static_cast<std::size_t>(r)] = c;
    }
    return colour;
}

// The star has ten vertices 36° apart that alternate between radius r and r × innerRatio. The
// first vertex sits at -π/2 plus turn, which points straight up because y grows downward.
QPainterPath Star(QPointF centre, double r, double innerRatio, double turn) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double angle = turn - std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double radius = i % 2 == 0 ? r : r * innerRatio;
        const QPointF point = centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// The values are, in order, dark, light, grain and warp; walnut's grain of 0.055 puts ring lines
// about 18 logical pixels apart.
const WoodTones Walnut{QColor(52, 30, 17), QColor(112, 70, 40), 0.055, 5.0};
const WoodTones Oak{QColor(120, 78, 40), QColor(182, 130, 74), 0.07, 4.0};
const WoodTones Maple{QColor(214, 178, 126), QColor(240, 214, 168), 0.035, 3.0};

QImage WoodTexture(int width, int height, const WoodTones& tones, std::uint32_t seed, bool alongY) {
    const int scale = PixelScale();
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // u runs along the grain and v across it, both in logical pixels, so alongY only swaps
            // the axes.
            const double u = static_cast<double>(alongY ? y : x) / scale;
            const double v = static_cast<double>(alongY ? x : y) / scale;
            // The noise is scaled by tones.warp and added to the ring phase, so walnut's 5.0 lets
            // a ring wander by several periods along its length.
            const double warp = (FractalNoise(u * 0.004, v * 0.02, 3, seed) - 0.5) * 2 * tones.warp;
            const double ring = 0.5 + 0.5 * std::sin((v * tones.grain + warp) * 2 * std::numbers::pi);
            const double streak = FractalNoise(u * 0.01, v * 0.35, 3, seed + 17);
            const double broad = FractalNoise(u * 0.0025, v * 0.01, 2, seed + 31);
            // Broad and streak noise set the base tone, and ring to the sixth power darkens only a
            // narrow band near each ring peak. The result is clamped to 0..1 before mixing.
            double t = 0.15 + 0.5 * broad + 0.35 * streak - 0.3 * std::pow(ring, 6) + 0.1 * ring;
            t = std::clamp(t, 0.0, 1.0);
            const QColor c = Mix(tones.dark, tones.light, t);
            // qRgb gives full alpha, which is why the premultiplied format can be written
            // directly.
            line[x] = qRgb(c.red(), c.green(), c.blue());
        }
    }
    return image;
}

QImage NightSky(int width, int height, std::uint32_t seed) {
    const int scale = PixelScale();
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        const double y = static_cast<double>(row) / scale;
        // fall runs from 0 at the top row to 1 at the bottom, darkening the gradient toward a
        // violet foot.
        const double fall = y / height;
        for (int column = 0; column < image.width(); ++column) {
            const double x = static_cast<double>(column) / scale;
            const double cloud = FractalNoise(x * 0.004, y * 0.006, 5, seed);
            const double tint = FractalNoise(x * 0.003 + 40, y * 0.003, 3, seed + 9);
            QColor base = Mix(QColor(8, 12, 34), QColor(20, 16, 46), fall);
            const QColor haze = Mix(QColor(40, 60, 130), QColor(90, 40, 120), tint);
            // Cloud below 0.45 adds no haze; above it, the weight rises by 0.9 per unit and is
            // capped at 0.35, so a cloud of 0.65 gives 0.18.
            base = Mix(base, haze, std::clamp((cloud - 0.45) * 0.9, 0.0, 0.35));
            line[column] = qRgb(base.red(), base.green(), base.blue());
        }
    }
    QPainter painter(&image);
    PreparePainter(painter);
    Rng rng(seed);
    for (int i = 0; i < 260; ++i) {
        const QPointF at(rng.Uniform() * width, rng.Uniform() * height);
        // Cubing the draw favours small stars; a draw of 0.9 gives 0.729 × 1.6 + 0.35 ≈ 1.52, just
        // over the threshold for a halo.
        const double size = std::pow(rng.Uniform(), 3) * 1.6 + 0.35;
        const int bright = static_cast<int>(120 + rng.Uniform() * 135);
        const QColor colour = Mix(QColor(255, 255, 255, bright), QColor(170, 200, 255, bright), rng.Uniform());
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(at, size, size);
        // Only the largest stars get a halo five times their size and a cross of thin rays.
        if (size > 1.5) {
            QRadialGradient halo(at, size * 5);
            halo.setColorAt(0, WithAlpha(colour, 70));
            halo.setColorAt(1, WithAlpha(colour, 0));
            painter.setBrush(halo);
            painter.drawEllipse(at, size * 5, size * 5);
            painter.setPen(QPen(WithAlpha(colour, 90), 0.8));
            painter.drawLine(at - QPointF(size * 4, 0), at + QPointF(size * 4, 0));
            painter.drawLine(at - QPointF(0, size * 4), at + QPointF(0, size * 4));
        }
    }
    return image;
}

// Digits above 9 map to letters, with 10 giving "A" and 16 giving "G".
QString DigitText(int digit) { return digit <= 9 ? QString::number(digit) : QString(QChar('A' + digit - 10)); }

QImage PencilDigits(const ThemeLayout& layout, double fill, const QColor& ink) {
    QImage image = Canvas(layout.piece, layout.piece);
    QPainter painter(&image);
    PreparePainter(painter);
    const QFont font = Font("DejaVu Sans", 100, QFont::Bold);
    for (int d = 0; d < layout.size; ++d) {
        const QRectF mark = layout.pencil[static_cast<std::size_t>(d)];
        // For a 9-board the pencil rectangles are 14 or 15 pixels wide; with fill 0.8 that gives
        // 11.2, and the cap of 50 × 0.2 brings it to 10.
        const double height = std::min(std::min(mark.height(), mark.width()) * fill, layout.piece * 0.2);
        painter.fillPath(TextOfHeight(DigitText(d + 1), font, height, mark.center()), ink);
    }
    return image;
}

}  // namespace artgen
