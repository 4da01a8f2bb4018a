// The real main window, driven headless: menus and toolbar, New Puzzle through the dialog,
// what a frame shows, the toolbar toggle, the way out, and the single-instance guard.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>

#include "ProgramFixture.h"
#include "dialogs/Createsudokuform.h"
#include "dialogs/Printform.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "shell/Dxmaincode.h"
#include "shell/Programentry.h"

using namespace shell;
using namespace shelltest;

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    // Storing ShowToolbar as true makes each window start with the toolbar shown, even after a
    // test that saved false.
    MainWindowTest() { platform::SettingsStore().WriteBool("ShowToolbar", true); }
    ~MainWindowTest() override { platform::ProgramFolder::SetProgramFolder({}); }

    // Runs New Puzzle: the dialog gets a size, a pattern or none and a puzzle number, Start is
    // pressed, and the game built 10 ms later is waited for.
    void NewPuzzle(TForm1& window, int size, bool pattern, int number = 1) {
        // trigger() blocks in the modal dialog, so this zero-delay shot fills in and presses Start
        // from within the dialog's own event loop.
        QTimer::singleShot(0, &window, [&window, size, pattern, number] {
            dialogs::TForm2* dialog = window.Form2;
            // ComboBox3 index is size - 4, so sizes 4 to 9 map to indexes 0 to 5.
            dialog->ComboBox3->setCurrentIndex(size - 4);
            dialog->ComboBox1->setCurrentIndex(pattern ? 1 : 0);
            dialog->Edit2->setText(QString::number(number));
            dialog->Button2->click();
        });
        window.Command("CreateSudoku1")->trigger();
        // Start only arms DelayCreateTimer, and the game is built when the timer fires.
        ASSERT_TRUE(window.DelayCreateTimer->isActive()) << "the game is built after the wait text is shown";
        ASSERT_TRUE(WaitUntil([&] { return !window.DelayCreateTimer->isActive(); }));
    }

    // The piece sheet has one column per look and one row per digit. For example, look 2 and digit
    // 3 is the square at (2 * PieceWidth, 2 * PieceWidth).
    static ::testing::AssertionResult ShowsPiece(const QImage& frame, QPoint at, int look, int digit) {
        const QImage sheet = PiecesSheet();
        const QImage expected = sheet.copy(look * PieceWidth, (digit - 1) * PieceWidth, PieceWidth, PieceWidth);
        // The sheet cell is converted to the frame's format so that QImage equality compares
        // pixels only.
        if (frame.copy(at.x(), at.y(), PieceWidth, PieceWidth) == expected.convertToFormat(frame.format()))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "no piece of look " << look << " and digit " << digit << " at (" << at.x() << ", " << at.y() << ")";
    }

    ProgramFolder folder;
};

}  // namespace

