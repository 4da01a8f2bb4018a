// The game clock through the real window, headless: its thread ticks every 100 ms of real time
// but reads a tick count the test moves, so minutes of play pass at once. Countdowns in both
// modes, Pause from the tool button and the menu, the invisible timer, the timer mode of the
// next game, and closing the window in every state of the clock.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "ProgramFixture.h"
#include "dialogs/Createsudokuform.h"
#include "game/Gameclock.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "shell/Dxmaincode.h"

using namespace shell;
using namespace shelltest;

namespace {

const QColor TimeoutColor(150, 20, 150);

// A tick count that moves only when the test says so and counts how often it is read.
class TestClock final : public platform::Clock {
public:
    std::uint32_t TickCount() const override {
        ++Reads;
        return ticks_.load();
    }
    void Sleep(std::uint32_t ms) override { Advance(ms); }
    void Advance(std::uint32_t ms) { ticks_ += ms; }

    mutable std::atomic<int> Reads{0};

private:
    std::atomic<std::uint32_t> ticks_{0xFFFF0000u};  // wraps about a minute into play
};

enum class Timer { Normal, Invisible, CountdownGameOver, CountdownKeepPlaying };

// A program folder whose 4x4 theme has a time-out picture, and the real window on it with the
// test's tick count.
class ClockedProgram {
public:
    ClockedProgram() {
        platform::SettingsStore().WriteBool("ShowToolbar", true);
        folder.Write(folder.ThemeFile(4).substr(folder.Path().size() + 1),
                     ThemeText(4, "Test 4", "[TimeoutGame]\nPicture=timeout.png\n"));
        folder.Save("Themes/timeout.png", Plain(TimeoutColor));
        window.UseClock(clock);
        window.show();
    }
    ~ClockedProgram() { platform::ProgramFolder::SetProgramFolder({}); }

    game::GameState& State() { return window.CurrentGame().State; }

    // New Puzzle on a 4x4 board with a timer mode; a countdown is the dialog's first length,
    // 5 minutes. Waits until the game is built.
    void NewPuzzle(Timer timer, bool waitForGame = true) {
        QTimer::singleShot(0, &window, [this, timer] {
            dialogs::TForm2* dialog = window.Form2;
            dialog->ComboBox3->setCurrentIndex(0);
            dialog->ComboBox1->setCurrentIndex(0);
            dialog->Edit2->setText("3");
            switch (timer) {
                case Timer::Normal: dialog->RadioButton2->setChecked(true); break;
                case Timer::Invisible: dialog->RadioButton1->setChecked(true); break;
                case Timer::CountdownGameOver:
                case Timer::CountdownKeepPlaying:
                    dialog->RadioButton3->setChecked(true);
                    dialog->ComboBox5->setCurrentIndex(0);
                    (timer == Timer::CountdownKeepPlaying ? dialog->RadioButton4 : dialog->RadioButton5)
                        ->setChecked(true);
                    break;
            }
            dialog->Button2->click();
        });
        window.Command("CreateSudoku1")->trigger();
        ASSERT_TRUE(window.DelayCreateTimer->isActive());
        if (waitForGame) {
            ASSERT_TRUE(WaitUntil([&] { return !window.DelayCreateTimer->isActive(); }));
        }
    }

    // Moves the tick count and waits for the display to show `text`.
    ::testing::AssertionResult PlayUntilShown(std::uint32_t ms, const std::string& text) {
        clock.Advance(ms);
        if (WaitUntil([&] { return State().Labels.TimerText == text; })) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the timer shows \"" << State().Labels.TimerText << "\", not \"" << text << "\"";
    }

    // The colour of the frame in the middle of board cell k.
    QColor CellColor(int k) {
        const QPoint at(BoardX + 2 + (k % 4) * SquareWidth + 20, BoardY + 2 + (k / 4) * SquareWidth + 20);
        return window.Frame().pixelColor(at + QPoint(0, window.Scene().ToolbarOffset));
    }

    int GivenCell() {
        for (int k = 0; k < 16; ++k)
            if (State().Board.GivenFlags[k]) return k;
        return -1;
    }

    // Scene points of the view (it shows the scene below the toolbar).
    static QPoint CellCentre(int k) {
        return {BoardX + (k % 4) * SquareWidth + SquareWidth / 2, BoardY + (k / 4) * SquareWidth + SquareWidth / 2};
    }
    static QPoint SlotCentre(int digit) {
        return {560 + ((digit - 1) % 3) * 44 + PieceWidth / 2, 50 + ((digit - 1) / 3) * 44 + PieceWidth / 2};
    }

    // A drag with the left button on the scene, as the player makes it.
    void Drag(QPoint from, QPoint to) {
        QWidget* view = window.findChild<QWidget*>("SceneView");
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view, (from + to) / 2);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
    }

    ProgramFolder folder;
    TestClock clock;
    TForm1 window{folder.Path()};
};

}  // namespace

