// The game clock, pause and the end of a game, played through a window whose clock thread is
// simulated step by step on a fake tick count: no test waits for real time to pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "FakeGameWindow.h"
#include "game/Gameclock.h"
#include "game/Newgame.h"
#include "platform/Clock.h"

using namespace game;
using gametest::FakeAudio;

namespace {

// A window whose clock behaves as the real one's: the clock arithmetic on a fake tick count
// and a counted suspend like the clock thread's, which is created suspended.
class ClockedWindow final : public GameWindow {
public:
    // Copies the real window's clock thread with a counter: SuspendCount starts at 1, as the
    // thread is created suspended. StopClock adds one, StartClock and ResumeClock take one off
    // without going below zero, and the clock counts only at zero.
    explicit ClockedWindow(platform::FakeClock& clock) : clock_(clock) {}
    // Must come before any clock command, since state_ starts null. The fixture's constructor
    // calls it.
    void Attach(GameState& state) { state_ = &state; }

    void Repaint() override { ++Repaints; }
    void SetCommandEnabled(CommandId command, bool enabled) override { Enabled.Set(command, enabled); }
    void SetCommandChecked(CommandId command, bool checked) override { Checked.Set(command, checked); }
    void SetCommandText(CommandId, const std::string&) override {}
    void SetMenusEnabled(bool) override {}
    void LoadTheme(const std::string&) override {}
    void StartClock() override {
        // The game's clock state is started on the fake tick count before the thread is resumed,
        // matching the order of the real window.
        game::StartClock(*state_, clock_);
        Resume();
    }
    void StopClock() override {
        ++SuspendCount;
        game::StopClock(*state_, clock_);
    }
    void ResumeClock() override {
        game::ResumeClock(*state_, clock_);
        Resume();
    }
    void ScheduleNewGame() override {}

    // A second StopClock without a resume leaves the count at 2, so one later start would not run
    // the clock. Tests check SuspendCount == 1 after a game ends for that reason.
    bool Running() const { return SuspendCount == 0; }

    int SuspendCount = 1;
    int Repaints = 0;
    gametest::CommandStates Enabled;
    gametest::CommandStates Checked;

private:
    void Resume() {
        // Flooring at zero means extra resumes cannot bank credit, so the next StopClock always
        // suspends.
        if (SuspendCount > 0) --SuspendCount;
    }

    platform::FakeClock& clock_;
    GameState* state_ = nullptr;
};

class GameClockTest : public ::testing::Test {
protected:
    // Attaches the window to the game's state before any test can send a clock command through it.
    GameClockTest() {
        window.Attach(game.State);
        game.State.Screen.GameReady = true;
    }

    // A new 4x4 game from the engine (puzzle 1, Easy unless told), its clock started at the tick count now.
    void NewGame(int level = 1, int number = 1) {
        game.State.Puzzle.NextRequest = PuzzleRequest{4, level, number, "Themes/test.ini", "", 0, 0};
        // An ASSERT inside a void helper only returns from the helper, so a failed start still
        // lets the calling test go on.
        ASSERT_TRUE(StartNewGame(game));
        // Empties the recorded effects so Count sees only what happens after the game starts.
        audio.Effects.clear();
    }

    // Lets `ms` milliseconds of the tick count pass as the clock thread sees them: a refresh
    // (elapsed time, then the display) every 100 ms while the clock runs.
    void Play(std::uint32_t ms) {
        for (std::uint32_t step = 0; step < ms; step += 100) {
            // Ticks pass in chunks of at most 100 ms, with the last chunk holding the remainder:
            // Play(999) is nine 100 ms chunks and one of 99. Time still passes while the window is
            // suspended; only the refresh is skipped, as for a suspended thread.
            clock.Advance(std::min<std::uint32_t>(100, ms - step));
            if (!window.Running()) continue;
            ClockTick(game.State, clock);
            UpdateTimeDisplay(game);
        }
    }

    // The player puts a piece of `digit` from the palette on empty cell k.
    void Place(int k, int digit) {
        // The same order as a drop on the board: the piece goes in, then the game is judged.
        PutPlayerPiece(game.State, k, digit);
        CheckCompletion(game);
    }

