// The six aids run through their menu items and tool buttons on a real game in the real
// window, headless: what they do to the game and what the next frame shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "ProgramFixture.h"
#include "dialogs/Createsudokuform.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "shell/Dxmaincode.h"

using namespace shell;
using namespace shelltest;

namespace {

// Each test gets a shown main window over the fixture's program folder. The toolbar setting is
// written before the window is built so it starts with the toolbar, which is why frame positions
// add ToolbarOffset. The window's random cells are seeded with 11 so a random solve picks the same
// cells on every run.
class PlayAidsWindowTest : public ::testing::Test {
protected:
    PlayAidsWindowTest() {
        platform::SettingsStore().WriteBool("ShowToolbar", true);
        window = std::make_unique<TForm1>(folder.Path());
        window->show();
        window->RandomCells().Seed(11);
    }
    ~PlayAidsWindowTest() override {
        // The window is destroyed first, while the program folder it was built on is still set;
        // only then is the folder cleared for the next test.
        window.reset();
        platform::ProgramFolder::SetProgramFolder({});
    }

    // A 4x4 puzzle started through the New Puzzle dialog.
    void NewPuzzle() {
        // The lambda is queued before the menu command fires, so it runs inside the event loop the
        // New Puzzle dialog spins. It picks index 0 in both combo boxes, types puzzle number 5 and
        // clicks Button2; the assertions below check that this gives a ready 4x4 board.
        QTimer::singleShot(0, window.get(), [this] {
            dialogs::TForm2* dialog = window->Form2;
            dialog->ComboBox3->setCurrentIndex(0);
            dialog->ComboBox1->setCurrentIndex(0);
            dialog->Edit2->setText("5");
            dialog->Button2->click();
        });
        window->Command("CreateSudoku1")->trigger();
        // Creation finishes only when DelayCreateTimer has stopped, so the helper waits for that
        // before looking at the game state.
        ASSERT_TRUE(WaitUntil([this] { return !window->DelayCreateTimer->isActive(); }));
        ASSERT_TRUE(State().Screen.GameReady);
        ASSERT_EQ(State().Board.BoardSize, 4);
    }

    game::GameState& State() { return window->CurrentGame().State; }

    // The player's piece of digit v on empty cell k, as a drop from the palette leaves it.
    void Place(int k, int v) {
        // PutPlayerPiece is only meant for an empty cell, so an occupied target fails here with
        // the cell number instead of corrupting the board.
        ASSERT_FALSE(State().Board.Cells[k].Occupied) << "cell " << k;
        game::PutPlayerPiece(State(), k, v);
    }

    // A digit the palette still offers that does not belong in cell k; 0 if there is none.
    int WrongDigitFor(int k) {
        // Digits run 1 to 4 because the board is 4x4, and digit d sits in palette slot d - 1. A
        // digit qualifies only if pieces of it are left. For example, with solution 2 and no 1s
        // left, the result is 3 if a 3 is left.
        for (int d = 1; d <= 4; ++d)
            if (d != State().Board.SolutionValues[k] && State().Board.Palette[d - 1].Count > 0) return d;
        return 0;
    }

    // Empty cells in cell order.
    std::vector<int> EmptyCells() {
        std::vector<int> cells;
        // Only the first 16 cells are scanned, which covers exactly the cells of a 4x4 board.
        for (int k = 0; k < 16; ++k)
            if (!State().Board.Cells[k].Occupied) cells.push_back(k);
        return cells;
    }

    // Top-left of cell k's piece in the frame.
    QPoint PieceAt(int k) {
        // Cell X and Y are board coordinates. The frame has the toolbar strip above the board, so
        // Y is moved down by ToolbarOffset.
        return QPoint(State().Board.Cells[k].X, State().Board.Cells[k].Y + window->Scene().ToolbarOffset);
    }

    ::testing::AssertionResult ShowsPiece(int k, int look, int digit) {
        // The pieces sheet is a grid of PieceWidth squares: the column is the look and the row is
        // the digit minus one. Look 2 and digit 3, for example, start at (2 * PieceWidth, 2 *
        // PieceWidth).
        const QImage expected = PiecesSheet().copy(look * PieceWidth, (digit - 1) * PieceWidth, PieceWidth, PieceWidth);
        const QImage& frame = window->Frame();
        const QPoint at = PieceAt(k);
        // The expected tile is converted to the frame's format so that QImage equality compares
        // pixels and not formats.
        if (frame.copy(at.x(), at.y(), PieceWidth, PieceWidth) == expected.convertToFormat(frame.format()))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "cell " << k << " shows no piece of look " << look << " and digit " << digit;
    }

