#include "platform/RenderDevice.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace detail {

// Rectangles of device pixels; ones drawn one after the other next to each other are kept
// as the box around them (the marks of one cell, a text and its shadow).
using Areas = std::vector<QRect>;

inline void Add(Areas& areas, const QRect& area) {
    if (!areas.empty() && areas.back().adjusted(-1, -1, 1, 1).intersects(area))
        areas.back() |= area;
    else
        areas.push_back(area);
}

// One of the two frame images and how it differs from the layers it was drawn from: it shows
// the copy `layer` outside `drawn`, and the copy `root` (the first in a line of layers each
// started from the one before) outside `sinceRoot`. Both are 0 when it follows no layer.
struct FrameImage {
    QImage image;  // device pixels, its device pixel ratio the device's scale
    std::uint64_t layer = 0;
    Areas drawn;
    std::uint64_t root = 0;
    Areas sinceRoot;
    bool fresh = false;  // cleared or drawn since it was last presented

    void FollowNone() {
        layer = root = 0;
        drawn.clear();
        sinceRoot.clear();
    }
};

// The frame images and, while a scene is open, the painter drawing into the back one.
// Sprites hold it weakly, so a released device leaves them harmless.
struct Surface {
    QSize scene;
    qreal scale = 1;
    std::array<FrameImage, 2> frames;
    std::size_t back = 0;
    std::optional<QPainter> painter;

    FrameImage& Back() { return frames[back]; }

    // Notes that the back image changed inside `rect` (scene pixels), when it follows a layer.
    void Touch(const QRectF& rect) {
        FrameImage& frame = Back();
        if (frame.layer == 0 || rect.isEmpty()) return;
        const QRectF pixels(rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale);
        QRect touched = pixels.toAlignedRect();
        // Edges between device pixels may be touched by the pixels on either side.
        if (scale != std::floor(scale)) touched.adjust(-1, -1, 1, 1);
        touched &= frame.image.rect();
        if (touched.isEmpty()) return;
        Add(frame.drawn, touched);
        Add(frame.sinceRoot, touched);
    }
};

}  // namespace detail

namespace {

std::atomic<bool> createFails{false};
std::atomic<std::uint64_t> lastLayerId{0};

// Up to this many rectangles drawn in two frames, the change between them is told exactly.
constexpr std::size_t ExactChangeRects = 8;

// Copies the `area` pixels of `from` into `to`, two images of one size and format.
void CopyPixels(QImage& to, const QImage& from, const QRect& area) {
    const QRect inside = area & to.rect();
    if (inside.isEmpty()) return;
    const int depth = to.depth() / 8;
    const auto bytes = static_cast<std::size_t>(inside.width() * depth);
    uchar* target = to.bits();
    const uchar* source = from.constBits();
    const auto line = static_cast<std::ptrdiff_t>(to.bytesPerLine());
    const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(inside.x() * depth);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::memcpy(target + y * line + offset, source + y * line + offset, bytes);
}

// Copies the pixels of both lists of areas; an area of the second that the first lists too (a
// frame drawn as the one before it) is copied once.
void CopyPixels(QImage& to, const QImage& from, const detail::Areas& first, const detail::Areas& second) {
    for (const QRect& area : first) CopyPixels(to, from, area);
    for (const QRect& area : second)
        if (std::find(first.begin(), first.end(), area) == first.end()) CopyPixels(to, from, area);
}

void CopyAllPixels(QImage& to, const QImage& from) {
    std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
}

// The picture of twice the resolution beside `path`, when there is one of exactly `size`.
QImage DoublePicture(const QString& path, QSize size) {
    const QFileInfo file(path);
    if (file.suffix().isEmpty()) return {};
    const QString twice = file.path() + '/' + file.completeBaseName() + "@2x." + file.suffix();
    if (!QFileInfo(twice).isFile()) return {};
    QImageReader reader(twice);
    reader.setAutoTransform(false);
    if (reader.size() != size) return {};
    return reader.read();
}

}  // namespace

// ---- Texture ----

Texture::Texture(QImage image, qreal scale, QSize size) : image_(std::move(image)), scale_(scale), size_(size) {}