TEST_F(MainWindowTest, MenusAndToolbarAreBuiltAsTabled) {
    // Building the window without showing it is enough to check the menus and the toolbar.
    TForm1 window(folder.Path());
    EXPECT_EQ(window.windowTitle(), "Kestrova v1.3 - Sudoku Pieces");
    // Only the length of the subtitle is pinned here.
    EXPECT_EQ(std::string(CaptionSubtitle).size(), 13u);

    // Each row gives the menu name, the action name, the caption, whether the item is enabled
    // before any game, and whether it is checkable.
    const struct {
        const char* menu;
        const char* name;
        const char* caption;
        bool enabled;
        bool checkable;
    } items[] = {
        {"File1", "CreateSudoku1", "New Puzzle...", true, false},
        {"File1", "Restart1", "Restart Puzzle", false, false},
        {"File1", "PauseGame1", "Pause", false, true},
        {"File1", "LoadPuzzle1", "Load Puzzle", true, false},
        {"File1", "SavePuzzle1", "Save Puzzle", false, false},
        {"File1", "ShowSolution1", "Show Solution", false, true},
        {"File1", "ShowDesiredCell1", "Solve Desired Cell", false, false},
        {"File1", "ShowRandomCell1", "Solve Random Cell", false, false},
        {"File1", "ShowProgress1", "Show Progress", false, false},
        {"File1", "ShowErrors1", "Show Errors", false, true},
        {"File1", "AutoPencil1", "Auto Pencil", false, true},
        {"File1", "PrintthisSudoku1", "Print this Sudoku...", false, false},
        {"File1", "PrintapageofSudokus1", "Print a page of Sudokus...", true, false},
        {"File1", "Exit1", "Exit", true, false},
        {"Options1", "SoundOptions1", "Sound Options...", true, false},
        {"Options1", "Selectlanguage1", "Select language", true, false},
        {"Options1", "ShowToolbar1", "Show Toolbar", true, true},
        {"Help1", "Help2", "Help", true, false},
        {"Help1", "About1", "About...", true, false},
    };
    for (const auto& item : items) {
        QAction* action = window.Command(item.name);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), item.caption) << item.name;
        EXPECT_EQ(action->isEnabled(), item.enabled) << item.name;
        EXPECT_EQ(action->isCheckable(), item.checkable) << item.name;
        EXPECT_TRUE(window.findChild<QMenu*>(item.menu)->actions().contains(action)) << item.name;
    }
    // The menu object named "File1" carries the title "Game".
    EXPECT_EQ(window.findChild<QMenu*>("File1")->title(), "Game");
    EXPECT_TRUE(window.Command("ShowToolbar1")->isChecked());

    // The rows follow the toolbar's order. A row without a hint is a separator.
    const struct {
        const char* name;
        const char* hint;
        bool check;
        bool enabled;
        const char* runs;
    } buttons[] = {
        {"ToolButton1", "New Puzzle...", false, true, "CreateSudoku1"},
        {"ToolButton2", "Restart Puzzle", false, false, "Restart1"},
        {"ToolButton3", "Pause", true, false, "PauseGame1"},
        {"ToolButton4", nullptr, false, true, nullptr},
        {"ToolButton8", "Show Solution", true, false, "ShowSolution1"},
        {"ToolButton9", "Solve Desired Cell", false, false, "ShowDesiredCell1"},
        {"ToolButton10", "Solve Random Cell", false, false, "ShowRandomCell1"},
        {"ToolButton11", nullptr, false, true, nullptr},
        {"ToolButton12", "Show Progress", false, false, "ShowProgress1"},
        {"ToolButton13", "Show Errors", true, false, "ShowErrors1"},
        {"ToolButton14", "Auto Pencil", true, false, "AutoPencil1"},
        {"ToolButton15", nullptr, false, true, nullptr},
        {"ToolButton5", "Print this Sudoku...", false, false, "PrintthisSudoku1"},
        {"ToolButton6", "Print a page of Sudokus...", false, true, "PrintapageofSudokus1"},
        {"ToolButton16", nullptr, false, true, nullptr},
        {"ToolButton7", "Help", false, true, "Help2"},
    };
    const QList<QAction*> order = window.ToolBar1->actions();
    // The toolbar has sixteen entries: twelve buttons and four separators.
    ASSERT_EQ(order.size(), 16);
    for (int i = 0; i < 16; ++i) {
        const auto& button = buttons[i];
        QAction* action = order[i];
        EXPECT_EQ(window.ToolBar1->widgetForAction(action)->objectName(), button.name);
        if (button.hint == nullptr) {
            // Separators are 8 pixels wide and carry no command, so the other checks are skipped
            // for them.
            EXPECT_EQ(window.ToolBar1->widgetForAction(action)->width(), 8) << button.name;
            continue;
        }
        EXPECT_EQ(action->toolTip(), button.hint) << button.name;
        EXPECT_EQ(action->isCheckable(), button.check) << button.name;
        EXPECT_EQ(action->isEnabled(), button.enabled) << button.name;
        EXPECT_FALSE(action->icon().isNull()) << button.name;
        EXPECT_FALSE(action->isIconVisibleInMenu()) << button.name << ": menus show captions only";
        EXPECT_EQ(window.ToolBar1->widgetForAction(action)->size(), QSize(39, 38)) << button.name;

        // The button is its menu item's own action, so both always act alike, and a click on it
        // runs the item once.
        QAction* item = window.Command(button.runs);
        EXPECT_EQ(action, item) << button.name;
        EXPECT_EQ(window.Command(button.name), item) << button.name;
        // The command is enabled for a moment so that triggering it emits, and its state is
        // restored afterwards.
        const bool wasEnabled = item->isEnabled();
        item->setEnabled(true);
        action->setEnabled(true);
        QSignalSpy clicked(item, &QAction::triggered);
        // The dialogs a button opens are cancelled at once.
        if (std::string(button.runs) == "CreateSudoku1")
            QTimer::singleShot(0, &window, [&window] { window.Form2->Button3->click(); });
        if (std::string(button.runs).rfind("Print", 0) == 0)
            QTimer::singleShot(0, &window, [&window] { window.Form5->Button2->click(); });
        action->trigger();
        // Exactly one triggered signal shows that the button and the menu item are a single action
        // that fires once.
        EXPECT_EQ(clicked.count(), 1) << button.name;
        item->setEnabled(wasEnabled);
    }
    EXPECT_EQ(window.ToolBar1->height(), 42);
}

