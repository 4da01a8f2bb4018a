/*
 * Tests RenderDevice and the Sprite, Texture, Font and Layer types drawn with it. A device is
 * created with a size and an optional scale, cleared, and a scene is begun. Sprites from the
 * device draw textures and text only between Begin and End within that scene. EndScene and Present
 * then publish the frame, which Frame returns and a present handler receives. A Layer kept during
 * a scene lets later scenes start from that content, and Changed gives the region that differs
 * from the frame shown before.
 */
#include "platform/RenderDevice.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

constexpr int Width = 800;
constexpr int Height = 642;

// A device with an open scene on a transparent frame, as the renderer draws one.
class RenderDeviceTest : public ::testing::Test {
protected:
    // The order matters: create, clear to transparent, begin the scene, then make the sprite.
    // Starting from full transparency lets Drawn find only what a test painted.
    void SetUp() override {
        ASSERT_TRUE(device_.Create(Width, Height));
        ASSERT_TRUE(device_.Clear(QColor(0, 0, 0, 0)));
        ASSERT_TRUE(device_.BeginScene());
        sprite_ = device_.CreateSprite();
        ASSERT_NE(sprite_, nullptr);
    }

    QImage Finish() {
        EXPECT_TRUE(device_.EndScene());
        EXPECT_TRUE(device_.Present());
        return device_.Frame();
    }

    // The smallest rectangle around every pixel that is not fully transparent.
    static QRect Drawn(const QImage& frame) {
        QRect box;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (qAlpha(frame.pixel(x, y)) != 0) box |= QRect(x, y, 1, 1);
        return box;
    }

    platform::RenderDevice device_;
    std::shared_ptr<platform::Sprite> sprite_;
};

// An 8 x 8 picture of four opaque 4 x 4 quadrants: red, green / blue, white.
std::shared_ptr<platform::Texture> Quadrants() {
    QImage image(8, 8, QImage::Format_ARGB32);
    const QColor colours[4] = {Qt::red, Qt::green, Qt::blue, Qt::white};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) image.setPixelColor(x, y, colours[(y / 4) * 2 + x / 4]);
    return platform::Texture::FromImage(image);
}

TEST_F(RenderDeviceTest, APictureDrawnWithHalfAlphaLandsAtItsPositionHalfTransparent) {
    const auto texture = Quadrants();
    ASSERT_TRUE(sprite_->Begin());
    ASSERT_TRUE(sprite_->Draw(texture.get(), QRect(0, 0, 8, 8), QPointF(100, 42), 128));
    ASSERT_TRUE(sprite_->End());
    const QImage frame = Finish();

    EXPECT_EQ(Drawn(frame), QRect(100, 42, 8, 8));
    // (101, 43) is offset (1, 1) in the red quadrant; (107, 49) is offset (7, 7) in the white one,
    // whose full blue channel is checked.
    const QColor red = frame.pixelColor(101, 43);
    EXPECT_NEAR(red.alpha(), 128, 1);
    EXPECT_GE(red.red(), 250);
    EXPECT_LE(red.green(), 4);
    const QColor white = frame.pixelColor(107, 49);
    EXPECT_NEAR(white.alpha(), 128, 1);
    EXPECT_GE(white.blue(), 250);
}

TEST_F(RenderDeviceTest, ThePicturesOwnAlphaIsMultipliedBySpriteAlpha) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 255, 128));
    const auto texture = platform::Texture::FromImage(image);
    ASSERT_TRUE(sprite_->Begin());
    ASSERT_TRUE(sprite_->Draw(texture.get(), QRect(0, 0, 4, 4), QPointF(0, 0), 128));
    ASSERT_TRUE(sprite_->Draw(texture.get(), QRect(0, 0, 4, 4), QPointF(10, 0), 255));
    sprite_->End();
    const QImage frame = Finish();
    // The picture's own alpha 128 times the sprite alpha 128/255 gives about 64; the second draw
    // at 255 keeps 128.
    EXPECT_NEAR(frame.pixelColor(1, 1).alpha(), 64, 2);
    EXPECT_NEAR(frame.pixelColor(11, 1).alpha(), 128, 1);
}

