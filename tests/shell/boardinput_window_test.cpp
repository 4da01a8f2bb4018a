// The board played with real mouse events on the scene view of the real window, headless:
// pieces dragged from the palette and between cells, pencil drags, what each frame shows,
// and the way out by Escape and by the closing click on the end screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "ProgramFixture.h"
#include "dialogs/Createsudokuform.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "shell/Dxmaincode.h"

using namespace shell;
using namespace shelltest;

namespace {

// NewPuzzle selects this size as index Size - 4 of the size box and checks the board came out at
// this size.
constexpr int Size = 4;
// A piece is centred in its square: (44 - 40) / 2 = 2 pixels in from the square's edges.
constexpr int Inset = (SquareWidth - PieceWidth) / 2;

// Each test runs with the toolbar setting on and off; the scene then sits lower in the frame by
// ToolbarOffset, which every pixel read from the frame adds to its y.
class BoardInputWindowTest : public ::testing::TestWithParam<bool> {
protected:
    BoardInputWindowTest() {
        // Stored before the window is constructed, so the setting is in place when the window is
        // built.
        platform::SettingsStore().WriteBool("ShowToolbar", GetParam());
        // Replaces the fixture's layout with one that adds end music and has no title position or
        // timer options.
        folder.Write("Sudoku.ini",
                     "[Labels]\nFontHeight=18\nFontFace=DejaVu Sans\n[Title]\nTitlePic=title.png\n"
                     "[End]\nEndPic=end.png\nMusic=end.mod\n");
        window = std::make_unique<TForm1>(folder.Path());
        window->show();
        // Mouse events go to the scene view, found by its object name.
        view = window->findChild<QWidget*>("SceneView");
    }
    ~BoardInputWindowTest() override {
        // The window is destroyed before the program folder is reset, and both happen before the
        // temporary folder member is destroyed.
        window.reset();
        platform::ProgramFolder::SetProgramFolder({});
    }

    game::GameState& State() { return window->CurrentGame().State; }
    // Vertical shift of the scene within the window's frame.
    int Offset() const { return window->Scene().ToolbarOffset; }

    // A 4x4 puzzle started through the New Puzzle dialog; the frames presented after it are counted.
    void NewPuzzle() {
        // The dialog is filled in from the event loop after the command below has opened it: the
        // 4x4 size, the first entry of ComboBox1, 5 in Edit2, then Button2 confirms it.
        QTimer::singleShot(0, window.get(), [this] {
            dialogs::TForm2* dialog = window->Form2;
            dialog->ComboBox3->setCurrentIndex(Size - 4);
            dialog->ComboBox1->setCurrentIndex(0);
            dialog->Edit2->setText("5");
            dialog->Button2->click();
        });
        window->Command("CreateSudoku1")->trigger();
        // The game is built by a delayed timer after the dialog closes, so the test waits for that
        // timer to stop before checking the board.
        ASSERT_TRUE(WaitUntil([this] { return !window->DelayCreateTimer->isActive(); }));
        ASSERT_EQ(State().Board.BoardSize, Size);
        // The scene's present handler is kept and wrapped, so each presented frame is counted and
        // still shown as before.
        const auto show = window->Scene().OnPresent;
        window->Scene().DX9Vars.Device->SetPresentHandler([this, show](const QImage& frame) {
            ++frames;
            show(frame);
        });
    }

    // Points of the view: it shows the scene, so they are scene coordinates.
    static QPoint CellCentre(int k) {
        // Centre of cell k in reading order: cell 5 is at (100 + 44 + 22, 50 + 44 + 22) = (166,
        // 116).
        return {BoardX + (k % Size) * SquareWidth + SquareWidth / 2,
                BoardY + (k / Size) * SquareWidth + SquareWidth / 2};
    }
    // Same positions as the theme's palette sprites; the tests take digit d from slot d - 1.
    static QPoint SlotCorner(int slot) { return {560 + (slot % 3) * 44, 50 + (slot / 3) * 44}; }
    static QPoint SlotCentre(int slot) { return SlotCorner(slot) + QPoint(PieceWidth / 2, PieceWidth / 2); }
    // Where a placed piece's top-left corner lands: the square's corner plus Inset, so cell 0 is
    // at (102, 52).
    static QPoint CellCorner(int k) {
        return {BoardX + Inset + (k % Size) * SquareWidth, BoardY + Inset + (k / Size) * SquareWidth};
    }

    // Returns the (skip + 1)th unoccupied cell; skip counts down only on empty cells, so
    // EmptyCell(1) is the second empty one. With too few empty cells the test fails and 0 is
    // returned.
    int EmptyCell(int skip = 0) {
        for (int k = 0; k < Size * Size; ++k)
            if (!State().Board.Cells[k].Occupied && skip-- == 0) return k;
        ADD_FAILURE() << "no empty cell";
        return 0;
    }