TEST_F(MainWindowTest, TheWindowIsAFixedSceneBelowTheToolbar) {
    TForm1 window(folder.Path());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.centralWidget()->size(), QSize(800, 600));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window cannot be resized";
    // The frame is 800 x 642: the 600-pixel scene plus the 42-pixel toolbar strip above it.
    EXPECT_EQ(window.Frame().size(), QSize(800, 642));
    EXPECT_EQ(window.CurrentGame().State.Screen.ScreenMode, game::TScreenMode::Title);
    // Below the toolbar strip, the title screen is one plain colour.
    EXPECT_EQ(window.Frame().copy(0, 42, 800, 600), Plain(TitleColor).convertToFormat(window.Frame().format()));
}

// Twelve games are built, one for each size from 4 to 9 both with and without a pattern, all with
// puzzle number 1.
TEST_F(MainWindowTest, NewPuzzleAtEverySizeShowsTheGivensAtTheThemesPositions) {
    TForm1 window(folder.Path());
    window.show();
    const game::GameState& state = window.CurrentGame().State;
    for (int size = 4; size <= 9; ++size)
        for (const bool pattern : {false, true}) {
            SCOPED_TRACE("size " + std::to_string(size) + (pattern ? " with a pattern" : ""));
            NewPuzzle(window, size, pattern, 1);
            ASSERT_TRUE(state.Screen.GameReady);
            EXPECT_EQ(state.Board.BoardSize, size);
            EXPECT_EQ(state.Screen.ScreenMode, game::TScreenMode::Board);
            EXPECT_EQ(state.Theme.CurrentThemeFile, folder.ThemeFile(size));
            EXPECT_EQ(state.Puzzle.CurrentPatternText, pattern ? QuickPattern(size) : "");
            EXPECT_EQ(state.Labels.StatusText, "Play Kestrova!");
            EXPECT_EQ(state.Labels.IndicatorText.rfind("Puzzle number: 1 - Level: ", 0), 0u)
                << state.Labels.IndicatorText;
            EXPECT_TRUE(window.Command("Restart1")->isEnabled());
            EXPECT_TRUE(window.Command("ToolButton13")->isEnabled());

            const QImage frame = window.Frame();
            const int offset = window.Scene().ToolbarOffset;
            int givens = 0;
            for (int k = 0; k < size * size; ++k) {
                // A cell's place is BoardX + 2 + column * SquareWidth and BoardY + 2 + row *
                // SquareWidth, plus the toolbar offset. For example, size 4 and k = 5 give column
                // 1 and row 1.
                const QPoint at(BoardX + 2 + (k % size) * SquareWidth, BoardY + 2 + (k / size) * SquareWidth + offset);
                if (state.Board.GivenFlags[k]) {
                    ++givens;
                    EXPECT_TRUE(ShowsPiece(frame, at, game::LookGiven, state.Board.SolutionValues[k])) << "cell " << k;
                } else {
                    // The centre of an empty cell shows the board background.
                    EXPECT_EQ(frame.pixel(at + QPoint(20, 20)), BackgroundColor.rgb()) << "cell " << k;
                }
                if (pattern) {
                    // A '1' in the pattern marks a given cell.
                    EXPECT_EQ(state.Board.GivenFlags[k], QuickPattern(size)[k] == '1' ? 1 : 0);
                }
            }
            EXPECT_GT(givens, 0);
            for (int slot = 0; slot < size; ++slot) {
                // The palette has three columns and rows 44 pixels apart from (560, 50). For
                // example, slot 4 is at (604, 94) plus the offset. A digit still to place shows
                // look 2, and a used-up digit shows look 0.
                const QPoint at(560 + (slot % 3) * 44, 50 + (slot / 3) * 44 + offset);
                EXPECT_TRUE(ShowsPiece(frame, at, state.Board.Palette[slot].Count > 0 ? 2 : 0, slot + 1))
                    << "slot " << slot;
            }
        }
}