TEST_F(RenderDeviceTest, ASourceRectangleSelectsItsPartOfThePictureAndIsClippedToIt) {
    const auto texture = Quadrants();
    ASSERT_TRUE(sprite_->Begin());
    ASSERT_TRUE(sprite_->Draw(texture.get(), QRect(4, 0, 4, 4), QPointF(10, 10), 255));      // green
    // The source (6, 6, 5, 5) reaches past the 8 x 8 picture, so it is cut to (6, 6, 2, 2), and
    // only 2 x 2 white pixels land at (30, 30).
    ASSERT_TRUE(sprite_->Draw(texture.get(), QRect(6, 6, 5, 5), QPointF(30, 30), 255));      // 2 x 2 of white
    // A source wholly outside the picture draws nothing, though Draw still returns true.
    ASSERT_TRUE(sprite_->Draw(texture.get(), QRect(100, 100, 5, 5), QPointF(60, 60), 255));  // nothing
    sprite_->End();
    const QImage frame = Finish();

    for (int y = 10; y < 14; ++y)
        for (int x = 10; x < 14; ++x) EXPECT_EQ(frame.pixelColor(x, y), QColor(Qt::green)) << x << "," << y;
    EXPECT_EQ(frame.pixelColor(30, 30), QColor(Qt::white));
    EXPECT_EQ(frame.pixelColor(31, 31), QColor(Qt::white));
    EXPECT_EQ(Drawn(frame), QRect(10, 10, 4, 4) | QRect(30, 30, 2, 2));
}

TEST_F(RenderDeviceTest, DrawingOutsideAnOpenBatchIsRefused) {
    const auto texture = Quadrants();
    // Without Begin, both Draw and End fail. A second Begin on an open batch fails, and a null
    // texture is refused.
    EXPECT_FALSE(sprite_->Draw(texture.get(), QRect(0, 0, 8, 8), QPointF(0, 0), 255));
    EXPECT_FALSE(sprite_->End());
    ASSERT_TRUE(sprite_->Begin());
    EXPECT_FALSE(sprite_->Begin());
    EXPECT_FALSE(sprite_->Draw(nullptr, QRect(0, 0, 8, 8), QPointF(0, 0), 255));
    ASSERT_TRUE(sprite_->End());
    const QImage frame = Finish();
    EXPECT_TRUE(Drawn(frame).isEmpty());

    // Once the scene has ended, Begin fails. After Release, BeginScene fails and Begin keeps
    // returning false.
    EXPECT_FALSE(sprite_->Begin());  // the scene has ended
    device_.Release();
    EXPECT_FALSE(device_.BeginScene());
    EXPECT_FALSE(sprite_->Begin());  // the device is gone: harmless
}

TEST_F(RenderDeviceTest, ClearFillsTheFrameAndPresentHandsItOn) {
    // 0xff000000 in ARGB is opaque black.
    ASSERT_TRUE(device_.Clear(QColor(0xff000000u)));
    ASSERT_TRUE(device_.EndScene());
    QImage shown;
    int presents = 0;
    // The handler is called with the frame at each Present; the count shows it ran once.
    device_.SetPresentHandler([&](const QImage& frame) {
        shown = frame;
        ++presents;
    });
    ASSERT_TRUE(device_.Present());
    EXPECT_EQ(presents, 1);
    EXPECT_EQ(shown.size(), QSize(Width, Height));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(Width - 1, Height - 1), QColor(Qt::black));
    EXPECT_EQ(device_.Frame(), shown);

    // Resize changes the height the device reports.
    ASSERT_TRUE(device_.Resize(Width, Height - 42));
    EXPECT_EQ(device_.Height(), Height - 42);
}