TEST(ClockWindowTest, AGameOverCountdownEndsTheGameWithTheTimeOutPicture) {
    ClockedProgram p;
    p.NewPuzzle(Timer::CountdownGameOver);
    EXPECT_TRUE(p.State().Clock.Timer.Countdown);
    EXPECT_TRUE(p.State().Clock.Timer.EndGameOnTimeout);
    EXPECT_EQ(p.State().Clock.Timer.TimeoutSeconds, 300);
    ASSERT_TRUE(p.PlayUntilShown(0, "Time:  00:05:00"));
    ASSERT_TRUE(p.PlayUntilShown(299 * 1000, "Time:  00:00:01"));
    EXPECT_NE(p.CellColor(0), TimeoutColor);

    p.clock.Advance(1000);
    ASSERT_TRUE(WaitUntil([&] { return p.State().Clock.GameOver; }));
    EXPECT_TRUE(p.State().Clock.TimedOut);
    EXPECT_EQ(p.State().Labels.StatusText, "Game timed out.");
    EXPECT_EQ(p.State().Labels.TimerText, "Time:  00:00:00");
    EXPECT_EQ(p.CellColor(0), TimeoutColor) << "the time-out picture covers the board";
    EXPECT_TRUE(p.window.ClockThread()->suspended());
    EXPECT_FALSE(p.window.Command("PauseGame1")->isEnabled());
    EXPECT_FALSE(p.window.Command("ToolButton3")->isEnabled());
    EXPECT_TRUE(p.window.Command("Restart1")->isEnabled());

    p.window.Command("Restart1")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !p.window.DelayCreateTimer->isActive(); }));
    EXPECT_FALSE(p.State().Clock.GameOver);
    EXPECT_TRUE(p.PlayUntilShown(1000, "Time:  00:04:59")) << "the restarted game counts down from the start";
}

TEST(ClockWindowTest, AKeepPlayingCountdownGoesOnIntoNegativeTime) {
    ClockedProgram p;
    p.NewPuzzle(Timer::CountdownKeepPlaying);
    EXPECT_FALSE(p.State().Clock.Timer.EndGameOnTimeout);
    ASSERT_TRUE(p.PlayUntilShown(0, "Time:  00:05:00"));
    ASSERT_TRUE(p.PlayUntilShown(300 * 1000, "Time:  00:00:00"));
    EXPECT_TRUE(p.State().Clock.TimeoutSignalled);
    ASSERT_TRUE(p.PlayUntilShown(1000, "Time: -00:00:01"));
    ASSERT_TRUE(p.PlayUntilShown(1000, "Time: -00:00:02"));
    EXPECT_FALSE(p.State().Clock.GameOver);
    EXPECT_TRUE(p.window.Command("PauseGame1")->isEnabled());
}

