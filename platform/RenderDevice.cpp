#include "platform/RenderDevice.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

namespace platform {

namespace detail {

// The frame image and, while a scene is open, the painter drawing into it. Sprites hold it
// weakly, so a released device leaves them harmless.
struct Surface {
    QImage back;
    std::optional<QPainter> painter;
};

}  // namespace detail

namespace {

std::atomic<bool> createFails{false};

}  // namespace

// ---- Texture ----

Texture::Texture(QImage image) : image_(std::move(image)) {}

std::shared_ptr<Texture> Texture::Load(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return nullptr;
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    if (image.isNull()) return nullptr;
    return FromImage(image);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) { return Load(QString::fromStdString(path)); }

std::shared_ptr<Texture> Texture::FromImage(const QImage& image) {
    if (image.isNull()) return nullptr;
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull()) return nullptr;
    return std::make_shared<Texture>(std::move(pixels));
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

bool Sprite::Draw(const Texture* texture, const QRect& source, QPointF position, int alpha) {
    QPainter* painter = Painter();
    if (painter == nullptr || texture == nullptr) return false;
    const QRect inside = source.normalized().intersected(texture->Image().rect());
    if (inside.isEmpty()) return true;
    const QPointF at = position + QPointF(inside.topLeft() - source.normalized().topLeft());
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setOpacity(std::clamp(alpha, 0, 255) / 255.0);
    painter->drawImage(at, texture->Image(), inside);
    painter->restore();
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
}

bool Font::DrawText(Sprite& sprite, const QString& text, const QRect& rect, int align, const QColor& color) const {
    QPainter* painter = sprite.Painter();
    if (painter == nullptr) return false;
    return DrawText(*painter, text, rect, align, color);
}

bool Font::DrawText(Sprite& sprite, const std::u16string& text, const QRect& rect, int align,
                    const QColor& color) const {
    return DrawText(sprite, QString::fromStdU16String(text), rect, align, color);
}

bool Font::DrawText(QPainter& painter, const QString& text, const QRect& rect, int align, const QColor& color) const {
    if (text.isEmpty()) return true;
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
    painter.drawText(rect, static_cast<int>(flags) | Qt::TextSingleLine, text);
    painter.restore();
    return true;
}

// ---- RenderDevice ----

RenderDevice::RenderDevice() = default;

RenderDevice::~RenderDevice() { Release(); }

void RenderDevice::SetCreateFailsForTesting(bool fail) { createFails = fail; }

bool RenderDevice::Create(int width, int height) {
    Release();
    if (createFails || width <= 0 || height <= 0) return false;
    auto surface = std::make_shared<detail::Surface>();
    surface->back = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (surface->back.isNull()) return false;
    surface->back.fill(Qt::black);
    surface_ = std::move(surface);
    return true;
}

void RenderDevice::Release() {
    if (!surface_) return;
    if (surface_->painter) surface_->painter->end();
    surface_.reset();
}

bool RenderDevice::IsCreated() const { return surface_ != nullptr; }

bool RenderDevice::Resize(int width, int height) {
    if (!surface_ || surface_->painter || width <= 0 || height <= 0) return false;
    QImage back(width, height, QImage::Format_ARGB32_Premultiplied);
    if (back.isNull()) return false;
    back.fill(Qt::black);
    surface_->back = std::move(back);
    return true;
}

int RenderDevice::Width() const { return surface_ ? surface_->back.width() : 0; }

int RenderDevice::Height() const { return surface_ ? surface_->back.height() : 0; }

std::shared_ptr<Sprite> RenderDevice::CreateSprite() {
    if (!surface_) return nullptr;
    return std::shared_ptr<Sprite>(new Sprite(surface_));
}

bool RenderDevice::Clear(const QColor& color) {
    if (!surface_) return false;
    if (surface_->painter) {
        QPainter& painter = *surface_->painter;
        painter.save();
        painter.setClipping(false);
        painter.setOpacity(1.0);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(surface_->back.rect(), color);
        painter.restore();
    } else {
        surface_->back.fill(color);
    }
    return true;
}

bool RenderDevice::BeginScene() {
    if (!surface_ || surface_->painter) return false;
    surface_->painter.emplace();
    if (!surface_->painter->begin(&surface_->back)) {
        surface_->painter.reset();
        return false;
    }
    surface_->painter->setRenderHint(QPainter::TextAntialiasing, true);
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
    presented_ = surface_->back;
    if (handler_) handler_(presented_);
    return true;
}

}  // namespace platform
