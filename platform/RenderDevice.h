// The 2D drawing layer of the renderer: a frame image, textures, sprite batches and a font.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QPainter;

namespace platform {

namespace detail {
struct Surface;
}

// A picture loaded for drawing. Its pixels map one to one onto the scene: a source rectangle
// is given in picture pixels from the top-left corner.
class Texture {
public:
    // The picture in the file, or nullptr when the file is missing or cannot be decoded.
    static std::shared_ptr<Texture> Load(const QString& path);
    static std::shared_ptr<Texture> Load(const std::string& path);
    // A texture holding a copy of `image`; nullptr for a null image.
    static std::shared_ptr<Texture> FromImage(const QImage& image);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    // The pixels, premultiplied ARGB (pictures without alpha are opaque).
    const QImage& Image() const { return image_; }

    explicit Texture(QImage image);

private:
    QImage image_;
};

// A sprite batch: draws rectangles of textures at positions, blended over the frame.
// Drawing happens only between Begin and End, and only while its device is in a scene.
class Sprite {
public:
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // Opens the batch; false when it is open already, or its device is gone or not in a scene.
    bool Begin();
    // Draws the `source` rectangle of `texture` with its top-left corner at `position` (scene
    // pixels), its alpha multiplied by `alpha` (0..255, clamped) and no tint. The part of
    // `source` that lies outside the texture is not drawn. False when the batch is not open
    // or there is no texture.
    bool Draw(const Texture* texture, const QRect& source, QPointF position, int alpha);
    // Closes the batch; false when it was not open.
    bool End();
    bool IsOpen() const { return open_; }
    // The painter of the open batch for text drawn in it; nullptr when closed.
    QPainter* Painter() const;

private:
    friend class RenderDevice;
    explicit Sprite(std::weak_ptr<detail::Surface> surface);

    std::weak_ptr<detail::Surface> surface_;
    bool open_ = false;
};

// The one font of the on-screen labels.
class Font {
public:
    // `height` > 0 is the height of the character cell (ascent plus descent) in pixels,
    // `height` < 0 the height of the characters themselves, 0 the default size. `quality`:
    // 1 smooth and lightly hinted (subpixel-like), 2 antialiased and fully hinted, any other
    // value the system's default rendering.
    Font(int height, const QString& faceName, int quality);

    const QFont& QtFont() const { return font_; }

    // Alignment values of DrawText.
    enum Align { Left = 0, Center = 1, Right = 2 };

    // Draws `text` as one line inside `rect`, centred vertically, aligned horizontally by
    // `align` (0 left, 1 centred, 2 right, anything else left) in `color` (its alpha included),
    // clipped to `rect`. An empty text draws nothing. The Sprite form needs an open batch and
    // returns false otherwise.
    bool DrawText(Sprite& sprite, const QString& text, const QRect& rect, int align, const QColor& color) const;
    bool DrawText(Sprite& sprite, const std::u16string& text, const QRect& rect, int align, const QColor& color) const;
    bool DrawText(QPainter& painter, const QString& text, const QRect& rect, int align, const QColor& color) const;

private:
    QFont font_;
};

// The drawing target in place of a graphics device: a premultiplied ARGB frame image that a
// scene is drawn into and that Present hands to whoever shows it.
class RenderDevice {
public:
    using PresentHandler = std::function<void(const QImage& frame)>;

    RenderDevice();
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // Makes the frame image (cleared to opaque black). False, with no device, for a size
    // that is not positive, when the image cannot be had, or while creation is forced to fail.
    bool Create(int width, int height);
    // Drops the frame image; sprites made by this device stop drawing.
    void Release();
    bool IsCreated() const;
    // A new frame image of the given size (contents black); false without a device, inside a
    // scene, or for a size that is not positive.
    bool Resize(int width, int height);
    int Width() const;
    int Height() const;

    // A sprite batch drawing into this device; nullptr without a device.
    std::shared_ptr<Sprite> CreateSprite();

    // Fills the whole frame with `color` (alpha included, replacing what was there).
    bool Clear(const QColor& color);
    // Starts drawing a frame; false without a device or when a scene is open already.
    bool BeginScene();
    // Ends the frame; any batch still open is closed. False when no scene is open.
    bool EndScene();
    bool InScene() const;
    // Makes the frame the presented one and hands it to the present handler. False without a
    // device or inside a scene.
    bool Present();
    // The last presented frame (a null image before the first Present).
    const QImage& Frame() const { return presented_; }
    void SetPresentHandler(PresentHandler handler) { handler_ = std::move(handler); }

    // While set, Create fails, as on a machine without a usable device (for tests).
    static void SetCreateFailsForTesting(bool fail);

private:
    std::shared_ptr<detail::Surface> surface_;
    QImage presented_;
    PresentHandler handler_;
};

}  // namespace platform