TEST_F(MainWindowTest, TheWaitTextIsOnScreenBeforeThePuzzleIsMade) {
    TForm1 window(folder.Path());
    window.show();
    const QImage title = window.Frame();
    // Start is pressed with the dialog's default choices.
    QTimer::singleShot(0, &window, [&window] { window.Form2->Button2->click(); });
    window.Command("ToolButton1")->trigger();
    ASSERT_TRUE(window.DelayCreateTimer->isActive());
    EXPECT_EQ(window.CurrentGame().State.Labels.TitleText, "Please wait. Generating puzzle...");
    EXPECT_NE(window.Frame(), title) << "the wait text is drawn on the title screen";
    // The answer stays empty until the delayed build runs.
    EXPECT_FALSE(window.CurrentGame().State.Puzzle.CurrentPuzzleAnswer.size());
    ASSERT_TRUE(WaitUntil([&] { return window.CurrentGame().State.Screen.ScreenMode == game::TScreenMode::Board; }));
}

TEST_F(MainWindowTest, CancelStartsNoGame) {
    TForm1 window(folder.Path());
    QTimer::singleShot(0, &window, [&window] { window.Form2->Button3->click(); });
    window.Command("CreateSudoku1")->trigger();
    // Cancelling the dialog arms no timer and leaves the title screen in place.
    EXPECT_FALSE(window.DelayCreateTimer->isActive());
    EXPECT_EQ(window.CurrentGame().State.Screen.ScreenMode, game::TScreenMode::Title);
}

TEST_F(MainWindowTest, RestartRebuildsTheSamePuzzle) {
    TForm1 window(folder.Path());
    NewPuzzle(window, 6, false, 77);
    const std::string answer = window.CurrentGame().State.Puzzle.CurrentPuzzleAnswer;
    // Restart shows its wait text and rebuilds the same puzzle, keeping both the answer and the
    // number.
    window.Command("ToolButton2")->trigger();
    EXPECT_EQ(window.CurrentGame().State.Labels.StatusText, "Please wait. Restarting puzzle...");
    ASSERT_TRUE(WaitUntil([&] { return !window.DelayCreateTimer->isActive(); }));
    EXPECT_EQ(window.CurrentGame().State.Puzzle.CurrentPuzzleAnswer, answer);
    EXPECT_EQ(window.CurrentGame().State.Puzzle.PuzzleNumber, 77);
}