std::shared_ptr<Texture> Texture::Load(const QString& path, qreal scale) {
    if (path.isEmpty() || !QFileInfo(path).isFile() || !(scale > 0)) return nullptr;
    QImageReader reader(path);
    reader.setAutoTransform(false);
    QSize size = reader.size();
    QImage pixels;
    if (scale > 1 && size.isValid()) {
        const QImage twice = DoublePicture(path, size * 2);
        const QSize target(qRound(size.width() * scale), qRound(size.height() * scale));
        if (!twice.isNull())
            pixels =
                twice.size() == target ? twice : twice.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (pixels.isNull()) {
        pixels = reader.read();
        if (pixels.isNull()) return nullptr;
        size = pixels.size();
        if (scale != 1)
            pixels = pixels.scaled(qRound(size.width() * scale), qRound(size.height() * scale), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
    }
    std::shared_ptr<Texture> texture = FromImage(pixels, scale);
    if (!texture) return nullptr;
    texture->size_ = size;
    texture->path_ = path;
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, qreal scale) {
    return Load(QString::fromStdString(path), scale);
}

std::shared_ptr<Texture> Texture::FromImage(const QImage& image, qreal scale) {
    if (image.isNull() || !(scale > 0)) return nullptr;
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull()) return nullptr;
    const QSize size(qRound(pixels.width() / scale), qRound(pixels.height() / scale));
    return std::make_shared<Texture>(std::move(pixels), scale, size);
}

// ---- Sprite ----

Sprite::Sprite(std::weak_ptr<detail::Surface> surface) : surface_(std::move(surface)) {}

Sprite::~Sprite() { End(); }

bool Sprite::Begin() {
    if (open_) return false;
    const auto surface = surface_.lock();
    if (!surface || !surface->painter) return false;
    open_ = true;
    return true;
}

QPainter* Sprite::Painter() const {
    if (!open_) return nullptr;
    const auto surface = surface_.lock();
    if (!surface || !surface->painter) return nullptr;
    return &*surface->painter;
}

void Sprite::Touch(const QRectF& rect) const {
    if (const auto surface = surface_.lock()) surface->Touch(rect);
}

bool Sprite::Draw(const Texture* texture, const QRect& source, QPointF position, int alpha) {
    QPainter* painter = Painter();
    if (painter == nullptr || texture == nullptr) return false;
    const QRect wanted = source.normalized();
    const QRect inside = wanted.intersected(QRect(QPoint(0, 0), QSize(texture->Width(), texture->Height())));
    if (inside.isEmpty()) return true;
    const QPointF at = position + QPointF(inside.topLeft() - wanted.topLeft());
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setOpacity(std::clamp(alpha, 0, 255) / 255.0);
    const qreal scale = texture->Scale();
    if (scale == 1) {
        painter->drawImage(at, texture->Image(), inside);
    } else {
        // The texture's own pixels of the rectangle, one to one where the frame has the same scale.
        const int left = qRound(inside.left() * scale);
        const int top = qRound(inside.top() * scale);
        const QRect pixels(left, top, qRound((inside.right() + 1) * scale) - left,
                           qRound((inside.bottom() + 1) * scale) - top);
        painter->drawImage(QRectF(at, QSizeF(pixels.size()) / scale), texture->Image(), pixels);
    }
    Touch(QRectF(at, QSizeF(inside.size())));
    return true;
}

bool Sprite::End() {
    if (!open_) return false;
    open_ = false;
    return true;
}

// ---- Font ----

Font::Font(int height, const QString& faceName, int quality) {
    font_.setFamily(faceName);
    font_.setWeight(QFont::Normal);
    font_.setItalic(false);
    switch (quality) {
        case 1:
            font_.setStyleStrategy(QFont::PreferAntialias);
            font_.setHintingPreference(QFont::PreferVerticalHinting);
            break;
        case 2:
            font_.setStyleStrategy(QFont::PreferAntialias);
            font_.setHintingPreference(QFont::PreferFullHinting);
            break;
        default: break;
    }
    if (height < 0) {
        font_.setPixelSize(-height);
    } else if (height > 0) {
        // A positive height is the whole cell: scale the em so that ascent plus descent fit it.
        font_.setPixelSize(height);
        const QFontMetricsF metrics(font_);
        const qreal cell = metrics.ascent() + metrics.descent();
        if (cell > 0)
            font_.setPixelSize(std::max(1, static_cast<int>(std::lround(static_cast<qreal>(height) * height / cell))));
    }
    // Glyphs may reach past their advances (italic, overhanging letters), never past the clip.
    overhang_ = QFontMetrics(font_).height() / 2 + 2;
}

bool Font::DrawText(Sprite& sprite, const QString& text, const QRect& rect, int align, const QColor& color) const {
    QPainter* painter = sprite.Painter();
    if (painter == nullptr) return false;
    if (text.isEmpty()) return true;
    sprite.Touch(DrawLine(*painter, text, rect, align, color));
    return true;
}

bool Font::DrawText(Sprite& sprite, const std::u16string& text, const QRect& rect, int align,
                    const QColor& color) const {
    return DrawText(sprite, QString::fromStdU16String(text), rect, align, color);
}

QRect Font::DrawLine(QPainter& painter, const QString& text, const QRect& rect, int align, const QColor& color) const {
    Qt::Alignment flags = Qt::AlignVCenter;
    if (align == Center)
        flags |= Qt::AlignHCenter;
    else if (align == Right)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1.0);
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(font_);
    painter.setPen(color);
    QRect laidOut;
    painter.drawText(rect, static_cast<int>(flags) | Qt::TextSingleLine, text, &laidOut);
    painter.restore();
    return laidOut.adjusted(-overhang_, -overhang_, overhang_, overhang_) & rect;
}

