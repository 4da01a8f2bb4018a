// The renderer: what a frame shows for each screen and state, drawn into the frame image.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <string_view>
#include <tuple>
#include <vector>

#include "ProgramFixture.h"
#include "game/FakeGameWindow.h"
#include "platform/ProgramFolder.h"
#include "shell/Dxglobalvars.h"

using namespace shell;
using namespace shelltest;

namespace {

// Each test points the program folder at the fixture folder so that themes and pictures load from
// it, and clears it again afterwards.
class RendererTest : public ::testing::Test {
protected:
    RendererTest() { platform::ProgramFolder::SetProgramFolder(folder.Path()); }
    ~RendererTest() override { platform::ProgramFolder::SetProgramFolder({}); }

    // Builds the scene with a toolbar offset and loads the 4x4 theme onto a board with a few pieces.
    void BuildBoard(int toolbarOffset = 0) {
        // The scene is released first so that a second build with another toolbar offset starts
        // from nothing; the toolbar test builds twice.
        ReleaseScene(scene);
        scene.ToolbarOffset = toolbarOffset;
        BuildScene(scene, game);
        game::GameState& state = game.State;
        state.Screen.ScreenMode = game::TScreenMode::Board;
        state.Board.BoardSize = 4;
        LoadTheme(scene, game, folder.ThemeFile(4));
        // The board gets a given 3 in cell 0, a player 2 in cell 5 and a 4 with look 5 in cell 10.
        // Palette slot 1 is in the given look and the other slots in the player look.
        Place(0, 3, game::LookGiven);
        Place(5, 2, game::LookPlayer);
        Place(10, 4, 5);  // drawn like look 1
        for (int slot = 0; slot < 4; ++slot) {
            state.Board.Palette[slot].Look = slot == 1 ? game::LookGiven : game::LookPlayer;
        }
        // Pencil marks are indexed by digit minus one, so [7][2] is digit 3 in cell 7.
        state.Board.PencilMarks[7][2] = 1;  // digit 3 in the empty cell 7
        state.Labels.StatusText = "Play Kestrova!";
    }

    void Place(int cell, int digit, int look) {
        game.State.Board.Cells[cell].Value = digit;
        game.State.Board.Cells[cell].Look = look;
        game.State.Board.Cells[cell].Occupied = 1;
    }

    QImage Render() {
        RenderFrame(scene, game.State);
        // Without a device, rendering draws nothing and an empty image is returned.
        return scene.DX9Vars.Device ? scene.DX9Vars.Device->Frame() : QImage();
    }

    // The frame shows the sheet image of (look, digit) with its top-left corner at `at`.
    static ::testing::AssertionResult ShowsPiece(const QImage& frame, QPoint at, int look, int digit) {
        const QImage sheet = PiecesSheet();
        // The comparison goes pixel by pixel so that a failure names the first differing pixel and
        // both colours.
        for (int y = 0; y < PieceWidth; ++y)
            for (int x = 0; x < PieceWidth; ++x) {
                const QRgb expected = sheet.pixel(look * PieceWidth + x, (digit - 1) * PieceWidth + y);
                const QRgb shown = frame.pixel(at.x() + x, at.y() + y);
                if (shown != expected)
                    return ::testing::AssertionFailure()
                           << "pixel (" << x << ", " << y << ") of the piece at (" << at.x() << ", " << at.y()
                           << ") is " << std::hex << shown << ", not " << expected;
            }
        return ::testing::AssertionSuccess();
    }

    QPoint CellAt(int cell) const {
        // Board coordinates are moved down by ToolbarOffset to reach frame coordinates.
        return {game.State.Board.Cells[cell].X, game.State.Board.Cells[cell].Y + scene.ToolbarOffset};
    }

    ProgramFolder folder;
    gametest::FakeGameWindow window;
    gametest::FakeAudio audio;
    // Members are built in declaration order, so window and audio exist before game takes them.
    game::Game game{window, audio};
    TScene scene;
};

}  // namespace