TEST_F(MainWindowTest, TheToolbarToggleMovesTheSceneResetsTheCommandsAndEmptiesTheBoard) {
    TForm1 window(folder.Path());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    NewPuzzle(window, 4, false);
    game::GameState& state = window.CurrentGame().State;
    // The error checks are set so the test can see that the toggle clears them.
    window.Command("ShowErrors1")->setChecked(true);
    window.Command("ToolButton13")->setChecked(true);
    state.Aids.ShowErrorsOn = true;
    const int heightWith = window.height();

    window.Command("ShowToolbar1")->trigger();
    // The short wait lets the layout apply the toolbar change.
    QTest::qWait(20);
    EXPECT_FALSE(window.ToolBar1->isVisible());
    EXPECT_FALSE(window.Command("ShowToolbar1")->isChecked());
    EXPECT_EQ(window.Scene().ToolbarOffset, 0);
    // The window shrinks by the 42-pixel toolbar height.
    EXPECT_EQ(heightWith - window.height(), 42);
    EXPECT_EQ(state.Screen.ScreenMode, game::TScreenMode::Title) << "the title screen comes back";
    // A 4 x 4 board has 16 cells, and all of them are emptied.
    for (int k = 0; k < 16; ++k) EXPECT_EQ(state.Board.Cells[k].Occupied, 0);
    EXPECT_FALSE(state.Aids.ShowErrorsOn);
    for (const char* name : {"Restart1", "ToolButton2", "PauseGame1", "SavePuzzle1", "ShowSolution1", "ShowErrors1",
                             "ToolButton13", "AutoPencil1", "PrintthisSudoku1", "ToolButton5", "ShowRandomCell1"})
        EXPECT_FALSE(window.Command(name)->isEnabled()) << name;
    for (const char* name :
         {"CreateSudoku1", "ToolButton1", "LoadPuzzle1", "PrintapageofSudokus1", "SoundOptions1", "Exit1"})
        EXPECT_TRUE(window.Command(name)->isEnabled()) << name;
    EXPECT_FALSE(window.Command("ShowErrors1")->isChecked());
    EXPECT_FALSE(window.Command("ToolButton13")->isChecked());

    // The label is set again after each toggle, since the toggle brings back the title screen, so
    // the two frames can differ only in their position.
    state.Labels.TitleText = "Moved with the scene";
    window.Repaint();
    const QImage hidden = window.Frame();
    ASSERT_EQ(hidden.size(), QSize(800, 600));
    window.Command("ShowToolbar1")->trigger();
    QTest::qWait(20);
    state.Labels.TitleText = "Moved with the scene";
    window.Repaint();
    const QImage shown = window.Frame();
    ASSERT_EQ(shown.size(), QSize(800, 642));
    // With the toolbar shown, the scene is the hidden-toolbar frame moved down 42 pixels.
    EXPECT_EQ(shown.copy(0, 42, 800, 600), hidden) << "picture and label move down 42 pixels";
    EXPECT_EQ(window.height(), heightWith);
}

TEST_F(MainWindowTest, TheFirstCloseShowsTheEndScreenAndTheSecondEndsTheProgram) {
    auto window = std::make_unique<TForm1>(folder.Path());
    window->show();
    NewPuzzle(*window, 4, false);
    window->Command("ToolButton13")->setEnabled(true);
    window->Command("ToolButton13")->setChecked(true);

    // The first close is refused. It shows the end screen, disables the menus and the toolbar, and
    // unchecks the toggles.
    EXPECT_FALSE(window->close()) << "the first close request is refused";
    const game::GameState& state = window->CurrentGame().State;
    EXPECT_EQ(state.Screen.ScreenMode, game::TScreenMode::End);
    for (const char* menu : {"File1", "Options1", "Help1"}) EXPECT_FALSE(window->Command(menu)->isEnabled()) << menu;
    EXPECT_FALSE(window->ToolBar1->isEnabled());
    EXPECT_FALSE(window->Command("ToolButton13")->isChecked());
    // Pixel (400, 342) is the centre of the scene: 300 plus the 42-pixel strip.
    EXPECT_EQ(window->Frame().pixel(400, 342), EndColor.rgb());

    window->ToolBar1->setVisible(false);  // the setting follows the toolbar at the final close
    // The second close ends the program, releases the scene device and stores whether the toolbar
    // is visible.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(window->Scene().DX9Vars.Device, nullptr) << "the scene is released";
    EXPECT_FALSE(platform::SettingsStore().ReadBool("ShowToolbar", true));

    TForm1 next(folder.Path());
    // A new window reads the stored false and starts with the toolbar hidden and no offset.
    EXPECT_FALSE(next.ToolBar1->isVisibleTo(&next)) << "the stored setting hides the toolbar";
    EXPECT_EQ(next.Scene().ToolbarOffset, 0);
    EXPECT_FALSE(next.Command("ShowToolbar1")->isChecked());
}

