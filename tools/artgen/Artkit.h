// Small drawing kit of the picture generator: a reproducible random source, smooth noise,
// blurred shadows, digit outlines and PNG output that is byte-for-byte the same every run.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <cstdint>

class QPainter;

namespace artgen {

// SplitMix64: the same seed gives the same sequence on every machine and compiler.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // Uniform in [0, 1).
    double Uniform();
    // Uniform in [low, high).
    double Range(double low, double high);

private:
    std::uint64_t state_;
};

// Smooth value noise in [0, 1] over the plane, a lattice value per integer point.
double ValueNoise(double x, double y, std::uint32_t seed);
// Sum of `octaves` noise layers, each of twice the frequency and half the weight; in [0, 1].
double FractalNoise(double x, double y, int octaves, std::uint32_t seed);

// The pixel scale pictures are drawn at: 1 for the pictures the theme files name, 2 for their
// versions of twice the resolution ("pieces@2x.png" beside "pieces.png"). Every size and
// coordinate the drawing code gives stays in pixels of scale 1; canvases, textures and blurs
// take the scale into account, so that the same paths are drawn at either resolution.
void SetPixelScale(int scale);
int PixelScale();
// `path` ("Themes/wood/background.png") as named at the pixel scale: "@2x" before the
// extension at scale 2.
QString ScaledName(const QString& path);

// A transparent ARGB image to paint on: `width` x `height` pixels of scale 1, at the pixel
// scale (its device pixel ratio), so that a painter on it draws in pixels of scale 1.
QImage Canvas(int width, int height);
// A painter with antialiasing and smooth picture scaling switched on.
void PreparePainter(QPainter& painter);

// Writes the image as PNG (non-premultiplied ARGB, or RGB when every pixel is opaque),
// creating the folder; throws std::runtime_error when it cannot be written.
void SavePng(const QImage& image, const QString& path);

// A font of the given family, pixel size and weight. Throws std::runtime_error when the
// family is not installed, since a stand-in face would change every picture.
QFont Font(const QString& family, int pixelSize, int weight = QFont::Normal, bool italic = false);

// The outline of `text` in `font`, moved so that the centre of its ink box is `centre`.
QPainterPath CentredText(const QString& text, const QFont& font, QPointF centre);
// The outline of `text` with its ink box scaled to `inkHeight` pixels and centred on `centre`.
QPainterPath TextOfHeight(const QString& text, const QFont& font, double inkHeight, QPointF centre);

// The image blurred with three box passes of `radius` pixels of scale 1 (about a Gaussian of
// that radius), at the image's own scale.
QImage Blurred(const QImage& image, int radius);
// Paints the soft shadow of `shape` (filled with `color`, moved by `offset`, blurred by `radius`).
void SoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, int radius, const QColor& color);
// Paints `shape` filled with `color` and blurred by `radius`: a glow around it.
void Glow(QPainter& painter, const QPainterPath& shape, int radius, const QColor& color);

// Linear mix of two colours, t = 0 gives a, t = 1 gives b (alpha mixed too).
QColor Mix(const QColor& a, const QColor& b, double t);
// The colour with its alpha replaced.
QColor WithAlpha(QColor color, int alpha);

}  // namespace artgen