TEST_F(RendererTest, PiecesAreDrawnFromTheSheetColumnOfTheirLookAndRowOfTheirDigit) {
    BuildBoard();
    const QImage frame = Render();
    // Without a toolbar the frame is exactly 800x600.
    ASSERT_EQ(frame.size(), QSize(800, 600));
    // LookGiven is drawn from column 0 and LookPlayer from column 2. Look 5 falls back to column
    // 1, as the message says.
    EXPECT_TRUE(ShowsPiece(frame, CellAt(0), 0, 3));
    EXPECT_TRUE(ShowsPiece(frame, CellAt(5), 2, 2));
    EXPECT_TRUE(ShowsPiece(frame, CellAt(10), 1, 4)) << "look 5 is drawn from column 1";
    EXPECT_EQ(frame.pixel(CellAt(1) + QPoint(20, 20)), BackgroundColor.rgb()) << "an empty cell shows the background";
    // Palette slot i shows digit i + 1: slot 1 in the given column 0 and the others in column 2.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_TRUE(ShowsPiece(frame, QPoint(game.State.Board.Palette[slot].X, game.State.Board.Palette[slot].Y),
                               slot == 1 ? 0 : 2, slot + 1))
            << "palette slot " << slot;
    // Palette slot 4 exists but lies beyond the board size of 4, so it is not drawn.
    EXPECT_EQ(frame.pixel(game.State.Board.Palette[4].X + 20, game.State.Board.Palette[4].Y + 20),
              BackgroundColor.rgb())
        << "only the slots of the board size are drawn";
}

TEST_F(RendererTest, APencilMarkCopiesItsRectangleToTheSamePlaceInsideTheCell) {
    BuildBoard();
    const QImage frame = Render();
    const QImage pencil = PencilPicture();
    // The mark is copied from the pencil picture at the same offset inside the cell that it has in
    // the picture. The 10x10 block from PencilCorner(3) must match pixel for pixel.
    const QPoint corner = PencilCorner(3);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(frame.pixel(CellAt(7) + corner + QPoint(x, y)), pencil.pixel(corner + QPoint(x, y)));
    EXPECT_EQ(frame.pixel(CellAt(7) + corner + QPoint(10, 10)), BackgroundColor.rgb()) << "the rectangle is inclusive";
    // Digit 1 has no mark in cell 7, so its corner shows background.
    EXPECT_EQ(frame.pixel(CellAt(7) + PencilCorner(1) + QPoint(5, 5)), BackgroundColor.rgb());
    // Once cell 7 holds a piece, the piece covers the cell and the marks are not drawn. Its look
    // is left as it was and is expected in column 1.
    game.State.Board.Cells[7].Occupied = 1;
    game.State.Board.Cells[7].Value = 1;
    EXPECT_TRUE(ShowsPiece(Render(), CellAt(7), 1, 1)) << "no marks under a piece";
}

TEST_F(RendererTest, TheToolbarMovesEveryPicturePieceAndLabel42PixelsDown) {
    BuildBoard(0);
    const QImage without = Render();
    BuildBoard(42);
    const QImage with = Render();
    // A 42-pixel offset makes the frame 642 high. The lower 600 rows must equal the frame drawn
    // without the offset.
    ASSERT_EQ(with.size(), QSize(800, 642));
    EXPECT_EQ(with.copy(0, 42, 800, 600), without);
    QImage strip(800, 42, with.format());
    strip.fill(Qt::black);
    EXPECT_EQ(with.copy(0, 0, 800, 42), strip) << "the strip under the toolbar stays black";
}

TEST_F(RendererTest, APausedBoardHidesItsPiecesBehindThePausedPicture) {
    BuildBoard();
    game.State.Clock.Paused = true;
    QImage frame = Render();
    // While paused, the paused picture hides both the pieces and the pencil marks.
    EXPECT_EQ(frame.pixel(CellAt(0) + QPoint(20, 20)), PausedColor.rgb());
    EXPECT_EQ(frame.pixel(CellAt(7) + PencilCorner(3)), PausedColor.rgb());

    // With no paused picture the pause has no effect on drawing, so the board appears as usual.
    scene.PausedPicture.reset();
    frame = Render();
    EXPECT_TRUE(ShowsPiece(frame, CellAt(0), 0, 3)) << "without a paused picture the board is drawn as usual";
}

