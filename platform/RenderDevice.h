// The 2D drawing layer of the renderer: frame images, textures, sprite batches and a font.
//
// Everything is placed in scene pixels. A device made for a screen of a higher pixel ratio
// (`scale`, device pixels per scene pixel) keeps its frames at that resolution: text is drawn
// at full resolution, and a texture loaded for that scale is copied pixel for pixel.
//
// Frames are drawn into two images in turn, so that presenting one never copies it. A frame
// may start from a layer (a copy of an earlier frame as drawn up to some point) instead of
// drawing everything again: the device remembers what each image drew since it last started
// from the layer, puts back only that, and tells which part of the presented frame changed.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;

namespace platform {

namespace detail {
struct Surface;
}

// A picture loaded for drawing. Its pixels map one to one onto the scene at its scale: a
// source rectangle is given in scene pixels of the picture from its top-left corner.
class Texture {
public:
    // The picture in the file, or nullptr when the file is missing or cannot be decoded. Above
    // scale 1 the picture of twice the resolution beside it ("pieces@2x.png" beside
    // "pieces.png") is taken when it has exactly twice the sides; otherwise, or at a scale other
    // than 2, the picture is scaled once, here, to the scale.
    static std::shared_ptr<Texture> Load(const QString& path, qreal scale = 1);
    static std::shared_ptr<Texture> Load(const std::string& path, qreal scale = 1);
    // A texture holding a copy of `image`, whose pixels are `scale` to a scene pixel; nullptr
    // for a null image.
    static std::shared_ptr<Texture> FromImage(const QImage& image, qreal scale = 1);

    // The size in scene pixels.
    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }
    // Device pixels per scene pixel.
    qreal Scale() const { return scale_; }
    // The pixels, premultiplied ARGB (pictures without alpha are opaque), at the texture's scale.
    const QImage& Image() const { return image_; }
    // The file it was loaded from (empty for one made from an image).
    const QString& Path() const { return path_; }

    Texture(QImage image, qreal scale, QSize size);

private:
    QImage image_;
    qreal scale_ = 1;
    QSize size_;
    QString path_;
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

private:
    friend class RenderDevice;
    friend class Font;
    explicit Sprite(std::weak_ptr<detail::Surface> surface);
    // The painter of the open batch; nullptr when closed.
    QPainter* Painter() const;
    // Notes that the batch drew inside `rect` (scene pixels).
    void Touch(const QRectF& rect) const;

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
    // clipped to `rect`, in an open batch. An empty text draws nothing. False when the batch is
    // not open.
    bool DrawText(Sprite& sprite, const QString& text, const QRect& rect, int align, const QColor& color) const;
    bool DrawText(Sprite& sprite, const std::u16string& text, const QRect& rect, int align, const QColor& color) const;

private:
    // Draws a non-empty line as DrawText says; returns the part of `rect` it may have drawn in.
    QRect DrawLine(QPainter& painter, const QString& text, const QRect& rect, int align, const QColor& color) const;

    QFont font_;
    int overhang_ = 0;  // how far drawn glyphs may lie outside the box their advances make
};

// A copy of a frame as it was drawn up to some point, which later frames of the same device
// start from. Held by whoever draws the frames; empty until kept.
class Layer {
public:
    bool IsKept() const { return id_ != 0; }
    // Forgets the copy: frames can no longer start from it.
    void Drop();

private:
    friend class RenderDevice;
    QImage image_;
    std::uint64_t id_ = 0;          // names the copy: changes with every copy kept
    std::uint64_t root_ = 0;        // the copy it was drawn from: outside `sinceRoot_` the same
    std::vector<QRect> sinceRoot_;  // device pixels
};

// The drawing target in place of a graphics device: premultiplied ARGB frame images that a
// scene is drawn into and that Present hands to whoever shows them.
class RenderDevice {
public:
    using PresentHandler = std::function<void(const QImage& frame)>;

    RenderDevice();
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // Makes the frame images (cleared to opaque black) for a scene of `width` x `height` scene
    // pixels at `scale` device pixels each. False, with no device, for a size or scale that is
    // not positive, when the images cannot be had, or while creation is forced to fail.
    bool Create(int width, int height, qreal scale = 1);
    // Drops the frame images; sprites made by this device stop drawing.
    void Release();
    bool IsCreated() const;
    // New frame images of the given scene size (contents black) at the same scale; false
    // without a device, inside a scene, or for a size that is not positive.
    bool Resize(int width, int height);
    // New frame images of the same scene size at another scale, as Resize.
    bool SetScale(qreal scale);
    // The scene size, in scene pixels, and the device pixels per scene pixel.
    int Width() const;
    int Height() const;
    qreal Scale() const;

    // A sprite batch drawing into this device; nullptr without a device.
    std::shared_ptr<Sprite> CreateSprite();

    // Fills the whole frame with `color` (alpha included, replacing what was there).
    bool Clear(const QColor& color);
    // Starts drawing a frame over what the frame image held; false without a device or when a
    // scene is open already.
    bool BeginScene();
    // Starts drawing a frame from a layer kept by this device at its present size: the frame
    // shows the layer, then whatever is drawn. False, with no scene, without a device, inside
    // a scene, or for a layer not kept or of another size.
    bool BeginScene(const Layer& from);
    // Inside a scene: keeps a copy of the frame as drawn so far in `layer`. False outside one.
    bool KeepLayer(Layer& layer);
    // Ends the frame; any batch still open is closed. False when no scene is open.
    bool EndScene();
    bool InScene() const;
    // Makes the frame the presented one and hands it to the present handler. False without a
    // device or inside a scene.
    bool Present();
    // The last presented frame (a null image before the first Present). Its pixels are
    // Scale() to a scene pixel (its device pixel ratio says so).
    const QImage& Frame() const { return presented_; }
    // The part of the last presented frame, in scene pixels, that may differ from the frame
    // presented before it: the whole frame unless both started from the same layer.
    const QRegion& Changed() const { return changed_; }
    void SetPresentHandler(PresentHandler handler) { handler_ = std::move(handler); }

    // While set, Create fails, as on a machine without a usable device (for tests).
    static void SetCreateFailsForTesting(bool fail);

private:
    bool MakeFrames(QSize scene, qreal scale);

    std::shared_ptr<detail::Surface> surface_;
    QImage presented_;
    QRegion changed_;
    PresentHandler handler_;
};

}  // namespace platform