    // One pixel at (20, 30) inside the cell is sampled; a drawn piece would cover it with
    // something other than the background colour.
    bool ShowsEmpty(int k) { return window->Frame().pixel(PieceAt(k) + QPoint(20, 30)) == BackgroundColor.rgb(); }

    bool ShowsPencilMark(int k, int digit) {
        // The fixture pencil picture gives digit d the colour (220, 20 * d, 60), so digit 3 is
        // (220, 60, 60). The sample lies 4 pixels into the mark's rectangle.
        return window->Frame().pixel(PieceAt(k) + PencilCorner(digit) + QPoint(4, 4)) ==
               QColor(220, 20 * digit, 60).rgb();
    }

    void Click(int k, Qt::MouseButton button = Qt::LeftButton) {
        // No ToolbarOffset is added: the click goes to the SceneView child, and the test relies on
        // that widget's coordinates matching the board's.
        const QPoint centre(State().Board.Cells[k].X + PieceWidth / 2, State().Board.Cells[k].Y + PieceWidth / 2);
        QTest::mouseClick(window->findChild<QWidget*>("SceneView"), button, {}, centre);
    }

    // Menu items and tool buttons are separate commands looked up by name; the tests check that
    // both stay in the same state.
    bool Enabled(const char* name) { return window->Command(name)->isEnabled(); }
    bool Checked(const char* name) { return window->Command(name)->isChecked(); }

    ProgramFolder folder;
    std::unique_ptr<TForm1> window;
};

}  // namespace

TEST_F(PlayAidsWindowTest, ShowErrorsFromItsToolButtonDrawsTheWrongPiecesAsWrong) {
    NewPuzzle();
    // The two cells taken are the first two empty ones. The puzzle must leave at least two empty
    // cells and a spare wrong digit, which the assertion checks.
    const std::vector<int> empty = EmptyCells();
    const int wrongCell = empty[0];
    const int rightCell = empty[1];
    const int wrongDigit = WrongDigitFor(wrongCell);
    ASSERT_NE(wrongDigit, 0);
    Place(wrongCell, wrongDigit);
    Place(rightCell, State().Board.SolutionValues[rightCell]);
    // The frame is repainted so that the two new pieces are drawn before the aid changes anything.
    window->Repaint();

    // Turning the aid on from the tool button must also check the menu item and redraw the wrong
    // piece in the wrong look, while the right piece keeps the player look.
    window->Command("ToolButton13")->trigger();
    EXPECT_TRUE(State().Aids.ShowErrorsOn);
    EXPECT_TRUE(Checked("ShowErrors1"));
    EXPECT_TRUE(Checked("ToolButton13"));
    EXPECT_TRUE(ShowsPiece(wrongCell, game::LookWrong, wrongDigit));
    EXPECT_TRUE(ShowsPiece(rightCell, game::LookPlayer, State().Board.SolutionValues[rightCell]));

    // Turning it off from the menu item unchecks the tool button and draws the wrong piece in the
    // player look again.
    window->Command("ShowErrors1")->trigger();
    EXPECT_FALSE(State().Aids.ShowErrorsOn);
    EXPECT_FALSE(Checked("ShowErrors1"));
    EXPECT_FALSE(Checked("ToolButton13")) << "menu item and tool button stay alike";
    EXPECT_TRUE(ShowsPiece(wrongCell, game::LookPlayer, wrongDigit));
}