TEST_F(MainWindowTest, EscapeLeadsToTheEndScreenAndThenCloses) {
    TForm1 window(folder.Path());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The first Escape shows the end screen, and the second closes the window.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.CurrentGame().State.Screen.ScreenMode, game::TScreenMode::End);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());

    TForm1 other(folder.Path());
    other.show();
    // Exit only reaches the end screen and leaves the window open.
    other.Command("Exit1")->trigger();
    EXPECT_EQ(other.CurrentGame().State.Screen.ScreenMode, game::TScreenMode::End);
    EXPECT_TRUE(other.isVisible());
}

// Keys go where Qt sends them, to the focused widget: a menu opened and closed with Escape, or
// a tapped Alt, must not leave the menu bar holding the keyboard so that Escape never again
// reaches the board.
TEST_F(MainWindowTest, EscapeStillReachesTheBoardAfterAMenuWasClosedWithEscape) {
    TForm1 window(folder.Path());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Each key goes to whichever widget has focus, just as Qt would send a real key press.
    auto escapeToFocus = [] {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Escape);
    };

    QMenuBar* bar = window.menuBar();
    // Clicking the "Game" title in the menu bar opens that menu.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(window.File1->menuAction()).center());
    ASSERT_TRUE(WaitUntil([&] { return window.File1->isVisible(); }));
    QTest::keyClick(window.File1, Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([&] { return !window.File1->isVisible(); }));
    escapeToFocus();                        // leaves the menu bar
    QTest::keyPress(&window, Qt::Key_Alt);  // a tapped Alt
    QTest::keyRelease(&window, Qt::Key_Alt);
    escapeToFocus();
    // After the stray Escape and Alt, focus must be back on the scene view.
    EXPECT_EQ(QApplication::focusWidget(), window.findChild<QWidget*>("SceneView"));
    escapeToFocus();
    EXPECT_EQ(window.CurrentGame().State.Screen.ScreenMode, game::TScreenMode::End);
    escapeToFocus();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, WithoutATitlePictureTheFirstScreenIsTheBoard) {
    // This program folder has no title picture, so no title screen is shown.
    ProgramFolder plain(false);
    TForm1 window(plain.Path());
    EXPECT_EQ(window.CurrentGame().State.Screen.ScreenMode, game::TScreenMode::Board);
    // The screen stays black until a game loads the theme pictures.
    EXPECT_EQ(window.Frame().pixel(400, 342), qRgb(0, 0, 0)) << "no theme pictures before the first game";
}

TEST_F(MainWindowTest, ASecondStartRestoresTheFirstWindow) {
    // The process id makes the guard name unique to this test run.
    const QString name = QStringLiteral("kestrova-test-%1").arg(QCoreApplication::applicationPid());
    platform::SingleInstance first(name);
    std::unique_ptr<TForm1> window = StartFirstInstance(first, folder.Path());
    ASSERT_NE(window, nullptr);
    window->show();
    // The first window is minimized so that its restoration can be observed.
    window->showMinimized();
    ASSERT_TRUE(window->isMinimized());

    platform::SingleInstance second(name);
    // The second guard finds the first instance, builds no window, and makes the first window
    // restore.
    EXPECT_EQ(StartFirstInstance(second, folder.Path()), nullptr) << "the second start builds no window";
    EXPECT_TRUE(WaitUntil([&] { return !window->isMinimized(); }));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, ASecondProgramStartEndsAndBringsTheRunningWindowBack) {
    platform::SingleInstance guard;
    std::unique_ptr<TForm1> window = StartFirstInstance(guard, folder.Path());
    ASSERT_NE(window, nullptr);
    window->show();
    window->showMinimized();

    QProcess second;
    // The real executable is started with no arguments, against the guard this test holds.
    second.start(QStringLiteral(KESTROVA_EXECUTABLE), {});
    ASSERT_TRUE(second.waitForStarted());
    const bool ended = WaitUntil([&] { return second.state() == QProcess::NotRunning; }, 30000);
    // A second process that does not end within 30 seconds is killed so that no process is left
    // behind.
    if (!ended) second.kill();
    ASSERT_TRUE(ended) << "the second start ends by itself";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(WaitUntil([&] { return !window->isMinimized(); }));
}
