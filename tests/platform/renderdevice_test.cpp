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
    EXPECT_NEAR(frame.pixelColor(1, 1).alpha(), 64, 2);
    EXPECT_NEAR(frame.pixelColor(11, 1).alpha(), 128, 1);
}

TEST_F(RenderDeviceTest, ASourceRectangleSelectsItsPartOfThePictureAndIsClippedToIt) {
    const auto texture = Quadrants();
    ASSERT_TRUE(sprite_->Begin());
    ASSERT_TRUE(sprite_->Draw(texture.get(), QRect(4, 0, 4, 4), QPointF(10, 10), 255));      // green
    ASSERT_TRUE(sprite_->Draw(texture.get(), QRect(6, 6, 5, 5), QPointF(30, 30), 255));      // 2 x 2 of white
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
    EXPECT_FALSE(sprite_->Draw(texture.get(), QRect(0, 0, 8, 8), QPointF(0, 0), 255));
    EXPECT_FALSE(sprite_->End());
    ASSERT_TRUE(sprite_->Begin());
    EXPECT_FALSE(sprite_->Begin());
    EXPECT_FALSE(sprite_->Draw(nullptr, QRect(0, 0, 8, 8), QPointF(0, 0), 255));
    ASSERT_TRUE(sprite_->End());
    const QImage frame = Finish();
    EXPECT_TRUE(Drawn(frame).isEmpty());

    EXPECT_FALSE(sprite_->Begin());  // the scene has ended
    device_.Release();
    EXPECT_FALSE(device_.BeginScene());
    EXPECT_FALSE(sprite_->Begin());  // the device is gone: harmless
}

TEST_F(RenderDeviceTest, ClearFillsTheFrameAndPresentHandsItOn) {
    ASSERT_TRUE(device_.Clear(QColor(0xff000000u)));
    ASSERT_TRUE(device_.EndScene());
    QImage shown;
    int presents = 0;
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

    ASSERT_TRUE(device_.Resize(Width, Height - 42));
    EXPECT_EQ(device_.Height(), Height - 42);
}

TEST(RenderDeviceCreateTest, AForcedFailureLeavesNoDevice) {
    platform::RenderDevice device;
    platform::RenderDevice::SetCreateFailsForTesting(true);
    EXPECT_FALSE(device.Create(Width, Height));
    platform::RenderDevice::SetCreateFailsForTesting(false);
    EXPECT_FALSE(device.IsCreated());
    EXPECT_EQ(device.CreateSprite(), nullptr);
    EXPECT_FALSE(device.BeginScene());
    EXPECT_FALSE(device.Present());
    EXPECT_FALSE(device.Create(0, Height));

    EXPECT_TRUE(device.Create(Width, Height));
    EXPECT_TRUE(device.Present());
    EXPECT_EQ(device.Frame().size(), QSize(Width, Height));
}

TEST_F(RenderDeviceTest, TextLiesInsideItsRectangleWithTheRequestedAlignment) {
    const platform::Font font(20, QStringLiteral("Arial"), 1);
    EXPECT_NEAR(QFontMetrics(font.QtFont()).height(), 20, 1);  // a positive height is the cell

    struct Case {
        int align;
        int top;
    };
    const Case cases[] = {{platform::Font::Left, 20}, {platform::Font::Center, 80}, {platform::Font::Right, 140}};
    ASSERT_TRUE(sprite_->Begin());
    for (const Case& c : cases)
        ASSERT_TRUE(font.DrawText(*sprite_, std::u16string(u"Kestrova"), QRect(100, c.top, 400, 30), c.align,
                                  QColor(255, 255, 255, 255)));
    sprite_->End();
    const QImage frame = Finish();

    for (const Case& c : cases) {
        const QRect rect(100, c.top, 400, 30);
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
    ASSERT_TRUE(font.DrawText(*sprite_, QStringLiteral("A rather long line of text"), QRect(10, 10, 60, 24),
                              platform::Font::Left, QColor(0, 0, 0, 100)));
    EXPECT_TRUE(font.DrawText(*sprite_, QString(), QRect(300, 300, 60, 24), platform::Font::Left, Qt::white));
    sprite_->End();
    EXPECT_FALSE(font.DrawText(*sprite_, QStringLiteral("closed"), QRect(0, 0, 60, 24), 0, Qt::white));
    const QImage frame = Finish();

    const QRect drawn = Drawn(frame);
    EXPECT_TRUE(QRect(10, 10, 60, 24).contains(drawn));
    EXPECT_GE(drawn.right(), 60);  // the line reaches the clip edge
    int maxAlpha = 0;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y)
        for (int x = drawn.left(); x <= drawn.right(); ++x) maxAlpha = std::max(maxAlpha, qAlpha(frame.pixel(x, y)));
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
    EXPECT_NE(platform::Texture::Load((dir.path() + "/board.bmp").toStdString()), nullptr);

    EXPECT_EQ(platform::Texture::Load(dir.path() + "/missing.png"), nullptr);
    EXPECT_EQ(platform::Texture::Load(dir.path() + "/broken.png"), nullptr);
    EXPECT_EQ(platform::Texture::Load(dir.path()), nullptr);  // a folder
    EXPECT_EQ(platform::Texture::Load(QString()), nullptr);
}

}  // namespace