// ---- Layer ----

void Layer::Drop() {
    image_ = QImage();
    id_ = root_ = 0;
    sinceRoot_.clear();
}

// ---- RenderDevice ----

RenderDevice::RenderDevice() = default;

RenderDevice::~RenderDevice() { Release(); }

void RenderDevice::SetCreateFailsForTesting(bool fail) { createFails = fail; }

bool RenderDevice::MakeFrames(QSize scene, qreal scale) {
    if (scene.isEmpty() || !(scale > 0)) return false;
    const QSize pixels(qCeil(scene.width() * scale), qCeil(scene.height() * scale));
    std::array<detail::FrameImage, 2> frames;
    for (detail::FrameImage& frame : frames) {
        frame.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        if (frame.image.isNull()) return false;
        frame.image.setDevicePixelRatio(scale);
        frame.image.fill(Qt::black);
        frame.fresh = true;
    }
    surface_->scene = scene;
    surface_->scale = scale;
    surface_->frames = std::move(frames);
    surface_->back = 0;
    return true;
}

bool RenderDevice::Create(int width, int height, qreal scale) {
    Release();
    if (createFails) return false;
    surface_ = std::make_shared<detail::Surface>();
    if (!MakeFrames(QSize(width, height), scale)) {
        surface_.reset();
        return false;
    }
    return true;
}

void RenderDevice::Release() {
    if (!surface_) return;
    if (surface_->painter) surface_->painter->end();
    surface_.reset();
}

bool RenderDevice::IsCreated() const { return surface_ != nullptr; }

bool RenderDevice::Resize(int width, int height) {
    if (!surface_ || surface_->painter) return false;
    return MakeFrames(QSize(width, height), surface_->scale);
}

bool RenderDevice::SetScale(qreal scale) {
    if (!surface_ || surface_->painter) return false;
    return MakeFrames(surface_->scene, scale);
}

int RenderDevice::Width() const { return surface_ ? surface_->scene.width() : 0; }

int RenderDevice::Height() const { return surface_ ? surface_->scene.height() : 0; }

qreal RenderDevice::Scale() const { return surface_ ? surface_->scale : 1; }

std::shared_ptr<Sprite> RenderDevice::CreateSprite() {
    if (!surface_) return nullptr;
    return std::shared_ptr<Sprite>(new Sprite(surface_));
}

bool RenderDevice::Clear(const QColor& color) {
    if (!surface_) return false;
    detail::FrameImage& frame = surface_->Back();
    if (surface_->painter) {
        QPainter& painter = *surface_->painter;
        painter.save();
        painter.setClipping(false);
        painter.setOpacity(1.0);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRectF(QPointF(0, 0), frame.image.deviceIndependentSize()), color);
        painter.restore();
    } else {
        frame.image.fill(color);
    }
    frame.FollowNone();
    frame.fresh = true;
    return true;
}