    // A press, a move halfway, a move to the target and a release, so the view sees motion between
    // press and release.
    void Drag(Qt::MouseButton button, QPoint from, QPoint to) {
        QTest::mousePress(view, button, Qt::NoModifier, from);
        QTest::mouseMove(view, (from + to) / 2);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, button, Qt::NoModifier, to);
    }

    // The frame shows the piece of `look` and `digit` with its top-left corner at scene point `at`.
    ::testing::AssertionResult ShowsPiece(QPoint at, int look, int digit) {
        const QImage& frame = window->Frame();
        // The expected image is cut from the same sheet the theme loads and converted to the
        // frame's format below, so only the pixels decide the comparison.
        const QImage expected = PiecesSheet().copy(look * PieceWidth, (digit - 1) * PieceWidth, PieceWidth, PieceWidth);
        // The whole 40 x 40 block must match, so a piece shifted by a pixel or shown in another
        // look fails.
        if (frame.copy(at.x(), at.y() + Offset(), PieceWidth, PieceWidth) == expected.convertToFormat(frame.format()))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "no piece of look " << look << " and digit " << digit << " at (" << at.x() << ", " << at.y() << ")";
    }
    bool ShowsBackground(QPoint at) {
        // Only the pixel at the centre of the piece-sized area is compared with the background
        // colour.
        return window->Frame().pixel(at + QPoint(PieceWidth / 2, Offset() + PieceWidth / 2)) == BackgroundColor.rgb();
    }

    ProgramFolder folder;
    std::unique_ptr<TForm1> window;
    QWidget* view = nullptr;
    // Counts only frames presented after NewPuzzle has installed the counting handler.
    int frames = 0;
};

}  // namespace

// Instantiates the suite with false and true for the ShowToolbar setting.
INSTANTIATE_TEST_SUITE_P(ToolbarShownOrHidden, BoardInputWindowTest, ::testing::Bool());

TEST_P(BoardInputWindowTest, APalettePieceDraggedOntoACellIsDrawnUnderTheMouseThenInTheCell) {
    NewPuzzle();
    const int k = EmptyCell();
    // The cell's solution digit is the one dragged, and it sits in palette slot digit - 1.
    const int digit = State().Board.SolutionValues[k];
    const int slot = digit - 1;
    const int count = State().Board.Palette[slot].Count;

    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, SlotCentre(slot));
    // A press alone starts the palette drag, and the frame then shows the piece in look 2 at its
    // slot.
    EXPECT_TRUE(State().Drag.DraggingFromPalette);
    EXPECT_TRUE(ShowsPiece(SlotCorner(slot), 2, digit));
    // The last point is (7, -5) away from the cell centre, so the drop is checked to land anywhere
    // in the square, not only at its centre.
    const QPoint points[] = {QPoint(400, 300), QPoint(300, 200), CellCentre(k) + QPoint(7, -5)};
    for (const QPoint& point : points) {
        QTest::mouseMove(view, point);
        EXPECT_TRUE(ShowsPiece(point - QPoint(PieceWidth / 2, PieceWidth / 2), 2, digit))
            << "the piece's centre follows the mouse";
    }
    // The move itself renders the frame, exactly one (the clock's frames only come through the event loop).
    const int before = frames;
    // FormMouseMove takes window coordinates, hence the added Offset, while the view's events use
    // scene coordinates.
    window->FormMouseMove(QPoint(350, 250 + Offset()));
    EXPECT_EQ(frames, before + 1);
    EXPECT_TRUE(ShowsPiece(QPoint(350 - PieceWidth / 2, 250 - PieceWidth / 2), 2, digit));
    QTest::mouseMove(view, CellCentre(k) + QPoint(7, -5));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, CellCentre(k) + QPoint(7, -5));

    EXPECT_TRUE(State().Board.Cells[k].Occupied);
    EXPECT_EQ(State().Board.Cells[k].Value, digit);
    EXPECT_EQ(State().Board.Palette[slot].Count, count - 1);
    EXPECT_TRUE(ShowsPiece(CellCorner(k), 2, digit));
    // The slot stays in look 2 while pieces of the digit remain and shows look 0 once the last one
    // has been placed.
    EXPECT_TRUE(ShowsPiece(SlotCorner(slot), count > 1 ? 2 : 0, digit)) << "the palette shows whether pieces are left";
}