TEST_F(RendererTest, AFinishedGameShowsItsEndPictureOverTheBoard) {
    BuildBoard();
    game.State.Clock.GameOver = true;
    // A finished game shows EndGameColor over the board.
    EXPECT_EQ(Render().pixel(CellAt(0) + QPoint(20, 20)), EndGameColor.rgb());
    // TimedOut asks for a time-out picture the fixture does not have, so the board is drawn
    // instead.
    game.State.Clock.TimedOut = true;  // the fixture theme has no time-out picture
    EXPECT_TRUE(ShowsPiece(Render(), CellAt(0), 0, 3));
}

TEST_F(RendererTest, TitleAndEndScreensShowOnlyTheirPictures) {
    BuildBoard();
    game.State.Screen.ScreenMode = game::TScreenMode::Title;
    game.State.Labels.TitleText.clear();
    // On the title screen with no title text, the frame is exactly the plain title picture.
    QImage frame = Render();
    EXPECT_EQ(frame, Plain(TitleColor).convertToFormat(frame.format()));
    game.State.Labels.TitleText = "Please wait. Generating puzzle...";
    frame = Render();
    // With text, only the label band at (20, 560, 780 x 24) changes; everything above row 550
    // stays the title picture.
    EXPECT_NE(frame.copy(20, 560, 780, 24), Plain(TitleColor).convertToFormat(frame.format()).copy(20, 560, 780, 24))
        << "the title label is drawn";
    EXPECT_EQ(frame.copy(0, 0, 800, 550), Plain(TitleColor).convertToFormat(frame.format()).copy(0, 0, 800, 550));

    game.State.Screen.ScreenMode = game::TScreenMode::End;
    // The end screen shows the end picture. Without one it is cleared to black everywhere,
    // including where the board cells would be.
    EXPECT_EQ(Render().pixel(400, 300), EndColor.rgb());
    scene.EndPicture.reset();
    frame = Render();
    for (const QPoint at : {QPoint(0, 0), QPoint(400, 300), QPoint(30, 570), CellAt(0)})
        EXPECT_EQ(frame.pixel(at), qRgb(0, 0, 0)) << "with no end picture the end screen is black";
}

TEST_F(RendererTest, TheVersionAnnouncementIsTheTitleLineInTwoPlainLinesCutToTheLabelsWidth) {
    // The announcement has three CRLF-separated lines. Only the first two are kept, and the
    // second, 300 Ws, is far wider than the 780-pixel label.
    scene.TitleAnnouncement = "Version 2.0 is here.\r\n" + std::string(300, 'W') + "\r\nA third line";
    BuildScene(scene, game);
    const QStringList lines = QString::fromStdString(game.State.Labels.TitleText).split('\n');
    ASSERT_EQ(lines.size(), 2) << game.State.Labels.TitleText;
    EXPECT_EQ(lines[0], "Version 2.0 is here.");
    const QFontMetrics metrics(scene.LabelFont->QtFont());
    // The long line is shortened with the ellipsis character U+2026 until it fits within 780
    // pixels in the label font.
    EXPECT_TRUE(lines[1].endsWith(QChar(0x2026))) << "the long line is cut with an ellipsis";
    EXPECT_LE(metrics.horizontalAdvance(lines[1]), 780);

    // The two lines lie one above the other, the block centred on the label (20, 560, 780 x 24).
    game.State.Screen.ScreenMode = game::TScreenMode::Title;
    const QImage frame = Render();
    const int lineHeight = metrics.height();
    // The block of two lines is centred vertically in the 24-pixel label. With a line height of
    // 16, for example, top = 560 + (24 - 32) / 2 = 556, so the lines span 556 to 588.
    const int top = 560 + (24 - 2 * lineHeight) / 2;
    // yellowIn counts strongly yellow pixels between two rows, clamped to the 600-row frame. Text
    // must appear in both line bands and nowhere above or below them.
    const auto yellowIn = [&](int from, int to) {
        int count = 0;
        for (int y = std::max(from, 0); y < std::min(to, 600); ++y)
            for (int x = 0; x < 800; ++x) {
                const QColor c = frame.pixelColor(x, y);
                if (c.red() > 200 && c.green() > 200 && c.blue() < 80) ++count;
            }
        return count;
    };
    EXPECT_GT(yellowIn(top, top + lineHeight), 0) << "first line";
    EXPECT_GT(yellowIn(top + lineHeight, top + 2 * lineHeight), 0) << "second line";
    EXPECT_EQ(yellowIn(0, top), 0);
    EXPECT_EQ(yellowIn(top + 2 * lineHeight, 600), 0);

    // Every scene build shows it again, as the toolbar toggle does.
    ReleaseScene(scene);
    game.State.Labels.TitleText.clear();
    BuildScene(scene, game);
    EXPECT_EQ(QString::fromStdString(game.State.Labels.TitleText).split('\n'), lines);
}