TEST(ClockWindowTest, PauseHidesThePiecesAndItsTimeIsNotCounted) {
    ClockedProgram p;
    p.NewPuzzle(Timer::Normal);
    ASSERT_TRUE(p.PlayUntilShown(12 * 1000, "Time:  00:00:12"));
    const int given = p.GivenCell();
    ASSERT_GE(given, 0);
    const QColor piece = PieceColor(game::LookGiven, p.State().Board.SolutionValues[given]);
    EXPECT_EQ(p.CellColor(given), piece);

    QWidget* button = p.window.ToolBar1->widgetForAction(p.window.Command("ToolButton3"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(p.State().Clock.Paused);
    EXPECT_TRUE(p.window.Command("PauseGame1")->isChecked());
    EXPECT_TRUE(p.window.Command("ToolButton3")->isChecked());
    EXPECT_FALSE(p.window.Command("CreateSudoku1")->isEnabled());
    EXPECT_TRUE(p.window.ClockThread()->suspended());
    EXPECT_EQ(p.CellColor(given), PausedColor) << "the paused picture hides the pieces";

    p.clock.Advance(5 * 60 * 1000);
    QTest::qWait(250);
    EXPECT_EQ(p.State().Labels.TimerText, "Time:  00:00:12");

    p.window.Command("PauseGame1")->trigger();  // the menu item this time
    EXPECT_FALSE(p.State().Clock.Paused);
    EXPECT_FALSE(p.window.Command("PauseGame1")->isChecked());
    EXPECT_FALSE(p.window.Command("ToolButton3")->isChecked());
    EXPECT_TRUE(p.window.Command("CreateSudoku1")->isEnabled());
    EXPECT_EQ(p.CellColor(given), piece);
    EXPECT_TRUE(p.PlayUntilShown(1000, "Time:  00:00:13")) << "the display goes on from the second it showed";
}

TEST(ClockWindowTest, AnInvisibleTimerShowsTheFinalTimeOfAGameCorrectedAndWonWithTheMouse) {
    ClockedProgram p;
    p.NewPuzzle(Timer::Invisible);
    EXPECT_FALSE(p.State().Clock.Timer.ShowTimer);
    std::vector<int> empty;
    for (int k = 0; k < 16; ++k)
        if (!p.State().Board.Cells[k].Occupied) empty.push_back(k);
    const auto solution = [&](int k) { return int{p.State().Board.SolutionValues[k]}; };
    // Two empty cells with different solution digits get each other's piece.
    int first = -1;
    int second = -1;
    for (const int a : empty)
        for (const int b : empty)
            if (first < 0 && solution(a) != solution(b)) {
                first = a;
                second = b;
            }
    ASSERT_GE(first, 0);

    p.clock.Advance(7000);
    ASSERT_TRUE(WaitUntil([&] { return p.State().Clock.ElapsedSeconds == 7; }));
    for (const int k : empty) {
        const int digit = k == first ? solution(second) : k == second ? solution(first) : solution(k);
        p.Drag(ClockedProgram::SlotCentre(digit), ClockedProgram::CellCentre(k));
    }
    EXPECT_EQ(p.State().Labels.StatusText, "Sorry, but you still have 2 errors!");
    EXPECT_FALSE(p.State().Clock.GameOver);
    EXPECT_FALSE(p.window.ClockThread()->suspended()) << "play goes on";
    QTest::qWait(150);  // a display has run since
    EXPECT_EQ(p.State().Labels.TimerText, "") << "the timer label is drawn empty";

    p.clock.Advance(5000);
    ASSERT_TRUE(WaitUntil([&] { return p.State().Clock.ElapsedSeconds == 12; }));
    for (const int k : {first, second}) p.Drag(ClockedProgram::CellCentre(k), QPoint(20, 300));
    EXPECT_FALSE(p.State().Board.Cells[first].Occupied)
        << "a wrong piece dragged off the board goes back to the palette";
    p.Drag(ClockedProgram::SlotCentre(solution(first)), ClockedProgram::CellCentre(first));
    EXPECT_FALSE(p.State().Clock.GameOver);
    p.Drag(ClockedProgram::SlotCentre(solution(second)), ClockedProgram::CellCentre(second));
    EXPECT_TRUE(p.State().Clock.GameOver);
    EXPECT_FALSE(p.State().Clock.TimedOut);
    EXPECT_EQ(p.State().Labels.StatusText, "Well done!");
    EXPECT_EQ(p.State().Labels.TimerText, "Time:  00:00:12") << "the final time is shown";
    EXPECT_EQ(p.CellColor(0), EndGameColor) << "the end-game picture covers the board";
    EXPECT_TRUE(p.window.ClockThread()->suspended());
    EXPECT_FALSE(p.window.Command("PauseGame1")->isEnabled());
}

TEST(ClockWindowTest, ACountdownChosenForTheNextGameDoesNotEndTheGameInPlay) {
    ClockedProgram p;
    p.NewPuzzle(Timer::Normal);
    ASSERT_TRUE(p.PlayUntilShown(10 * 60 * 1000, "Time:  00:10:00"));

    p.NewPuzzle(Timer::CountdownGameOver, false);
    // The dialog has closed and the new game is built 10 ms later; a display coming up
    // meanwhile still belongs to the game in play.
    EXPECT_FALSE(p.State().Clock.Timer.Countdown);
    game::UpdateTimeDisplay(p.window.CurrentGame());
    EXPECT_FALSE(p.State().Clock.GameOver);
    EXPECT_EQ(p.State().Labels.TimerText, "Time:  00:10:00");

    ASSERT_TRUE(WaitUntil([&] { return !p.window.DelayCreateTimer->isActive(); }));
    EXPECT_TRUE(p.State().Clock.Timer.Countdown);
    EXPECT_TRUE(p.State().Clock.Timer.EndGameOnTimeout);
    EXPECT_EQ(p.State().Clock.Timer.TimeoutSeconds, 300);
    EXPECT_TRUE(p.PlayUntilShown(0, "Time:  00:05:00"));
    EXPECT_FALSE(p.State().Clock.GameOver);
}

TEST(ClockWindowTest, ClosingTheWindowEndsTheClockThreadInEveryState) {
    using namespace std::chrono_literals;
    const struct {
        const char* what;
        std::function<void(ClockedProgram&)> reach;
    } states[] = {
        {"running, with a display call waiting for the window thread",
         [](ClockedProgram& p) {
             // The window thread delivers no events for three refresh intervals: the clock
             // thread has ticked and waits for its display call when the close comes.
             const int reads = p.clock.Reads;
             std::this_thread::sleep_for(300ms);
             ASSERT_GT(p.clock.Reads, reads);
         }},
        {"paused",
         [](ClockedProgram& p) {
             p.window.Command("ToolButton3")->trigger();
             ASSERT_TRUE(p.State().Clock.Paused);
         }},
        {"timed out",
         [](ClockedProgram& p) {
             p.clock.Advance(300 * 1000);
             ASSERT_TRUE(WaitUntil([&] { return p.State().Clock.TimedOut; }));
         }},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.what);
        ClockedProgram p;
        p.NewPuzzle(Timer::CountdownGameOver);
        ASSERT_TRUE(p.PlayUntilShown(0, "Time:  00:05:00"));
        state.reach(p);
        EXPECT_FALSE(p.window.close()) << "the first close shows the end screen";
        EXPECT_TRUE(p.window.close());
        EXPECT_EQ(p.window.ClockThread(), nullptr) << "the clock thread is ended and freed";
        EXPECT_FALSE(p.window.isVisible());
        QTest::qWait(20);  // a display call still queued is dropped
    }
}