TEST_F(PlayAidsWindowTest, AutoPencilDrawsTheCandidatesAndGivesTheOwnMarksBack) {
    NewPuzzle();
    const int k = EmptyCells()[0];
    const int solution = State().Board.SolutionValues[k];
    // A digit given in the same row cannot be a candidate; the player pencils it anyway.
    int ownDigit = 0;
    // (k / 4) * 4 is the first cell of k's row; for k = 6 the scan covers cells 4 to 7. The last
    // given found in the row is the one used.
    for (int column = 0; column < 4; ++column) {
        const int j = (k / 4) * 4 + column;
        if (State().Board.GivenFlags[j]) ownDigit = State().Board.Cells[j].Value;
    }
    ASSERT_NE(ownDigit, 0) << "every row of a 4x4 puzzle holds a given here";
    // The player pencils a digit that cannot be a candidate, so the test can see auto pencil hide
    // it and bring it back.
    game::SetPencilMark(State(), k, ownDigit);
    window->Repaint();
    ASSERT_TRUE(ShowsPencilMark(k, ownDigit));

    // With auto pencil on, the cell shows the computed candidates in place of the player's marks,
    // so the row's given digit disappears.
    window->Command("AutoPencil1")->trigger();
    EXPECT_TRUE(State().Aids.AutoPencilOn);
    EXPECT_TRUE(Checked("ToolButton14"));
    EXPECT_TRUE(ShowsPencilMark(k, solution)) << "the solution digit is always a candidate";
    EXPECT_FALSE(ShowsPencilMark(k, ownDigit));

    // Turning it off from the tool button brings back the player's own mark and hides the computed
    // solution mark.
    window->Command("ToolButton14")->trigger();
    EXPECT_FALSE(State().Aids.AutoPencilOn);
    EXPECT_FALSE(Checked("AutoPencil1"));
    EXPECT_TRUE(ShowsPencilMark(k, ownDigit));
    if (solution != ownDigit) {
        EXPECT_FALSE(ShowsPencilMark(k, solution));
    }
}

TEST_F(PlayAidsWindowTest, ShowProgressWritesTheStatusLabel) {
    NewPuzzle();
    const QImage before = window->Frame();
    window->Command("ToolButton12")->trigger();
    // The expected status text counts the empty cells that are left, read back through EmptyCells
    // after the command.
    EXPECT_EQ(State().Labels.StatusText, "You are doing well, " + std::to_string(EmptyCells().size()) + " more to go!");
    // The band starting at 470 + 42 is the status row, 42 pixels lower because of the toolbar
    // strip. It must differ from the frame taken before the command.
    EXPECT_NE(window->Frame().copy(0, 470 + 42, 800, 20), before.copy(0, 470 + 42, 800, 20))
        << "the new status is drawn";
}

TEST_F(PlayAidsWindowTest, ShowSolutionShowsEverySolutionPieceAndHidingItBringsBackTheSameFrame) {
    NewPuzzle();
    const std::vector<int> empty = EmptyCells();
    // The setup gives a wrong piece, a right piece and a pencil mark with show errors on. The
    // frame taken here must come back exactly once the solution is hidden again.
    const int wrongDigit = WrongDigitFor(empty[0]);
    ASSERT_NE(wrongDigit, 0);
    Place(empty[0], wrongDigit);
    Place(empty[1], State().Board.SolutionValues[empty[1]]);
    game::SetPencilMark(State(), empty[2], 1);
    window->Command("ToolButton13")->trigger();
    const QImage before = window->Frame();
    ASSERT_TRUE(ShowsPiece(empty[0], game::LookWrong, wrongDigit));

    window->Command("ToolButton8")->trigger();
    EXPECT_TRUE(State().Aids.SolutionShown);
    EXPECT_TRUE(Checked("ShowSolution1"));
    EXPECT_TRUE(Checked("ToolButton8"));
    // While the solution is shown, every other aid is disabled, both the menu item and the tool
    // button.
    for (const char* name : {"ShowProgress1", "ToolButton12", "ShowErrors1", "ToolButton13", "AutoPencil1",
                             "ToolButton14", "ShowDesiredCell1", "ToolButton9", "ShowRandomCell1", "ToolButton10"})
        EXPECT_FALSE(Enabled(name)) << name;
    // Every cell, including the one holding the wrong piece and the one with a pencil mark, shows
    // its solution digit: givens in the given look and all others in the player look.
    for (int k = 0; k < 16; ++k)
        EXPECT_TRUE(ShowsPiece(k, State().Board.GivenFlags[k] ? game::LookGiven : game::LookPlayer,
                               State().Board.SolutionValues[k]));

    window->Command("ShowSolution1")->trigger();
    EXPECT_FALSE(State().Aids.SolutionShown);
    EXPECT_FALSE(Checked("ToolButton8"));
    EXPECT_EQ(window->Frame(), before) << "the board comes back exactly";
    for (const char* name : {"ShowProgress1", "ShowErrors1", "AutoPencil1", "ShowDesiredCell1", "ShowRandomCell1"})
        EXPECT_TRUE(Enabled(name)) << name;
}