TEST(RenderDeviceCreateTest, AForcedFailureLeavesNoDevice) {
    platform::RenderDevice device;
    // The switch is static, so it is turned off again right after the one Create it should break,
    // and later tests are unaffected.
    platform::RenderDevice::SetCreateFailsForTesting(true);
    EXPECT_FALSE(device.Create(Width, Height));
    platform::RenderDevice::SetCreateFailsForTesting(false);
    EXPECT_FALSE(device.IsCreated());
    EXPECT_EQ(device.CreateSprite(), nullptr);
    EXPECT_FALSE(device.BeginScene());
    EXPECT_FALSE(device.Present());
    // A zero width fails as well.
    EXPECT_FALSE(device.Create(0, Height));

    // After these failures the same object can still be created.
    EXPECT_TRUE(device.Create(Width, Height));
    EXPECT_TRUE(device.Present());
    EXPECT_EQ(device.Frame().size(), QSize(Width, Height));
}

TEST_F(RenderDeviceTest, TextLiesInsideItsRectangleWithTheRequestedAlignment) {
    const platform::Font font(20, QStringLiteral("Arial"), 1);
    // A positive height of 20 gives a line height of about 20 pixels.
    EXPECT_NEAR(QFontMetrics(font.QtFont()).height(), 20, 1);  // a positive height is the cell

    struct Case {
        int align;
        int top;
    };
    // The tops 20, 80 and 140 are 60 apart, so the three 30-pixel rectangles never overlap.
    const Case cases[] = {{platform::Font::Left, 20}, {platform::Font::Center, 80}, {platform::Font::Right, 140}};
    ASSERT_TRUE(sprite_->Begin());
    for (const Case& c : cases)
        ASSERT_TRUE(font.DrawText(*sprite_, std::u16string(u"Kestrova"), QRect(100, c.top, 400, 30), c.align,
                                  QColor(255, 255, 255, 255)));
    sprite_->End();
    const QImage frame = Finish();

    for (const Case& c : cases) {
        const QRect rect(100, c.top, 400, 30);
        // Each rectangle is cut out and measured, then moved back into frame coordinates.
        const QRect text = Drawn(frame.copy(rect)).translated(rect.topLeft());
        ASSERT_FALSE(text.isEmpty()) << c.align;
        EXPECT_TRUE(rect.contains(text)) << c.align;
        EXPECT_GT(text.width(), 40) << c.align;
        EXPECT_LT(text.width(), 140) << c.align;
        EXPECT_NEAR(text.center().y(), rect.center().y(), 4) << c.align;
        switch (c.align) {
            case platform::Font::Left: EXPECT_LE(text.left(), rect.left() + 3); break;
            case platform::Font::Center: EXPECT_NEAR(text.center().x(), rect.center().x(), 3); break;
            default: EXPECT_GE(text.right(), rect.right() - 3); break;
        }
    }
    // Nothing outside the three rectangles.
    EXPECT_TRUE((QRect(100, 20, 400, 150)).contains(Drawn(frame)));
}

TEST_F(RenderDeviceTest, TextIsClippedToItsRectangleAndKeepsItsColoursAlpha) {
    const platform::Font font(20, QStringLiteral("Arial"), 2);
    ASSERT_TRUE(sprite_->Begin());
    // The line is far wider than 60 pixels, so it is clipped at the rectangle's right edge.
    ASSERT_TRUE(font.DrawText(*sprite_, QStringLiteral("A rather long line of text"), QRect(10, 10, 60, 24),
                              platform::Font::Left, QColor(0, 0, 0, 100)));
    // An empty string draws nothing, yet succeeds.
    EXPECT_TRUE(font.DrawText(*sprite_, QString(), QRect(300, 300, 60, 24), platform::Font::Left, Qt::white));
    sprite_->End();
    // After End, DrawText fails just as Draw does.
    EXPECT_FALSE(font.DrawText(*sprite_, QStringLiteral("closed"), QRect(0, 0, 60, 24), 0, Qt::white));
    const QImage frame = Finish();

    const QRect drawn = Drawn(frame);
    EXPECT_TRUE(QRect(10, 10, 60, 24).contains(drawn));
    // The rectangle's last column is x = 69; reaching 60 shows the text runs to the clip edge.
    EXPECT_GE(drawn.right(), 60);  // the line reaches the clip edge
    int maxAlpha = 0;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y)
        for (int x = drawn.left(); x <= drawn.right(); ++x) maxAlpha = std::max(maxAlpha, qAlpha(frame.pixel(x, y)));
    // No pixel of the text goes above the colour's alpha of 100.
    EXPECT_NEAR(maxAlpha, 100, 2);
}

