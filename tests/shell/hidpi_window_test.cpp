// The real window on a screen of twice the pixel density (QT_SCALE_FACTOR=2, which ctest sets),
// with the shipped program folder: the scene is rendered at full resolution, its pictures are
// the shipped 2x ones copied one to one, its text is drawn at full resolution, the mouse still
// speaks scene coordinates, and every frame of a drag equals the frame drawn whole. Under an
// X server (xvfb-run, QT_QPA_PLATFORM=xcb) the pixels on the screen are the frame's.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "ProgramFixture.h"
#include "game/Newgame.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "shell/Dxmaincode.h"

using namespace shell;

namespace {

constexpr qreal Ratio = 2;
const QString Data = KESTROVA_DATA_DIR;

// Pairs of neighbouring device pixels, the first of each pair at an even column, that differ
// strongly somewhere in `area` (device pixels): a picture doubled from scene pixels has none.
int SharpEdges(const QImage& image, const QRect& area) {
    int edges = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left() - area.left() % 2; x < area.right(); x += 2) {
            const QColor a = image.pixelColor(x, y);
            const QColor b = image.pixelColor(x + 1, y);
            if (std::max(
                    {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())}) > 60)
                ++edges;
        }
    return edges;
}

class HidpiWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SettingsStore().WriteBool("ShowToolbar", true);
        window = std::make_unique<TForm1>(KESTROVA_DATA_DIR);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        view = window->findChild<QWidget*>("SceneView");
        ASSERT_EQ(view->devicePixelRatioF(), Ratio) << "run with QT_SCALE_FACTOR=2";
        // A 9x9 game of the wood theme, the clock held still.
        game::PuzzleRequest request;
        request.Size = 9;
        request.PuzzleNumber = 2024;
        request.ThemeFile = platform::ProgramFolder::FullPath("Themes/9x9 wood.ini");
        State().Puzzle.NextRequest = request;
        ASSERT_TRUE(game::StartNewGame(window->CurrentGame()));
        window->StopClock();
        QTest::qWait(50);
    }
    void TearDown() override {
        window.reset();
        platform::ProgramFolder::SetProgramFolder({});
    }

    game::GameState& State() { return window->CurrentGame().State; }
    int Offset() const { return window->Scene().ToolbarOffset; }

    // The frame drawn whole, as if nothing had been kept from earlier frames.
    QImage Whole() {
        TScene& scene = window->Scene();
        scene.BoardLayer.Drop();
        scene.BoardLayerFrom = {};
        scene.DragLayer.Drop();
        RenderFrame(scene, State());
        return window->Frame().copy();
    }

    // The device pixels of the scene rectangle `area` (scene coordinates below the toolbar).
    QRect Pixels(const QRect& area) const {
        return QRect(area.x() * 2, (area.y() + Offset()) * 2, area.width() * 2, area.height() * 2);
    }

    std::unique_ptr<TForm1> window;
    QWidget* view = nullptr;
};

}  // namespace

TEST_F(HidpiWindowTest, TheSceneIsRenderedAtFullResolutionWithTheSharpPicturesAndText) {
    const QImage frame = window->Frame();
    ASSERT_EQ(frame.size(), QSize(800 * 2, (600 + Offset()) * 2));
    EXPECT_EQ(frame.devicePixelRatio(), Ratio);

    // Every given is the shipped 2x piece image, pixel for pixel where it is opaque.
    const QImage sheet = QImage(Data + "/Themes/wood/9x9/pieces@2x.png").convertToFormat(frame.format());
    const int side = State().Theme.PieceWidth * 2;
    int givens = 0;
    for (int k = 0; k < 81; ++k) {
        const game::TPieceSprite& cell = State().Board.Cells[k];
        if (!cell.Occupied) continue;
        ++givens;
        const QRect at = Pixels(QRect(cell.X, cell.Y, 0, 0));
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QRgb expected = sheet.pixel((cell.Look & 3) * side + x, (cell.Value - 1) * side + y);
                if (qAlpha(expected) != 255) continue;
                ASSERT_EQ(frame.pixel(at.x() + x, at.y() + y), expected) << "cell " << k << " at " << x << ", " << y;
            }
    }
    EXPECT_GT(givens, 20);

    // The status text ("Play Kestrova!") has edges between the two halves of scene pixels.
    const QRect status = Pixels(QRect(24, 536, 300, 26));
    EXPECT_GT(SharpEdges(frame, status), 40) << "text drawn at full resolution";

    // The view shows the frame one to one.
    const QImage shown = view->grab().toImage().convertToFormat(frame.format());
    ASSERT_EQ(shown.size(), QSize(1600, 1200));
    EXPECT_TRUE(shown == frame.copy(0, Offset() * 2, 1600, 1200));

    // The toolbar's images come with their 2x versions.
    const QIcon icon = window->Command("CreateSudoku1")->icon();
    EXPECT_EQ(icon.pixmap(QSize(32, 32), Ratio).size(), QSize(64, 64));
}

TEST_F(HidpiWindowTest, ADragFollowsTheMouseInSceneCoordinatesAndEveryFrameEqualsTheWholeOne) {
    int slot = 0;
    while (!State().Board.Palette[slot].Movable) ++slot;
    const game::TPaletteSlot& from = State().Board.Palette[slot];
    const int half = State().Theme.PieceWidth / 2;
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(from.X + half, from.Y + half));
    ASSERT_TRUE(State().Drag.DraggingFromPalette);
    int target = 0;
    while (State().Board.Cells[target].Occupied) ++target;
    const game::TPieceSprite& cell = State().Board.Cells[target];
    const QPoint points[] = {{500, 300}, {502, 301}, {300, 530}, {40, 40}, {cell.X + half, cell.Y + half}};
    for (const QPoint& point : points) {
        QTest::mouseMove(view, point);
        const game::TPieceSprite& piece = State().Board.Cells[81];
        EXPECT_EQ(QPoint(piece.X, piece.Y), point - QPoint(half, half)) << "the centre follows the mouse";
        const QImage moved = window->Frame().copy();
        EXPECT_TRUE(moved == Whole()) << "at " << point.x() << ", " << point.y();
    }
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(cell.X + half, cell.Y + half));
    EXPECT_TRUE(State().Board.Cells[target].Occupied) << "dropped on the cell under the mouse";
    EXPECT_TRUE(window->Frame() == Whole());
}

TEST_F(HidpiWindowTest, UnderAnXServerTheScreenShowsTheFramesPixels) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X server";
    window->raise();
    QTest::qWait(300);
    const QImage frame = window->Frame().copy(0, Offset() * 2, 1600, 1200);
    const QPoint corner = view->mapToGlobal(QPoint(0, 0));
    const QImage screen = view->screen()->grabWindow(0, corner.x(), corner.y(), 800, 600).toImage();
    ASSERT_EQ(screen.size(), QSize(1600, 1200));
    const QImage crisp = screen.convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(crisp == frame.convertToFormat(QImage::Format_RGB32)) << "the screen shows the frame unscaled";
    EXPECT_GT(SharpEdges(crisp, QRect(48, 1072, 600, 52)), 40) << "the status text on the screen is sharp";
}