TEST_F(RendererTest, NothingInTheAnnouncementIsInterpreted) {
    scene.TitleAnnouncement = "<b>New</b> <a href=\"x\">version</a> \xe2\x80\xae!won\xe2\x80\xac &amp; \x1b[1m";
    BuildScene(scene, game);
    // Tags and entities stay as literal characters. The escaped byte sequences and the escape
    // control byte are missing from the expected text, while the printable text around them
    // remains.
    EXPECT_EQ(game.State.Labels.TitleText, "<b>New</b> <a href=\"x\">version</a> !won &amp; [1m");

    // An empty announcement leaves the title text empty.
    scene.TitleAnnouncement.clear();
    BuildScene(scene, game);
    EXPECT_EQ(game.State.Labels.TitleText, "");
}

TEST_F(RendererTest, LabelsCarryTheirTextAndTheTimerStaysEmptyWhileHidden) {
    BuildBoard();
    // The timer label occupies (100, 500, 700 x 20); with text set it must differ from plain
    // background.
    const QRect timer(100, 500, 700, 20);
    game.State.Labels.TimerText = "Time:  00:01:02";
    QImage frame = Render();
    EXPECT_NE(frame.copy(timer), Plain(BackgroundColor).convertToFormat(frame.format()).copy(timer));
    // Hiding the timer blanks its label in the frame but leaves TimerText unchanged.
    game.State.Clock.Timer.ShowTimer = false;
    frame = Render();
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:01:02") << "the renderer only reads the state";
    EXPECT_EQ(frame.copy(timer), Plain(BackgroundColor).convertToFormat(frame.format()).copy(timer));
}

TEST_F(RendererTest, NothingIsDrawnWhileTheBoardIsBuiltOrWithoutADevice) {
    BuildBoard();
    // While GameReady is false, only the black clear is drawn, both on the board and in the
    // corner.
    game.State.Screen.GameReady = false;
    const QImage frame = Render();
    EXPECT_EQ(frame.pixel(CellAt(0) + QPoint(20, 20)), qRgb(0, 0, 0));
    EXPECT_EQ(frame.pixel(5, 5), qRgb(0, 0, 0));

    // Releasing the scene nulls the device and the pieces picture. Rendering and loading a picture
    // then do nothing, and loading returns nullptr.
    ReleaseScene(scene);
    EXPECT_EQ(scene.DX9Vars.Device, nullptr);
    EXPECT_EQ(scene.PiecesPicture, nullptr);
    RenderFrame(scene, game.State);  // no device: nothing happens
    EXPECT_EQ(LoadPicture(scene, folder.Path() + "/title.png"), nullptr);
}

TEST_F(RendererTest, FadesStepTheSceneAlphaByTen) {
    BuildBoard();
    // A fade-out starts from 255 and steps down by 10. After 25 steps alpha is 5, and the 26th
    // step clamps it to 0 and reports Finished.
    FadeOut1Click(scene);
    int steps = 0;
    FadeStepResult result = FadeStepResult::Continue;
    while (result == FadeStepResult::Continue && steps < 100) result = FadeStep(scene), ++steps;
    EXPECT_EQ(result, FadeStepResult::Finished);
    EXPECT_EQ(steps, 26);
    EXPECT_EQ(scene.SceneAlpha, 0);
    // At alpha 0 the pictures are invisible but the black clear is still drawn.
    EXPECT_EQ(Render().pixel(CellAt(0) + QPoint(20, 20)), qRgb(0, 0, 0)) << "pictures fade, the black clear stays";

    scene.CloseAfterFade = true;
    // With CloseAfterFade set and alpha 5, one step finishes the fade and asks for the close.
    scene.SceneAlpha = 5;
    FadeOut1Click(scene);
    EXPECT_EQ(FadeStep(scene), FadeStepResult::FinishedClose);

    // The fade-in mirrors the fade-out: 26 steps from 0 to a clamped 255, after which FadingIn is
    // cleared.
    FadeIn1Click(scene);
    steps = 0;
    result = FadeStepResult::Continue;
    while (result == FadeStepResult::Continue && steps < 100) result = FadeStep(scene), ++steps;
    EXPECT_EQ(steps, 26);
    EXPECT_EQ(scene.SceneAlpha, 255);
    EXPECT_FALSE(scene.FadingIn);
}