TEST(TextureTest, LoadsPicturesAndGivesNothingForMissingOrBrokenFiles) {
    QTemporaryDir dir;
    QImage opaque(12, 7, QImage::Format_RGB32);
    opaque.fill(QColor(10, 20, 30));
    ASSERT_TRUE(opaque.save(dir.path() + "/board.bmp"));
    QFile broken(dir.path() + "/broken.png");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\x89PNG\r\n\x1a\nthis is no picture");
    broken.close();

    const auto loaded = platform::Texture::Load(dir.path() + "/board.bmp");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 12);
    EXPECT_EQ(loaded->Height(), 7);
    EXPECT_EQ(loaded->Image().pixelColor(3, 3), QColor(10, 20, 30, 255));
    // Load also accepts a std::string path.
    EXPECT_NE(platform::Texture::Load((dir.path() + "/board.bmp").toStdString()), nullptr);

    EXPECT_EQ(platform::Texture::Load(dir.path() + "/missing.png"), nullptr);
    EXPECT_EQ(platform::Texture::Load(dir.path() + "/broken.png"), nullptr);
    // A folder and an empty path both give null.
    EXPECT_EQ(platform::Texture::Load(dir.path()), nullptr);  // a folder
    EXPECT_EQ(platform::Texture::Load(QString()), nullptr);
}

}  // namespace

namespace {

// An opaque picture of one colour.
std::shared_ptr<platform::Texture> Plain(QSize size, QColor colour, qreal scale = 1) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return platform::Texture::FromImage(image, scale);
}

// A device of a small scene whose frames start from a kept layer: a grey backdrop with a
// blue square; what each frame draws over it is a red square.
class LayerTest : public ::testing::Test {
protected:
    // The backdrop is the grey 200 x 100 picture with the blue square at (150, 50). It is kept as
    // layer_ and presented once, and its copy becomes the reference backdrop_.
    void SetUp() override {
        ASSERT_TRUE(device_.Create(200, 100));
        sprite_ = device_.CreateSprite();
        ASSERT_TRUE(device_.Clear(Qt::black));
        ASSERT_TRUE(device_.BeginScene());
        Draw(grey_.get(), QPointF(0, 0));
        Draw(blue_.get(), QPointF(150, 50));
        // KeepLayer is called inside the scene, after the content the layer should hold and before
        // EndScene.
        ASSERT_TRUE(device_.KeepLayer(layer_));
        ASSERT_TRUE(device_.EndScene());
        ASSERT_TRUE(device_.Present());
        // copy() gives backdrop_ its own pixels, so nothing the device draws later can change it.
        backdrop_ = device_.Frame().copy();
    }

    void Draw(const platform::Texture* texture, QPointF at) {
        ASSERT_TRUE(sprite_->Begin());
        ASSERT_TRUE(sprite_->Draw(texture, QRect(0, 0, texture->Width(), texture->Height()), at, 255));
        ASSERT_TRUE(sprite_->End());
    }