TEST_F(PlayAidsWindowTest, SolveDesiredCellTakesTheClickedCellAndAMisplacedPieceWhenItsDigitIsUsedUp) {
    NewPuzzle();
    // All pieces of one digit go on the board, the first of them into a cell it does not belong to.
    const std::vector<int> empty = EmptyCells();
    int digit = 0;
    // The first digit with at least one piece still in the palette is chosen.
    for (int d = 1; d <= 4 && digit == 0; ++d)
        if (State().Board.Palette[d - 1].Count >= 1) digit = d;
    int misplaced = -1;
    std::vector<int> home;
    // home collects the empty cells where that digit belongs; misplaced is the first empty cell
    // where it does not.
    for (int k : empty) {
        if (State().Board.SolutionValues[k] == digit)
            home.push_back(k);
        else if (misplaced < 0)
            misplaced = k;
    }
    ASSERT_GE(misplaced, 0);
    Place(misplaced, digit);
    // home[0] is left empty. One piece goes to the misplaced cell and one to each other home cell,
    // which the next line asserts uses up the palette for that digit.
    for (std::size_t i = 1; i < home.size(); ++i) Place(home[i], digit);
    ASSERT_EQ(State().Board.Palette[digit - 1].Count, 0);
    window->Repaint();

    // Arming the solve-cell mode writes a prompt and disables the random-cell aid until a cell has
    // been solved.
    window->Command("ToolButton9")->trigger();
    EXPECT_TRUE(State().Aids.SolveCellMode);
    EXPECT_EQ(State().Labels.StatusText, "Now click on a cell to be solved.");
    EXPECT_FALSE(Enabled("ShowRandomCell1"));
    EXPECT_FALSE(Enabled("ToolButton10"));

    int given = 0;
    while (!State().Board.GivenFlags[given]) ++given;
    Click(given);
    Click(home[0], Qt::RightButton);
    EXPECT_TRUE(State().Aids.SolveCellMode) << "a given, or a right click, leaves the mode armed";

    // A left click on the empty home cell solves it. With no pieces of the digit left, the piece
    // is taken from the misplaced cell, which becomes empty, and the palette count stays 0.
    Click(home[0]);
    EXPECT_FALSE(State().Aids.SolveCellMode);
    EXPECT_EQ(State().Labels.StatusText, "Play Kestrova!");
    EXPECT_TRUE(Enabled("ToolButton10"));
    EXPECT_TRUE(ShowsPiece(home[0], game::LookPlayer, digit));
    EXPECT_TRUE(ShowsEmpty(misplaced)) << "the misplaced piece moved to the solved cell";
    EXPECT_EQ(State().Board.Palette[digit - 1].Count, 0);
}

TEST_F(PlayAidsWindowTest, SolveRandomCellFillsTheBoardCellByCellUntilTheGameIsWon) {
    NewPuzzle();
    const std::size_t empty = EmptyCells().size();
    // Each random solve fills exactly one empty cell. Movable cells are checked to show their
    // solution digits.
    window->Command("ShowRandomCell1")->trigger();
    ASSERT_EQ(EmptyCells().size(), empty - 1);
    for (int k = 0; k < 16; ++k)
        if (State().Board.Cells[k].Movable) {
            EXPECT_TRUE(ShowsPiece(k, game::LookPlayer, State().Board.SolutionValues[k]));
        }

    // The first solve was done above, so the loop makes empty - 1 more; the game must not end
    // before the last one.
    for (std::size_t solved = 1; solved < empty; ++solved) {
        ASSERT_FALSE(State().Clock.GameOver);
        window->Command("ToolButton10")->trigger();
    }
    EXPECT_TRUE(EmptyCells().empty());
    EXPECT_TRUE(State().Clock.GameOver);
    EXPECT_EQ(State().Labels.StatusText, "Well done!");
    EXPECT_FALSE(Enabled("ShowRandomCell1"));
    // When the game is won, the end-of-game picture covers the board, so the first cell shows
    // EndGameColor.
    EXPECT_EQ(window->Frame().pixel(PieceAt(0) + QPoint(20, 20)), EndGameColor.rgb())
        << "the end-of-game picture covers the board";
}
