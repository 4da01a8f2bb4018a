/*
 * Supplies the drawing helpers the picture generator builds on: a SplitMix64 random source, value
 * and fractal noise, and a process-wide pixel scale that Canvas and ScaledName read, so
 * SetPixelScale must run before any picture of that scale is drawn and named. Shapes are painted
 * in scale-1 coordinates onto canvases whose device pixel ratio carries the scale. SoftShadow and
 * Glow paint a shape into a separate layer, blur it with a running-sum box filter and draw it
 * back. SavePng settles the pixel format before writing, and Font refuses substitute families.
 */
#include "Artkit.h"

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace artgen {

// Adds the fixed increment to the state on every call, then mixes the sum with two
// multiply-xorshift rounds; the state alone decides the next value, so two Rng built from one seed
// give identical sequences.
std::uint64_t Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits of Next and divides by 2^53, so the result is a multiple of 2^-53 in [0,
// 1) and 1.0 never comes out.
double Rng::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

// With low 2 and high 6, a Uniform of 0.25 gives 3.
double Rng::Range(double low, double high) { return low + (high - low) * Uniform(); }

namespace {

// Hashes an integer lattice point and the seed into one value; only the low 24 bits are kept and
// divided by their maximum, so the result lies in [0, 1] with both ends reachable.
double Lattice(std::int64_t x, std::int64_t y, std::uint32_t seed) {
    std::uint64_t h = static_cast<std::uint64_t>(x) * 0x8DA6B343ull ^ static_cast<std::uint64_t>(y) * 0xD8163841ull ^
                      static_cast<std::uint64_t>(seed) * 0xCB1AB31Full;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<double>(h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

// Quintic fade 6t^5 - 15t^4 + 10t^3: maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope at both
// ends, so neighbouring noise cells join without creases.
double Smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

double ValueNoise(double x, double y, std::uint32_t seed) {
    // floor rather than truncation, so negative coordinates fall into the right cell: x = -0.25
    // gives fx = -1 and a fraction of 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = Smooth(x - fx);
    const double ty = Smooth(y - fy);
    // Blends the four corner values with the faded fractions, first along x on the upper and lower
    // rows, then between those rows along y.
    const double top = Lattice(ix, iy, seed) + (Lattice(ix + 1, iy, seed) - Lattice(ix, iy, seed)) * tx;
    const double bottom = Lattice(ix, iy + 1, seed) + (Lattice(ix + 1, iy + 1, seed) - Lattice(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

double FractalNoise(double x, double y, int octaves, std::uint32_t seed) {
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave gets its seed moved by 101 times its number, so the layers do not repeat one
        // another's lattice.
        sum += weight * ValueNoise(x, y, seed + static_cast<std::uint32_t>(octave) * 101u);
        total += weight;
        weight *= 0.5;
        x *= 2;
        y *= 2;
    }
    // Dividing by the summed weights keeps the result in [0, 1]: three octaves weigh 1 + 0.5 +
    // 0.25 = 1.75.
    return sum / total;
}

namespace {

// Process-wide scale read by ScaledName, Canvas and PixelScale; changed only through
// SetPixelScale.
int pixelScale = 1;

}  // namespace

// Scales below 1, such as 0 or -3, are raised to 1.
void SetPixelScale(int scale) { pixelScale = std::max(1, scale); }

int PixelScale() { return pixelScale; }

QString ScaledName(const QString& path) {
    if (pixelScale == 1) return path;
    const qsizetype dot = path.lastIndexOf('.');
    const QString scale = QString("@%1x").arg(pixelScale);
    return dot < 0 ? path + scale : path.left(dot) + scale + path.mid(dot);
}

QImage Canvas(int width, int height) {
    // The buffer has the device size, 200 wide for a width of 100 at scale 2, while the device
    // pixel ratio lets painters keep using 100.
    QImage image(width * pixelScale, height * pixelScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelScale);
    // A new QImage's memory is not cleared, so this fill is what makes unpainted areas
    // transparent.
    image.fill(Qt::transparent);
    return image;
}

void PreparePainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void SavePng(const QImage& image, const QString& path) {
    // Creates every missing folder on the way to the file; its result is not checked, failure
    // surfaces in the write below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Converted to straight ARGB first so the opacity test reads the real alpha of every pixel.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    bool opaque = true;
    // The outer condition ends the scan at the first row holding a pixel that is not fully opaque.
    for (int y = 0; y < out.height() && opaque; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(out.constScanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (qAlpha(line[x]) != 255) {
                opaque = false;
                break;
            }
    }
    // Dropping the alpha channel when every pixel is opaque keeps the look and leaves the channel
    // out of the file.
    if (opaque) out = out.convertToFormat(QImage::Format_RGB32);
    QImageWriter writer(path, "png");
    writer.setQuality(0);  // smallest file: the strongest zlib level
    if (!writer.write(out))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
}

// Outline preference, no hinting and kerning make glyph shapes independent of screen hinting;
// QFontInfo then reports the family actually matched, and any mismatch means Qt substituted
// another face.
QFont Font(const QString& family, int pixelSize, int weight, bool italic) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferOutline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    if (QFontInfo(font).family() != family)
        throw std::runtime_error("font family not installed: " + family.toStdString());
    return font;
}

QPainterPath CentredText(const QString& text, const QFont& font, QPointF centre) {
    QPainterPath path;
    // addText puts the baseline at y = 0, so the ink box lies mostly above the origin; centring
    // uses that box rather than line metrics, so descenders and accents shift where the glyphs
    // sit.
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    return path.translated(centre - ink.center());
}

QPainterPath TextOfHeight(const QString& text, const QFont& font, double inkHeight, QPointF centre) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    QTransform scale;
    // One factor for both axes keeps proportions: ink 70 high scaled to 35 halves the width too;
    // the centring uses the box after scaling because the box has changed.
    scale.scale(inkHeight / ink.height(), inkHeight / ink.height());
    path = scale.map(path);
    return path.translated(centre - path.boundingRect().center());
}

namespace {

// One horizontal and one vertical box pass over premultiplied ARGB, with edge clamping.
void BoxPass(std::vector<double>& channel, int width, int height, int radius, bool horizontal) {
    // Writes into a separate buffer because every output still needs the unblurred neighbours,
    // then swaps it in.
    std::vector<double> out(channel.size());
    const int length = horizontal ? width : height;
    const int lines = horizontal ? height : width;
    // Each output is the mean of 2 * radius + 1 samples; radius 2 averages five.
    const double scale = 1.0 / (2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        const auto at = [&](int i) {
            // Indices past either end are clamped, so edge samples repeat and the border does not
            // fade toward transparent.
            i = std::clamp(i, 0, length - 1);
            return horizontal ? line * width + i : i * width + line;
        };
        double sum = 0;
        // Primes the running sum with the window around index 0, including clamped copies of the
        // first sample.
        for (int i = -radius; i <= radius; ++i) sum += channel[static_cast<std::size_t>(at(i))];
        for (int i = 0; i < length; ++i) {
            out[static_cast<std::size_t>(at(i))] = sum * scale;
            // Slides the window one step: adds the sample entering on the far side and drops the
            // one leaving, so each line costs time in its length alone, whatever the radius.
            sum += channel[static_cast<std::size_t>(at(i + radius + 1))] -
                   channel[static_cast<std::size_t>(at(i - radius))];
        }
    }
    channel.swap(out);
}

}  // namespace

QImage Blurred(const QImage& image, int radius) {
    QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A radius of 0 or below returns the converted copy unblurred.
    if (radius <= 0) return source;
    const qreal scale = image.devicePixelRatio();
    // The radius arrives in scale-1 pixels and becomes device pixels: radius 5 on a scale-2 image
    // turns into 10.
    radius = static_cast<int>(std::lround(radius * scale));
    const int width = source.width();
    const int height = source.height();
    // Planes in alpha, red, green, blue order, one double per pixel at index y * width + x, so
    // rounding happens only once at the end.
    std::vector<double> channels[4];
    for (auto& channel : channels) channel.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto i = static_cast<std::size_t>(y * width + x);
            channels[0][i] = qAlpha(line[x]);
            channels[1][i] = qRed(line[x]);
            channels[2][i] = qGreen(line[x]);
            channels[3][i] = qBlue(line[x]);
        }
    }
    // Three passes of a third of the radius each approach a Gaussian.
    const int passRadius = std::max(1, radius / 2);
    // With radius 10 every pass uses 5; the floor of 1 keeps a radius of 1 from giving passes of
    // radius 0 that change nothing.
    for (auto& channel : channels)
        for (int pass = 0; pass < 3; ++pass) {
            BoxPass(channel, width, height, passRadius, true);
            BoxPass(channel, width, height, passRadius, false);
        }
    QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(scale);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto i = static_cast<std::size_t>(y * width + x);
            // Rounds and clamps each channel into 0 .. 255.
            const auto value = [&](int c) { return std::clamp(static_cast<int>(std::lround(channels[c][i])), 0, 255); };
            const int alpha = value(0);
            // Colour channels are capped at alpha so the premultiplied pixel stays valid after
            // rounding.
            line[x] = qRgba(std::min(value(1), alpha), std::min(value(2), alpha), std::min(value(3), alpha), alpha);
        }
    }
    return out;
}

namespace {

void PaintBlurred(QPainter& painter, const QPainterPath& shape, QPointF offset, int radius, const QColor& color) {
    // The layer reaches 3 * radius + 2 beyond the moved shape on every side so the spread of the
    // blur is not cut off at the layer's edge.
    const QRectF bounds = shape.boundingRect().translated(offset).adjusted(-3 * radius - 2, -3 * radius - 2,
                                                                           3 * radius + 2, 3 * radius + 2);
    const QRect area = bounds.toAlignedRect();
    QImage layer = Canvas(area.width(), area.height());
    {
        QPainter p(&layer);
        PreparePainter(p);
        // Shifts drawing so that the shape, moved by offset, lands at its scene position once the
        // layer is drawn at area.topLeft().
        p.translate(-area.topLeft() + offset);
        p.fillPath(shape, color);
    }
    painter.drawImage(area.topLeft(), Blurred(layer, radius));
}

}  // namespace

void SoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, int radius, const QColor& color) {
    PaintBlurred(painter, shape, offset, radius, color);
}

void Glow(QPainter& painter, const QPainterPath& shape, int radius, const QColor& color) {
    PaintBlurred(painter, shape, QPointF(0, 0), radius, color);
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    // Rounds each channel: Mix of black and white at 0.5 gives 128, as lround takes 127.5 away
    // from zero.
    const auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor WithAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

}  // namespace artgen