    // The player takes the piece off cell k and it goes back to the palette.
    void Remove(int k) {
        TPieceSprite& cell = game.State.Board.Cells[static_cast<std::size_t>(k)];
        // Value is left as it was, because it names the palette slot: digit d goes back to slot d
        // - 1.
        cell.Occupied = 0;
        ReturnPieceToPalette(game.State, cell.Value - 1);
    }

    std::vector<int> EmptyCells() const {
        std::vector<int> cells;
        // Only the 16 cells of the 4x4 board are scanned.
        for (int k = 0; k < 16; ++k)
            if (!game.State.Board.Cells[static_cast<std::size_t>(k)].Occupied) cells.push_back(k);
        return cells;
    }

    // The value recorded for cell k by the engine, which a test may treat as the solution.
    int Solution(int k) const { return game.State.Board.SolutionValues[static_cast<std::size_t>(k)]; }

    int Count(SoundEffect effect) const {
        return static_cast<int>(std::count(audio.Effects.begin(), audio.Effects.end(), effect));
    }

    // The clock is declared before the window that holds a reference to it, and the audio before
    // the game that uses it. The tick count starts at 1000.
    platform::FakeClock clock{1000};
    ClockedWindow window{clock};
    FakeAudio audio;
    Game game{window, audio};
};

// Commands a pause disables and leaving the pause enables again, each menu item followed by its
// tool button.
const std::vector<std::string> PauseDisables{
    "CreateSudoku1",    "ToolButton1",  "Restart1",        "ToolButton2",  "ShowProgress1", "ToolButton12",
    "ShowErrors1",      "ToolButton13", "AutoPencil1",     "ToolButton14", "ShowSolution1", "ToolButton8",
    "ShowDesiredCell1", "ToolButton9",  "ShowRandomCell1", "ToolButton10", "SoundOptions1"};

}  // namespace