namespace {

// A 9x9 board of the shipped wood theme with pieces of every look, pencil marks in every empty
// cell and the labels written, then a piece dragged over it: at a toolbar offset and a pixel
// ratio.
class DragFramesTest : public ::testing::TestWithParam<std::tuple<int, qreal>> {
protected:
    // These tests load the shipped data folder, because they use its 9x9 wood theme.
    DragFramesTest() { platform::ProgramFolder::SetProgramFolder(KESTROVA_DATA_DIR); }
    ~DragFramesTest() override { platform::ProgramFolder::SetProgramFolder({}); }

    void SetUp() override {
        // The parameters are the toolbar offset and the pixel ratio; the frame size below scales
        // with both.
        scene.ToolbarOffset = std::get<0>(GetParam());
        scene.PixelRatio = std::get<1>(GetParam());
        BuildScene(scene, game);
        game::GameState& state = game.State;
        state.Screen.ScreenMode = game::TScreenMode::Board;
        state.Board.BoardSize = 9;
        LoadTheme(scene, game, platform::ProgramFolder::FullPath("Themes/9x9 wood.ini"));
        // Every third cell holds digit 1 + k % 9 in look k % 4, so all four looks appear. Every
        // other cell gets all nine pencil marks.
        for (int k = 0; k < 81; ++k) {
            game::TPieceSprite& cell = state.Board.Cells[k];
            if (k % 3 == 0) {
                cell.Occupied = 1;
                cell.Value = 1 + k % 9;
                cell.Look = k % 4;
            } else {
                for (int d = 1; d <= 9; ++d) game::SetPencilMark(state, k, d);
            }
        }
        // Odd palette slots use the given look and even slots look 2.
        for (int slot = 0; slot < 9; ++slot) state.Board.Palette[slot].Look = slot % 2 ? game::LookGiven : 2;
        state.Labels.StatusText = "Play Kestrova!";
        state.Labels.IndicatorText = "Puzzle 2024 - Easy";
        state.Labels.TimerText = "Time: 00:00:01";
    }

    // The drag piece, a 7 taken from the palette, with its top-left corner at `at`.
    void PieceAt(QPoint at) {
        // Cell 81, one past the 81 board cells, is the sprite of the dragged piece.
        game::TPieceSprite& piece = game.State.Board.Cells[81];
        piece.Occupied = 1;
        piece.Value = 7;
        piece.Look = game::LookPlayer;
        piece.X = at.x();
        piece.Y = at.y();
    }

    // A frame drawn whole, as if nothing had been kept from earlier frames.
    QImage Whole() {
        // The kept board and drag layers and BoardLayerFrom are dropped so the render cannot reuse
        // anything from earlier frames. The frame is copied because the device keeps drawing into
        // its own image.
        scene.BoardLayer.Drop();
        scene.BoardLayerFrom = {};
        scene.DragLayer.Drop();
        RenderFrame(scene, game.State);
        return scene.DX9Vars.Device->Frame().copy();
    }

    gametest::FakeGameWindow window;
    gametest::FakeAudio audio;
    game::Game game{window, audio};
    TScene scene;
};

// One step of a drag: where the piece is and what the timer says (a new timer text is a
// whole frame, as the clock renders one).
struct DragStep {
    QPoint at;
    const char* timer;
};

}  // namespace

// The four cases cover no toolbar and a 42-pixel toolbar, at pixel ratios 1, 2 and 1.5.
INSTANTIATE_TEST_SUITE_P(ToolbarAndPixelRatio, DragFramesTest,
                         ::testing::Values(std::tuple<int, qreal>{0, 1.0}, std::tuple<int, qreal>{42, 1.0},
                                           std::tuple<int, qreal>{42, 2.0}, std::tuple<int, qreal>{0, 1.5}));