    // A frame from the layer with the red square at `at`.
    QImage RedAt(QPoint at) {
        // Passing the layer starts the scene from its content instead of a cleared frame.
        EXPECT_TRUE(device_.BeginScene(layer_));
        Draw(red_.get(), at);
        EXPECT_TRUE(device_.EndScene());
        EXPECT_TRUE(device_.Present());
        return device_.Frame().copy();
    }

    // The backdrop with the red square at `at`, drawn by hand.
    QImage Expected(QPoint at) const {
        QImage expected = backdrop_;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                if (expected.rect().contains(at + QPoint(x, y))) expected.setPixelColor(at + QPoint(x, y), Qt::red);
        return expected;
    }

    platform::RenderDevice device_;
    std::shared_ptr<platform::Sprite> sprite_;
    platform::Layer layer_;
    QImage backdrop_;
    std::shared_ptr<platform::Texture> grey_ = Plain(QSize(200, 100), Qt::gray);
    std::shared_ptr<platform::Texture> blue_ = Plain(QSize(20, 20), Qt::blue);
    std::shared_ptr<platform::Texture> red_ = Plain(QSize(10, 10), Qt::red);
};

TEST_F(LayerTest, EveryFrameFromALayerShowsTheLayerAndWhatItDrewAndTellsWhatChanged) {
    // Both frame images in turn, each starting over what it showed two frames before.
    const QPoint path[] = {{10, 10}, {15, 12}, {150, 50}, {190, 95}, {60, 40}, {62, 40}, {-5, -5}};
    QImage before = backdrop_;
    for (const QPoint at : path) {
        const QImage frame = RedAt(at);
        ASSERT_EQ(frame, Expected(at)) << "red at " << at.x() << ", " << at.y();
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                if (frame.pixel(x, y) != before.pixel(x, y)) {
                    // Every pixel that differs from the previous frame must lie in Changed.
                    ASSERT_TRUE(device_.Changed().contains(QPoint(x, y))) << x << ", " << y << " changed unseen";
                }
            }
        int told = 0;
        for (const QRect& area : device_.Changed()) told += area.width() * area.height();
        // At most the old and the new square are reported, 2 x 100 = 200 pixels, not the 20000 of
        // the whole frame.
        EXPECT_LE(told, 2 * 10 * 10) << "only the two squares are told, not the frame";
        before = frame;
    }
    // The comparison means something only because Expected really differs from the backdrop.
    EXPECT_TRUE(Expected(QPoint(62, 40)) != backdrop_);
}

TEST_F(LayerTest, AFrameKeptWhileShownStaysAsItWasAndAClearedFrameChangesWhole) {
    // held shares the device's current frame image, and the two frames drawn next must leave it as
    // the backdrop.
    const QImage held = device_.Frame();  // the player's view still shows it
    const QImage first = RedAt(QPoint(30, 30));
    const QImage second = RedAt(QPoint(100, 30));
    EXPECT_EQ(held, backdrop_) << "frames in turn never draw into a frame someone holds";
    EXPECT_EQ(first, Expected(QPoint(30, 30)));
    EXPECT_EQ(second, Expected(QPoint(100, 30)));

    ASSERT_TRUE(device_.Clear(Qt::black));
    ASSERT_TRUE(device_.Present());
    // After a Clear, the whole 200 x 100 frame is reported as changed.
    EXPECT_EQ(device_.Changed(), QRegion(0, 0, 200, 100));
    EXPECT_EQ(RedAt(QPoint(0, 0)), Expected(QPoint(0, 0))) << "a frame that followed no layer starts over whole";

    EXPECT_TRUE(device_.Present()) << "presenting again without drawing shows the same frame";
    EXPECT_EQ(device_.Frame(), Expected(QPoint(0, 0)));
    // Presenting without drawing reports an empty change.
    EXPECT_TRUE(device_.Changed().isEmpty());
}