bool RenderDevice::BeginScene() {
    if (!surface_ || surface_->painter) return false;
    detail::FrameImage& frame = surface_->Back();
    frame.FollowNone();
    frame.fresh = true;
    surface_->painter.emplace();
    if (!surface_->painter->begin(&frame.image)) {
        surface_->painter.reset();
        return false;
    }
    surface_->painter->setRenderHint(QPainter::TextAntialiasing, true);
    return true;
}

bool RenderDevice::BeginScene(const Layer& from) {
    if (!surface_ || surface_->painter || !from.IsKept()) return false;
    detail::FrameImage& frame = surface_->Back();
    if (from.image_.size() != frame.image.size() || from.image_.format() != frame.image.format()) return false;
    // Put back only what differs from the layer, where that is known.
    if (frame.layer == from.id_) {
        for (const QRect& area : frame.drawn) CopyPixels(frame.image, from.image_, area);
    } else if (frame.root == from.root_) {
        CopyPixels(frame.image, from.image_, frame.sinceRoot, from.sinceRoot_);
    } else {
        CopyAllPixels(frame.image, from.image_);
    }
    if (!BeginScene()) return false;
    frame.layer = from.id_;
    frame.root = from.root_;
    frame.sinceRoot = from.sinceRoot_;
    return true;
}

bool RenderDevice::KeepLayer(Layer& layer) {
    if (!surface_ || !surface_->painter) return false;
    detail::FrameImage& frame = surface_->Back();
    const bool sameImage = layer.image_.size() == frame.image.size() && layer.image_.format() == frame.image.format();
    if (sameImage && layer.IsKept() && frame.root != 0 && layer.root_ == frame.root) {
        CopyPixels(layer.image_, frame.image, layer.sinceRoot_, frame.sinceRoot);
    } else if (sameImage) {
        CopyAllPixels(layer.image_, frame.image);
    } else {
        layer.image_ = frame.image.copy();
    }
    layer.id_ = ++lastLayerId;
    if (frame.root == 0) {
        layer.root_ = layer.id_;
        layer.sinceRoot_.clear();
    } else {
        layer.root_ = frame.root;
        layer.sinceRoot_ = frame.sinceRoot;
    }
    frame.layer = layer.id_;
    frame.drawn.clear();
    frame.root = layer.root_;
    frame.sinceRoot = layer.sinceRoot_;
    return true;
}

bool RenderDevice::EndScene() {
    if (!surface_ || !surface_->painter) return false;
    surface_->painter->end();
    surface_->painter.reset();
    return true;
}

bool RenderDevice::InScene() const { return surface_ && surface_->painter; }

bool RenderDevice::Present() {
    if (!surface_ || surface_->painter) return false;
    detail::FrameImage& frame = surface_->Back();
    if (!frame.fresh && !presented_.isNull()) {
        // Nothing was drawn since the last Present: that frame again, unchanged.
        changed_ = QRegion();
        if (handler_) handler_(presented_);
        return true;
    }
    const detail::FrameImage& before = surface_->frames[surface_->back ^ 1];
    const qreal scale = surface_->scale;
    if (frame.layer != 0 && frame.layer == before.layer && !presented_.isNull()) {
        // A few rectangles exactly (a moved piece); many (a board) as the box around them,
        // which costs less to tell than their union.
        const std::size_t count = frame.drawn.size() + before.drawn.size();
        QRect box;
        QRegion changed;
        for (const std::vector<QRect>* drawn : {&std::as_const(frame.drawn), &before.drawn})
            for (const QRect& area : *drawn) {
                const QRect scene =
                    QRectF(area.x() / scale, area.y() / scale, area.width() / scale, area.height() / scale)
                        .toAlignedRect();
                if (count <= ExactChangeRects)
                    changed += scene;
                else
                    box |= scene;
            }
        changed_ = count <= ExactChangeRects ? changed : QRegion(box);
    } else {
        changed_ = QRegion(QRect(QPoint(0, 0), surface_->scene));
    }
    frame.fresh = false;
    presented_ = frame.image;
    surface_->back ^= 1;
    if (handler_) handler_(presented_);
    return true;
}

}  // namespace platform