TEST_P(DragFramesTest, EveryFrameOfADragEqualsTheFrameDrawnWholeAndOnlyTheChangeIsTold) {
    const DragStep steps[] = {
        {{643, 250}, "Time: 00:00:01"},  // picked up from the palette: a whole frame
        {{600, 240}, "Time: 00:00:01"}, {{590, 236}, "Time: 00:00:01"}, {{400, 300}, "Time: 00:00:01"},
        {{401, 301}, "Time: 00:00:02"},  // the clock ticks under the piece
        {{300, 520}, "Time: 00:00:02"},  // over the Status label
        {{0, 0}, "Time: 00:00:02"},     {{750, 550}, "Time: 00:00:02"}, {{560, 470}, "Time: 00:00:03"},
        {{562, 470}, "Time: 00:00:03"}, {{30, 30}, "Time: 00:00:03"},   {{31, 30}, "Time: 00:00:03"},
    };
    std::vector<QImage> shown;
    std::vector<QRegion> told;
    for (const DragStep& step : steps) {
        // A step is drawn whole when the timer text changes or when nothing was dragged yet, which
        // is true for the first step because cell 81 starts empty. Every other step is a drag
        // move.
        const bool tick = game.State.Labels.TimerText != step.timer || !game.State.Board.Cells[81].Occupied;
        game.State.Labels.TimerText = step.timer;
        PieceAt(step.at);
        if (tick)
            RenderFrame(scene, game.State);
        else
            RenderDragMove(scene, game.State);
        // The frame is copied because the next render reuses the device's image. Changed() is the
        // region the device reports as changed for this frame.
        shown.push_back(scene.DX9Vars.Device->Frame().copy());
        told.push_back(scene.DX9Vars.Device->Changed());
    }
    const qreal ratio = std::get<1>(GetParam());
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        game.State.Labels.TimerText = steps[i].timer;
        PieceAt(steps[i].at);
        const QImage whole = Whole();
        // The frame is in device pixels. With offset 42 and ratio 2, for example, it is 1600 x
        // 1284.
        ASSERT_EQ(shown[i].size(), QSize(800 * ratio, (600 + scene.ToolbarOffset) * ratio));
        ASSERT_TRUE(shown[i] == whole) << "step " << i << " differs from the frame drawn whole";
        if (i == 0) continue;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                if (shown[i].pixel(x, y) != shown[i - 1].pixel(x, y)) {
                    // Changed pixels are mapped back to logical coordinates by dividing by the
                    // ratio before the region check. At ratio 2, pixel (101, 61) becomes (50, 30).
                    ASSERT_TRUE(told[i].contains(QPoint(static_cast<int>(x / ratio), static_cast<int>(y / ratio))))
                        << "step " << i << ": the change at " << x << ", " << y << " is not told";
                }
            }
        // A step with a new timer text was drawn whole, so the area limit applies only to drag
        // moves.
        if (std::string_view(steps[i].timer) != steps[i - 1].timer) continue;
        int area = 0;
        for (const QRect& part : told[i]) area += part.width() * part.height();
        // A move may report at most two 52x52 squares of area: where the piece was and where it is
        // now.
        EXPECT_LE(area, 2 * 52 * 52) << "step " << i << ": a move tells only where the piece was and is";
    }
}

TEST_P(DragFramesTest, AMoveWithNoPieceDraggedOrAfterTheDropIsAWholeFrame) {
    RenderFrame(scene, game.State);
    // A drag move with no piece being dragged falls back to a whole frame.
    RenderDragMove(scene, game.State);  // nothing dragged: drawn whole
    EXPECT_TRUE(scene.DX9Vars.Device->Frame() == Whole());

    PieceAt(QPoint(100, 100));
    RenderFrame(scene, game.State);
    // Clearing the drag sprite and filling cell 40 stands for a drop. The next RenderFrame must no
    // longer keep the drag layer and must match a whole frame.
    game.State.Board.Cells[81].Occupied = 0;  // dropped: the next frame is a whole one
    game.State.Board.Cells[40].Occupied = 1;
    RenderFrame(scene, game.State);
    const QImage dropped = scene.DX9Vars.Device->Frame().copy();
    EXPECT_FALSE(scene.DragLayer.IsKept());
    EXPECT_TRUE(dropped == Whole());
}