TEST_P(BoardInputWindowTest, APlacedPieceMovesToAnotherCellAndBackToThePalette) {
    NewPuzzle();
    const int from = EmptyCell();
    // The second empty cell, chosen before any piece is placed.
    const int to = EmptyCell(1);
    const int digit = State().Board.SolutionValues[from];
    const int count = State().Board.Palette[digit - 1].Count;
    Drag(Qt::LeftButton, SlotCentre(digit - 1), CellCentre(from));
    ASSERT_TRUE(State().Board.Cells[from].Occupied);

    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, CellCentre(from));
    QTest::mouseMove(view, QPoint(450, 400));
    // The centre of the source square is sampled while the piece is away from it.
    EXPECT_TRUE(ShowsBackground(CellCorner(from))) << "the source cell shows empty while the piece is carried";
    QTest::mouseMove(view, CellCentre(to));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, CellCentre(to));
    EXPECT_FALSE(State().Board.Cells[from].Occupied);
    EXPECT_TRUE(ShowsPiece(CellCorner(to), 2, digit));
    EXPECT_TRUE(ShowsBackground(CellCorner(from)));

    // Dropping at (20, 300), left of the board and away from the palette, returns the piece,
    // restoring the count read before the first placement.
    Drag(Qt::LeftButton, CellCentre(to), QPoint(20, 300));
    EXPECT_FALSE(State().Board.Cells[to].Occupied);
    EXPECT_EQ(State().Board.Palette[digit - 1].Count, count);
    EXPECT_TRUE(ShowsBackground(CellCorner(to)));
    EXPECT_TRUE(ShowsPiece(SlotCorner(digit - 1), 2, digit));
}

TEST_P(BoardInputWindowTest, AMovedPieceLetGoWithTheRightButtonGoesBackAndTheBoardTakesInputAgain) {
    NewPuzzle();
    const int from = EmptyCell();
    const int digit = State().Board.SolutionValues[from];
    Drag(Qt::LeftButton, SlotCentre(digit - 1), CellCentre(from));
    // Chosen after the first drop, so this is an empty cell other than from.
    const int other = EmptyCell();

    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, CellCentre(from));
    QTest::mouseMove(view, CellCentre(other));
    // A right press while the left button is carrying the piece cancels the move.
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, CellCentre(other));
    QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, CellCentre(other));
    EXPECT_TRUE(State().Board.Cells[from].Occupied) << "back in its own cell";
    EXPECT_FALSE(State().Board.Cells[other].Occupied);
    EXPECT_FALSE(State().Drag.MovingPlacedPiece);
    EXPECT_TRUE(ShowsPiece(CellCorner(from), 2, digit));
    // The left button is released only after the cancel.
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, CellCentre(other));
    EXPECT_TRUE(State().Board.Cells[from].Occupied) << "the late left release drops nothing";

    // A full left drag afterwards shows that the cancel left no drag state behind.
    Drag(Qt::LeftButton, CellCentre(from), CellCentre(other));
    EXPECT_TRUE(State().Board.Cells[other].Occupied) << "the piece can be moved again";
}

TEST_P(BoardInputWindowTest, ARightButtonDragPencilsADigitAndARightClickClearsTheCell) {
    NewPuzzle();
    const int k = EmptyCell();
    // A right-button drag from slot 2 (digit 3) sets pencil mark index 2 of the cell instead of
    // placing a piece.
    Drag(Qt::RightButton, SlotCentre(2), CellCentre(k));
    EXPECT_EQ(State().Board.PencilMarks[k][2], 1);
    // Samples 5 pixels into digit 3's mark square, which starts at PencilCorner(3) = (26, 2)
    // within the cell's piece area.
    const QPoint mark = CellCorner(k) + PencilCorner(3) + QPoint(5, 5 + Offset());
    EXPECT_NE(window->Frame().pixel(mark), BackgroundColor.rgb()) << "the mark is drawn";

    // A right click without movement clears the mark, and the background shows there again.
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, CellCentre(k));
    EXPECT_EQ(State().Board.PencilMarks[k][2], 0);
    EXPECT_EQ(window->Frame().pixel(mark), BackgroundColor.rgb());
}

TEST_P(BoardInputWindowTest, EscapeDuringADragLeadsToTheEndScreenWhichAClickThenCloses) {
    NewPuzzle();
    // A palette drag is still in progress when Escape arrives.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, SlotCentre(0));
    QTest::mouseMove(view, QPoint(300, 300));
    // The key goes to the window, not to the view.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(State().Screen.ScreenMode, game::TScreenMode::End);
    EXPECT_FALSE(State().Drag.DraggingFromPalette) << "the drag is given up on the way out";
    // The release after Escape comes while the end screen is showing, and the window stays open.
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    EXPECT_TRUE(window->isVisible());

    // The test waits until MusicFadeDone reports true before the closing click.
    ASSERT_TRUE(WaitUntil([this] { return window->CurrentGame().Audio.MusicFadeDone(); }));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    EXPECT_FALSE(window->isVisible()) << "a click on the end screen closes the window once its music plays";
}