// Each row sets the clock fields on a fresh game and compares the label. Hours wrap at 24, so
// 86400 + 3725 shows 01:02:05. A countdown shows TimeoutSeconds minus elapsed and loaded seconds.
// With keep playing, the overrun shows after a minus sign that takes the second space: 3600 - (5 +
// 4000) = -405 shows as -00:06:45.
TEST(TimeDisplayTest, ShowsTheTimeOfEachModeAsTabled) {
    const struct {
        const char* what;
        std::int32_t elapsed;
        std::int32_t loaded;
        bool countdown;
        bool endOnTimeout;
        std::int32_t timeout;
        const char* text;
    } rows[] = {
        {"the start", 0, 0, false, false, 0, "Time:  00:00:00"},
        {"an hour, two minutes, five seconds", 3725, 0, false, false, 0, "Time:  01:02:05"},
        {"a loaded game's saved seconds", 0, 4000, false, false, 0, "Time:  01:06:40"},
        {"saved and played seconds together", 20, 4000, false, false, 0, "Time:  01:07:00"},
        {"24 hours wrap to 00", 86400 + 3725, 0, false, false, 0, "Time:  01:02:05"},
        {"the last second of a day", 86399, 0, false, false, 0, "Time:  23:59:59"},
        {"more than 99 hours", 100 * 86400 + 7, 0, false, false, 0, "Time:  00:00:07"},
        {"a countdown of 5 minutes at its start", 0, 0, true, true, 300, "Time:  00:05:00"},
        {"a countdown one second before the end", 299, 0, true, true, 300, "Time:  00:00:01"},
        {"keep playing, at zero", 300, 0, true, false, 300, "Time:  00:00:00"},
        {"keep playing, 7 seconds past", 307, 0, true, false, 300, "Time: -00:00:07"},
        {"keep playing, a day and 5 seconds past", 305 + 86400, 0, true, false, 300, "Time: -00:00:05"},
        {"keep playing with saved seconds", 5, 4000, true, false, 3600, "Time: -00:06:45"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        gametest::FakeGameWindow window;
        FakeAudio audio;
        Game game{window, audio};
        game.State.Clock.ElapsedSeconds = row.elapsed;
        game.State.Clock.LoadedSeconds = row.loaded;
        game.State.Clock.Timer.Countdown = row.countdown;
        game.State.Clock.Timer.EndGameOnTimeout = row.endOnTimeout;
        game.State.Clock.Timer.TimeoutSeconds = row.timeout;
        UpdateTimeDisplay(game);
        EXPECT_EQ(game.State.Labels.TimerText, row.text);
        EXPECT_FALSE(game.State.Clock.GameOver);
        EXPECT_TRUE(window.Has("repaint"));
    }
}

// Only the word before the colon changes. The spacing and format stay.
TEST(TimeDisplayTest, TheTimeWordComesFromTheTexts) {
    gametest::FakeGameWindow window;
    FakeAudio audio;
    Game game{window, audio};
    game.State.Texts.TimeWord = "Zeit";
    game.State.Clock.ElapsedSeconds = 61;
    UpdateTimeDisplay(game);
    EXPECT_EQ(game.State.Labels.TimerText, "Zeit:  00:01:01");
}

// Elapsed time is the unsigned difference of tick counts, so crossing zero counts normally. 999 ms
// shows 0 seconds, and 999 + 3001 = 4000 ms shows 4, because partial seconds are dropped.
TEST_F(GameClockTest, ElapsedTimeCountsWholeSecondsAcrossTheTickCountWrap) {
    clock.SetTickCount(0xFFFFFFFFu - 1500);  // wraps 1.5 s after the start
    NewGame();
    EXPECT_TRUE(window.Running());
    Play(999);
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:00:00");
    Play(3001);
    EXPECT_EQ(game.State.Clock.ElapsedSeconds, 4);
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:00:04");
}

TEST_F(GameClockTest, AFiveMinutePauseIsNotCounted) {
    // Starting 60 s before the wrap puts the wrap inside the five-minute pause, which begins 12.5
    // s later.
    clock.SetTickCount(0xFFFFFFFFu - 60000);  // the tick count wraps during the pause
    NewGame();
    Play(12500);
    // 12500 ms shows 12, the half second dropped.
    ASSERT_EQ(game.State.Labels.TimerText, "Time:  00:00:12");

    PauseGame1Click(game);
    EXPECT_TRUE(game.State.Clock.Paused);
    EXPECT_TRUE(window.Checked["PauseGame1"]);
    EXPECT_TRUE(window.Checked["ToolButton3"]);
    EXPECT_FALSE(window.Running());
    // Every command in PauseDisables is off during the pause, while saving stays on.
    for (const std::string& command : PauseDisables) EXPECT_FALSE(window.Enabled[command]) << command;
    EXPECT_TRUE(window.Enabled["SavePuzzle1"]) << "a paused game can be saved";
    EXPECT_EQ(audio.Effects, std::vector<SoundEffect>{SoundEffect::GamePause});
    EXPECT_EQ(audio.Music.back(), "pause");

    Play(5 * 60 * 1000);
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:00:12") << "nothing is shown or counted while paused";

    PauseGame1Click(game);
    EXPECT_FALSE(game.State.Clock.Paused);
    EXPECT_FALSE(window.Checked["PauseGame1"]);
    EXPECT_FALSE(window.Checked["ToolButton3"]);
    EXPECT_TRUE(window.Running());
    for (const std::string& command : PauseDisables) EXPECT_TRUE(window.Enabled[command]) << command;
    EXPECT_EQ(audio.Effects.back(), SoundEffect::GameResume);
    EXPECT_EQ(audio.Music.back(), "resume");
    // The whole pause is kept in PausedMs and left out of the elapsed time.
    EXPECT_EQ(game.State.Clock.PausedMs, 5u * 60 * 1000);

    Play(100);
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:00:12") << "the display goes on from the second it showed";
    Play(1000);
    // 12.5 s before the pause plus 1.1 s after gives 13.6 s, shown as 13.
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:00:13");
}

// Leaving a pause re-enables the commands, except aids that are still blocked by another mode.
TEST_F(GameClockTest, PauseOffLeavesTheAidsOffWhileTheSolutionIsShownOrACellIsAwaited) {
    NewGame();
    game.State.Aids.SolutionShown = true;
    PauseGame1Click(game);
    PauseGame1Click(game);
    for (const char* aid : {"ShowProgress1", "ShowErrors1", "AutoPencil1", "ShowDesiredCell1", "ShowRandomCell1"})
        EXPECT_FALSE(window.Enabled[aid]) << aid;
    for (const char* command : {"CreateSudoku1", "Restart1", "ShowSolution1", "SoundOptions1"})
        EXPECT_TRUE(window.Enabled[command]) << command;

    game.State.Aids.SolutionShown = false;
    game.State.Aids.SolveCellMode = true;
    PauseGame1Click(game);
    PauseGame1Click(game);
    // With Solve Desired Cell waiting, its own command comes back but the random-cell aid stays
    // off.
    EXPECT_TRUE(window.Enabled["ShowDesiredCell1"]);
    EXPECT_FALSE(window.Enabled["ShowRandomCell1"]) << "Solve Desired Cell still waits for its click";
}

TEST_F(GameClockTest, LeavingAPauseSilentlyResumesTheClockOnceAndWithoutTheEffect) {
    NewGame();
    Play(2000);
    PauseGame1Click(game);
    Play(10000);
    // Leaves the pause the way other commands do before their own work: music resumes, but without
    // the GameResume effect.
    ResumeFromPause(game);
    EXPECT_FALSE(game.State.Clock.Paused);
    EXPECT_FALSE(window.Checked["PauseGame1"]);
    EXPECT_FALSE(window.Checked["ToolButton3"]);
    EXPECT_TRUE(window.Enabled["CreateSudoku1"]);
    EXPECT_EQ(Count(SoundEffect::GameResume), 0);
    EXPECT_EQ(audio.Music.back(), "resume");
    EXPECT_TRUE(window.Running());

    const std::uint32_t pausedMs = game.State.Clock.PausedMs;
    Play(5000);
    // With no pause to leave, the call must not change PausedMs.
    ResumeFromPause(game);  // not paused: nothing to leave
    EXPECT_EQ(game.State.Clock.PausedMs, pausedMs);
    // 2 s before the pause plus 5 s after it; the 10 s paused are not counted.
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:00:07");
}

TEST_F(GameClockTest, AGameOverCountdownEndsTheGameWhenItReachesZero) {
    game.State.Clock.Timer.Countdown = game.State.Clock.Timer.EndGameOnTimeout = true;
    game.State.Clock.Timer.TimeoutSeconds = 300;
    NewGame();
    Play(100);
    // 0.1 s played, still a whole 300 left.
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:05:00");
    Play(250 * 1000);
    // 250.1 s played leaves 49.9, shown as 50 since played time is counted in whole seconds.
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:00:50");

    // A piece is being dragged from the palette when the time runs out.
    const int dragRecord = 16;
    game.State.Drag.DraggingFromPalette = true;
    game.State.Drag.DragPaletteSlot = 0;
    game.State.Drag.DragIndex = dragRecord;
    game.State.Board.Cells[dragRecord].Occupied = 1;

    Play(49 * 1000);
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:00:01");
    EXPECT_FALSE(game.State.Clock.GameOver);
    Play(1000);
    // The step that brings played time to 300 ends the game at once.
    EXPECT_TRUE(game.State.Clock.GameOver);
    EXPECT_TRUE(game.State.Clock.TimedOut);
    EXPECT_EQ(game.State.Labels.StatusText, "Game timed out.");
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:00:00");
    // The elapsed seconds are reset on a timeout, and the label shows 00:00:00.
    EXPECT_EQ(game.State.Clock.ElapsedSeconds, 0);
    EXPECT_EQ(Count(SoundEffect::GameEndTimeout), 1);
    EXPECT_EQ(Count(SoundEffect::PieceOutErr), 1) << "the drag is cancelled as a drop off the board";
    EXPECT_EQ(game.State.Drag.DragIndex, -1);
    EXPECT_FALSE(game.State.Drag.DraggingFromPalette);
    EXPECT_EQ(game.State.Board.Cells[dragRecord].Occupied, 0);
    EXPECT_FALSE(window.Running());
    // The clock was stopped exactly once, so the next game's single StartClock can run it again.
    EXPECT_EQ(window.SuspendCount, 1);
    for (const char* command : {"PauseGame1", "SavePuzzle1", "ShowSolution1", "ShowErrors1", "ShowRandomCell1"})
        EXPECT_FALSE(window.Enabled[command]) << command;

    Play(10 * 1000);
    // The suspended window no longer refreshes, so neither the label nor the timeout effect
    // changes.
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:00:00");
    EXPECT_EQ(Count(SoundEffect::GameEndTimeout), 1);

    NewGame();
    EXPECT_FALSE(game.State.Clock.GameOver);
    EXPECT_TRUE(window.Running()) << "the next game starts the clock again";
    Play(1100);
    // 1.1 s into the new game leaves 298.9, shown as 4:59.
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:04:59");
}

// Without EndGameOnTimeout the countdown signals zero once and then shows the overrun as negative
// time, while the clock goes on running.
TEST_F(GameClockTest, AKeepPlayingCountdownSignalsZeroOnceAndGoesOnIntoNegativeTime) {
    game.State.Clock.Timer.Countdown = true;
    game.State.Clock.Timer.EndGameOnTimeout = false;
    game.State.Clock.Timer.TimeoutSeconds = 300;
    NewGame();
    Play(299 * 1000);
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:00:01");
    EXPECT_EQ(Count(SoundEffect::GameEndTimeout), 0);
    Play(1000);
    // 300 s played: zero is reached and TimeoutSignalled is set.
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:00:00");
    EXPECT_TRUE(game.State.Clock.TimeoutSignalled);
    Play(1000);
    EXPECT_EQ(game.State.Labels.TimerText, "Time: -00:00:01");
    Play(1000);
    EXPECT_EQ(game.State.Labels.TimerText, "Time: -00:00:02");
    Play(3600 * 1000);
    // 302 + 3600 = 3902 s played is 3602 past zero, shown as -01:00:02.
    EXPECT_EQ(game.State.Labels.TimerText, "Time: -01:00:02");
    EXPECT_EQ(Count(SoundEffect::GameEndTimeout), 1) << "zero is signalled once, though shown ten times";
    EXPECT_FALSE(game.State.Clock.GameOver);
    EXPECT_TRUE(window.Running());

    NewGame();
    // The flag is cleared for the next game so its own zero is signalled.
    EXPECT_FALSE(game.State.Clock.TimeoutSignalled) << "a new game signals its own zero";
}

// A hidden timer still counts, and a solved board makes it visible with the final time of 65 s.
TEST_F(GameClockTest, AnInvisibleTimerShowsTheFinalTimeWhenTheBoardIsSolved) {
    game.State.Clock.Timer.ShowTimer = false;
    NewGame();
    Play(65 * 1000);
    EXPECT_FALSE(game.State.Clock.Timer.ShowTimer);
    for (const int k : EmptyCells()) Place(k, Solution(k));
    EXPECT_TRUE(game.State.Clock.GameOver);
    EXPECT_TRUE(game.State.Clock.Timer.ShowTimer);
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:01:05");
    EXPECT_EQ(game.State.Labels.StatusText, "Well done!");
}

TEST_F(GameClockTest, WrongPiecesOnAFullBoardAreCountedAndTheCorrectedBoardIsWon) {
    NewGame();
    const std::vector<int> empty = EmptyCells();
    // Two cells whose solution digits differ take each other's digit.
    int first = -1;
    int second = -1;
    // The first < 0 test keeps the first differing pair found and ignores later ones.
    for (const int a : empty)
        for (const int b : empty)
            if (first < 0 && Solution(a) != Solution(b)) {
                first = a;
                second = b;
            }
    ASSERT_GE(first, 0);

    for (const int k : empty) {
        // All cells get their recorded digit except the pair, which swap theirs, so the palette's
        // digits still cover the board.
        const int digit = k == first ? Solution(second) : k == second ? Solution(first) : Solution(k);
        Place(k, digit);
        if (k != empty.back()) {
            EXPECT_EQ(game.State.Labels.StatusText, "Play Kestrova!") << "no message before the last piece";
        }
    }
    // The two swapped cells are the two errors. The board is full, so the game is judged but goes
    // on.
    EXPECT_EQ(game.State.Labels.StatusText, "Sorry, but you still have 2 errors!");
    EXPECT_EQ(Count(SoundEffect::GameEndError), 1);
    EXPECT_FALSE(game.State.Clock.GameOver);
    EXPECT_FALSE(game.State.Labels.MessageShown);
    EXPECT_TRUE(window.Running()) << "play goes on";
    EXPECT_TRUE(window.Enabled["PauseGame1"]);

    Play(3000);
    // Removing sends each digit back to its palette slot, so the correct pieces can be placed
    // again.
    Remove(first);
    Remove(second);
    Place(first, Solution(first));
    EXPECT_FALSE(game.State.Clock.GameOver);
    Place(second, Solution(second));
    EXPECT_TRUE(game.State.Clock.GameOver);
    EXPECT_FALSE(game.State.Clock.TimedOut);
    EXPECT_EQ(game.State.Labels.StatusText, "Well done!");
    // The 3 s played after the failed judgement, since the pieces were placed at once.
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:00:03");
    EXPECT_EQ(Count(SoundEffect::GameEndOK), 1);
    EXPECT_FALSE(window.Running());
    EXPECT_FALSE(window.Enabled["PauseGame1"]);
    EXPECT_FALSE(window.Enabled["ShowDesiredCell1"]);

    // A second judgement of a finished game must neither sound the end effect again nor stop the
    // clock a second time.
    CheckCompletion(game);
    EXPECT_EQ(Count(SoundEffect::GameEndOK), 1) << "a game that is over is not judged again";
    EXPECT_EQ(window.SuspendCount, 1);
}

// Every solution of a 4x4 board (2x2 boxes) from its givens, found by plain trial, up to `limit`.
void Solutions(std::array<int, 16>& board, std::vector<std::array<int, 16>>& found, std::size_t limit) {
    // The first empty cell, found from index 0, is the one filled next. A full board is one
    // solution.
    int empty = -1;
    for (int k = 0; k < 16 && empty < 0; ++k)
        if (board[static_cast<std::size_t>(k)] == 0) empty = k;
    if (empty < 0) {
        found.push_back(board);
        return;
    }
    // Stops trying digits once the limit is reached, so the search ends early when there are many
    // solutions.
    for (int digit = 1; digit <= 4 && found.size() < limit; ++digit) {
        bool allowed = true;
        for (int k = 0; k < 16; ++k) {
            // Peers share the row (k / 4), the column (k % 4), or the 2x2 box: k / 8 picks the top
            // or bottom two rows and (k % 4) / 2 the left or right two columns. For cell 5 the box
            // is 0, 1, 4, 5. The cell itself is empty, so counting it as a peer is harmless.
            const bool peer =
                k / 4 == empty / 4 || k % 4 == empty % 4 || (k / 8 == empty / 8 && (k % 4) / 2 == (empty % 4) / 2);
            if (peer && board[static_cast<std::size_t>(k)] == digit) allowed = false;
        }
        if (!allowed) continue;
        board[static_cast<std::size_t>(empty)] = digit;
        Solutions(board, found, limit);
        // The cell is emptied after each trial, so the caller's board is unchanged on return.
        board[static_cast<std::size_t>(empty)] = 0;
    }
}

// The engine's search is not exhaustive: 4x4 Diabolic number 75 has two solutions. A player who
// fills in the one the engine did not record has solved it all the same.
TEST_F(GameClockTest, ABoardSolvedOtherwiseThanTheRecordedSolutionIsWon) {
    NewGame(5, 75);
    std::array<int, 16> board{};
    // Only the given cells are copied, taking their values from the recorded solution, so the
    // search starts from the puzzle as the player sees it.
    for (int k = 0; k < 16; ++k)
        if (game.State.Board.GivenFlags[static_cast<std::size_t>(k)]) board[static_cast<std::size_t>(k)] = Solution(k);
    std::vector<std::array<int, 16>> solutions;
    // A limit above 2 lets a third solution show up as a failed count.
    Solutions(board, solutions, 10);
    ASSERT_EQ(solutions.size(), 2u) << "the puzzle has two solutions";
    std::array<int, 16> recorded{};
    for (int k = 0; k < 16; ++k) recorded[static_cast<std::size_t>(k)] = Solution(k);
    // Whichever solution differs from the recorded one.
    const std::array<int, 16>& other = solutions[0] == recorded ? solutions[1] : solutions[0];
    ASSERT_NE(other, recorded);

    Play(2000);
    for (const int k : EmptyCells()) Place(k, other[static_cast<std::size_t>(k)]);
    EXPECT_TRUE(game.State.Clock.GameOver);
    EXPECT_EQ(game.State.Labels.StatusText, "Well done!");
    EXPECT_EQ(Count(SoundEffect::GameEndOK), 1);
    EXPECT_EQ(Count(SoundEffect::GameEndError), 0);
    EXPECT_FALSE(window.Running()) << "the clock stops";
    // 2 s were played before the pieces went in at once.
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:00:02");
}

TEST(BoardRulesTest, AFullBoardFollowsTheRulesOnlyWithEachDigitOncePerRowColumnAndRegion) {
    gametest::FakeGameWindow window;
    FakeAudio audio;
    Game game{window, audio};
    GameState& state = game.State;
    // '0' marks an empty cell. Any other character becomes an occupied cell with that digit.
    auto fill = [&](int n, const std::string& rows) {
        state.Board.BoardSize = n;
        for (int k = 0; k < n * n; ++k) {
            TPieceSprite& cell = state.Board.Cells[static_cast<std::size_t>(k)];
            cell.Occupied = rows[static_cast<std::size_t>(k)] != '0';
            cell.Value = rows[static_cast<std::size_t>(k)] - '0';
        }
    };
    // Rows 2314, 1432, 3241, 4123 hold each digit once in every row, column and 2x2 box.
    fill(4, "2314143232414123");
    EXPECT_TRUE(BoardFollowsTheRules(state));
    fill(4, "2314143232414120");
    EXPECT_FALSE(BoardFollowsTheRules(state)) << "an empty cell";
    fill(4, "1234341221434321");
    EXPECT_TRUE(BoardFollowsTheRules(state));
    // Rows 1234, 2143, 3412, 4321: the top-left box holds 1, 2, 2, 1.
    fill(4, "1234214334124321");
    EXPECT_FALSE(BoardFollowsTheRules(state)) << "rows and columns hold each digit once, the boxes do not";
    // The irregular 5x5 layout: a Latin square whose regions break the rules is no solution,
    // while the engine's solution of a 5x5 puzzle is one.
    fill(5, "1234523451345124512351234");
    EXPECT_FALSE(BoardFollowsTheRules(state));
    fill(5, "5241334152132452153445321");
    EXPECT_TRUE(BoardFollowsTheRules(state));
}

TEST_F(GameClockTest, WrongPiecesAreCountedInTheLanguagesTexts) {
    game.State.Texts.RemainingErrorsText = "Leider noch";
    game.State.Texts.ErrorsWord = "Fehler!";
    NewGame();
    const std::vector<int> empty = EmptyCells();
    // Every empty cell gets the digit of the next one round; the rest of the palette follows.
    for (std::size_t i = 0; i < empty.size(); ++i) Place(empty[i], Solution(empty[(i + 1) % empty.size()]));
    int wrong = 0;
    for (std::size_t i = 0; i < empty.size(); ++i)
        if (Solution(empty[i]) != Solution(empty[(i + 1) % empty.size()])) ++wrong;
    ASSERT_GT(wrong, 0);
    // The message is the language's text, the count and the errors word, joined by single spaces.
    EXPECT_EQ(game.State.Labels.StatusText, "Leider noch " + std::to_string(wrong) + " Fehler!");
}

// A board solved after the 60th second is counted but before it is displayed is still a win and
// not a timeout.
TEST_F(GameClockTest, AWinInTheLastMomentOfAGameOverCountdownStaysAWin) {
    game.State.Clock.Timer.Countdown = game.State.Clock.Timer.EndGameOnTimeout = true;
    game.State.Clock.Timer.TimeoutSeconds = 60;
    NewGame();
    Play(59 * 1000);
    // The clock thread has just counted the 60th second; before its display runs, the last
    // piece is placed.
    clock.Advance(1000);
    // Only the counting half of the clock thread's refresh runs here. UpdateTimeDisplay is left
    // for after the last piece.
    ClockTick(game.State, clock);
    for (const int k : EmptyCells()) Place(k, Solution(k));
    EXPECT_TRUE(game.State.Clock.GameOver);
    EXPECT_FALSE(game.State.Clock.TimedOut);
    EXPECT_EQ(game.State.Labels.StatusText, "Well done!");
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:00:00");
    EXPECT_EQ(Count(SoundEffect::GameEndTimeout), 0);
    // The timeout path did not stop the clock a second time, so SuspendCount is 1 and not 2.
    EXPECT_EQ(window.SuspendCount, 1) << "the clock is stopped once, so the next game can start it";
    NewGame();
    EXPECT_TRUE(window.Running());
}
