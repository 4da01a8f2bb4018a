// The window's rules kept in the game: commands back to the no-game state, and the end screen.
#include <gtest/gtest.h>

#include "FakeGameWindow.h"
#include "game/Boardinput.h"
#include "game/Gameclock.h"
#include "game/Newgame.h"
#include "game/Playaids.h"
#include "game/Screens.h"

using namespace game;

namespace {

// Each test gets a game already started through StartNewGame, with GameReady set and a NextRequest
// naming a theme file; the fakes record what the game does to its window and sound, so the tests
// read Enabled, Checked, Log and Music instead of a real window.
class ScreensTest : public ::testing::Test {
protected:
    ScreensTest() {
        game.State.Screen.GameReady = true;
        game.State.Puzzle.NextRequest = PuzzleRequest{4, 1, 1, "Themes/test.ini", "", 0, 0};
        EXPECT_TRUE(StartNewGame(game));
    }

    // The game is built from the two fakes, so they are declared first: members are constructed in
    // declaration order and destroyed in reverse, and the fakes therefore exist for the game's
    // whole life.
    gametest::FakeGameWindow window;
    gametest::FakeAudio audio;
    Game game{window, audio};
};

}  // namespace

TEST_F(ScreensTest, ResetCommandsToIdlePutsEveryCommandAsAtStartAndClearsTheChecks) {
    // Pause and show-errors are turned on first, so the reset has both check marks and game state
    // to clear.
    PauseGame1Click(game);
    ShowErrors1Click(game, true);
    ResetCommandsToIdle(game);
    // Every command of CommandTable is checked, its menu item always and its tool button only when
    // it has one, against the EnabledAtStart it declares.
    for (const CommandSpec& command : CommandTable) {
        EXPECT_EQ(window.Enabled[command.MenuItem], command.EnabledAtStart) << command.MenuItem;
        if (!command.ToolButton.empty()) {
            EXPECT_EQ(window.Enabled[command.ToolButton], command.EnabledAtStart) << command.ToolButton;
        }
    }
    for (const char* name : {"PauseGame1", "ToolButton3", "ShowSolution1", "ToolButton8", "ShowErrors1", "ToolButton13",
                             "AutoPencil1", "ToolButton14"})
        EXPECT_FALSE(window.Checked[name]) << name;
    EXPECT_FALSE(game.State.Clock.Paused);
    EXPECT_FALSE(game.State.Aids.ShowErrorsOn);
    EXPECT_FALSE(game.State.Aids.AutoPencilOn);
    EXPECT_FALSE(game.State.Aids.SolutionShown);
}

TEST_F(ScreensTest, TheEndScreenGivesUpADragDisablesTheMenusAndFadesToTheEndMusic) {
    game.State.Media.EndMusicFile = "Music/end.xm";
    PauseGame1Click(game);
    // The drag must really have begun, or the DragIndex check after ShowEndScreen would prove
    // nothing.
    PauseGame1Click(game);
    // A piece taken from the palette (every slot sits at the scene's corner without a theme).
    FormMouseDown(game, MouseButton::Left, 10, 10, 255);
    ASSERT_NE(game.State.Drag.DragIndex, -1);
    ShowEndScreen(game);
    const GameState& state = game.State;
    EXPECT_EQ(state.Screen.ScreenMode, TScreenMode::End);
    EXPECT_EQ(state.Drag.DragIndex, -1) << "no drag is left open";
    EXPECT_FALSE(state.Clock.Paused);
    EXPECT_FALSE(state.Clock.GameOver);
    EXPECT_TRUE(window.Has("menus off"));
    EXPECT_FALSE(window.Checked["ToolButton3"]);
    // The end music is faded in, and it becomes the current music; the repaint is the last thing
    // the window sees.
    EXPECT_EQ(audio.Music.back(), "fade Music/end.xm");
    EXPECT_EQ(state.Media.CurrentMusicFile, "Music/end.xm");
    EXPECT_EQ(window.Log.back(), "repaint");
}

TEST_F(ScreensTest, WithoutEndMusicTheMusicInPlayGoesOn) {
    // The music log is emptied first, so any music call made by ShowEndScreen would show up here;
    // with no EndMusicFile set, none does.
    audio.Music.clear();
    ShowEndScreen(game);
    EXPECT_TRUE(audio.Music.empty());
    EXPECT_EQ(game.State.Screen.ScreenMode, TScreenMode::End);
}