TEST_F(LayerTest, ALayerKeptFromAnotherFollowsItAndALayerOfAnotherSizeIsRefused) {
    // A second layer: the first with a green square, kept again and again as frames change it.
    platform::Layer upper;
    const auto green = Plain(QSize(10, 10), Qt::green);
    // The last position repeats the first, so upper is kept again over content it held two rounds
    // before.
    for (const QPoint at : {QPoint(20, 20), QPoint(120, 60), QPoint(20, 20)}) {
        ASSERT_TRUE(device_.BeginScene(layer_));
        Draw(green.get(), at);
        // upper holds the layer plus green but not the red square, which is drawn after it is
        // kept.
        ASSERT_TRUE(device_.KeepLayer(upper));
        Draw(red_.get(), QPointF(80, 10));
        ASSERT_TRUE(device_.EndScene());
        ASSERT_TRUE(device_.Present());
        // A scene begun from upper and ended at once shows only the backdrop and the green square.
        ASSERT_TRUE(device_.BeginScene(upper));
        ASSERT_TRUE(device_.EndScene());
        ASSERT_TRUE(device_.Present());
        QImage expected = backdrop_;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) expected.setPixelColor(at + QPoint(x, y), Qt::green);
        ASSERT_EQ(device_.Frame(), expected) << "green at " << at.x() << ", " << at.y();
    }
    EXPECT_EQ(RedAt(QPoint(50, 50)), Expected(QPoint(50, 50))) << "back to the first layer";

    ASSERT_TRUE(device_.Resize(100, 100));
    // After the resize to 100 x 100, the layer kept at 200 x 100 no longer fits, and BeginScene
    // refuses it.
    EXPECT_FALSE(device_.BeginScene(layer_));
    layer_.Drop();
    EXPECT_FALSE(layer_.IsKept());
    // Once dropped the layer is no longer kept, and KeepLayer outside a scene fails.
    EXPECT_FALSE(device_.KeepLayer(layer_)) << "outside a scene";
}

TEST(RenderDeviceScaleTest, AtScaleTwoTheFrameHasTwiceThePixelsAndPicturesOfThatScaleAreCopiedOneToOne) {
    platform::RenderDevice device;
    // Width and height stay in scene pixels (100 x 60), while the frame is 200 x 120.
    ASSERT_TRUE(device.Create(100, 60, 2));
    EXPECT_EQ(device.Width(), 100);
    EXPECT_EQ(device.Scale(), 2);
    // A 2x picture of 10 x 10 scene pixels: every device pixel its own colour.
    QImage fine(20, 20, QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) fine.setPixelColor(x, y, QColor(10 * x, 10 * y, 128));
    // With scale 2, the 20 x 20 image is a texture of 10 x 10 scene pixels.
    const auto sharp = platform::Texture::FromImage(fine, 2);
    ASSERT_EQ(sharp->Width(), 10);
    const auto coarse = Plain(QSize(10, 10), Qt::yellow);
    const auto sprite = device.CreateSprite();
    const platform::Font font(20, QStringLiteral("DejaVu Sans"), 2);

    ASSERT_TRUE(device.Clear(Qt::black));
    ASSERT_TRUE(device.BeginScene());
    ASSERT_TRUE(sprite->Begin());
    // The scene source (5, 0, 5, 10) is device pixels 10 to 19 across and 0 to 19 down; placed at
    // (3, 4), it lands at device (6, 8) with size 10 x 20.
    ASSERT_TRUE(sprite->Draw(sharp.get(), QRect(5, 0, 5, 10), QPointF(3, 4), 255));  // its right half
    ASSERT_TRUE(sprite->Draw(coarse.get(), QRect(0, 0, 10, 10), QPointF(50, 0), 255));
    ASSERT_TRUE(font.DrawText(*sprite, QStringLiteral("Kestrova"), QRect(0, 30, 100, 30), 0, Qt::white));
    ASSERT_TRUE(sprite->End());
    ASSERT_TRUE(device.EndScene());
    ASSERT_TRUE(device.Present());
    const QImage& frame = device.Frame();

    ASSERT_EQ(frame.size(), QSize(200, 120));
    EXPECT_EQ(frame.devicePixelRatio(), 2);
    EXPECT_EQ(frame.copy(6, 8, 10, 20), fine.copy(10, 0, 10, 20).convertToFormat(frame.format()));
    EXPECT_EQ(frame.pixelColor(100, 0), QColor(Qt::yellow));
    EXPECT_EQ(frame.pixelColor(119, 19), QColor(Qt::yellow));
    // The 10 x 10 yellow square covers device pixels (100, 0) to (119, 19), so (120, 20) stays
    // black.
    EXPECT_EQ(frame.pixelColor(120, 20), QColor(Qt::black));
    // Text drawn at twice the resolution is no pixel-doubled picture: some 2 x 2 block of it
    // holds more than one colour.
    int mixed = 0;
    // Device rows 60 to 119 are scene rows 30 to 59, the text rectangle. A 2 x 2 block of
    // differing pixels shows the text was drawn at device resolution.
    for (int y = 60; y < 120; y += 2)
        for (int x = 0; x < 200; x += 2)
            if (frame.pixel(x, y) != frame.pixel(x + 1, y) || frame.pixel(x, y) != frame.pixel(x, y + 1)) ++mixed;
    EXPECT_GT(mixed, 20);
}

TEST(TextureScaleTest, ThePictureOfTwiceTheResolutionBesideAFileIsTakenWhenItFits) {
    QTemporaryDir dir;
    const auto save = [&](const QString& name, QSize size, QColor colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(dir.path() + "/" + name));
    };
    save("pieces.png", QSize(8, 6), Qt::red);
    save("pieces@2x.png", QSize(16, 12), Qt::green);
    save("grid.png", QSize(8, 6), Qt::red);
    // 15 x 12 is not twice 8 x 6, so this file is passed over.
    save("grid@2x.png", QSize(15, 12), Qt::green);  // not twice the sides: not taken
    save("plain.png", QSize(8, 6), Qt::blue);

    const auto twice = platform::Texture::Load(dir.path() + "/pieces.png", 2);
    ASSERT_NE(twice, nullptr);
    // At scale 2 the @2x picture is used as it is.
    EXPECT_EQ(twice->Image().size(), QSize(16, 12));
    EXPECT_EQ(twice->Image().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(QSize(twice->Width(), twice->Height()), QSize(8, 6)) << "sizes stay in scene pixels";
    EXPECT_EQ(twice->Scale(), 2);

    for (const char* name : {"/grid.png", "/plain.png"}) {
        const auto scaled = platform::Texture::Load(dir.path() + name, 2);
        ASSERT_NE(scaled, nullptr) << name;
        // Without a fitting @2x file, the base picture is scaled once to 16 x 12, so pixel (5, 5)
        // is not green.
        EXPECT_EQ(scaled->Image().size(), QSize(16, 12)) << name << ": the picture scaled once, at load";
        EXPECT_NE(scaled->Image().pixelColor(5, 5), QColor(Qt::green)) << name;
    }
    const auto between = platform::Texture::Load(dir.path() + "/pieces.png", 1.5);
    ASSERT_NE(between, nullptr);
    // At 1.5, the @2x picture is scaled to 8 x 1.5 = 12 by 6 x 1.5 = 9.
    EXPECT_EQ(between->Image().size(), QSize(12, 9)) << "another scale: the 2x picture scaled to it";
    EXPECT_EQ(between->Image().pixelColor(6, 4), QColor(Qt::green));

    const auto one = platform::Texture::Load(dir.path() + "/pieces.png", 1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->Image().pixelColor(0, 0), QColor(Qt::red)) << "at scale 1 the file itself";
    // At scale 1 the base file itself is loaded, and Path names it.
    EXPECT_EQ(one->Path(), dir.path() + "/pieces.png");
}

}  // namespace
