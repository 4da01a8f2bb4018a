// New games from the engine's answers, played through a fake window.
#include <gtest/gtest.h>

#include <numeric>

#include "FakeGameWindow.h"
#include "engine/Sudokudll.h"
#include "game/Newgame.h"
#include "game/Playaids.h"

using namespace game;
using gametest::FakeAudio;
using gametest::FakeGameWindow;

namespace {

// Turns each int into one char, so a test answer can hold raw values such as 0 or 17 that are not
// printable digits.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) bytes.push_back(static_cast<char>(value));
    return bytes;
}

// window and audio are declared before game, and game is built from them, so both exist before the
// Game constructor runs.
class NewGameTest : public ::testing::Test {
protected:
    NewGameTest() {
        game.State.Screen.GameReady = true;  // as after the scene is built
    }

    // The dialog's Start: a request scheduled, then the game built.
    bool Start(int size, int level, int number, const std::string& pattern = "",
               const std::string& theme = "Themes/test.ini", int themeChoice = 0, int patternChoice = 0) {
        // PuzzleRequest takes the theme before the pattern, the reverse of Start's parameters.
        // StartNewGame reads the stored request and its result is returned unchanged.
        game.State.Puzzle.NextRequest = PuzzleRequest{size, level, number, theme, pattern, themeChoice, patternChoice};
        return StartNewGame(game);
    }

    // The sum covers every palette slot, not just the first BoardSize, so pieces left in a stale
    // slot would also show up here.
    int PaletteTotal() const {
        int total = 0;
        for (const TPaletteSlot& slot : game.State.Board.Palette) total += slot.Count;
        return total;
    }

    FakeGameWindow window;
    FakeAudio audio;
    Game game{window, audio};
};

}  // namespace

TEST_F(NewGameTest, APuzzleFillsTheBoardAndPaletteFromTheAnswer) {
    ASSERT_TRUE(Start(4, 1, 1));
    const GameState& state = game.State;
    // The same engine call gives the same answer, so the answer the game stored can be checked
    // against a fresh call.
    EXPECT_EQ(state.Puzzle.CurrentPuzzleAnswer, sudoku::DLLCreateSudoku(4, 1, 1));
    // The answer of (4, 1, 1) has 8 givens; the other cells hold 2, 2, 3, 2, 4, 4, 1, 3.
    const std::array<int, 4> expectedCounts{1, 3, 2, 2};
    // The non-given cells hold digit 1 once, 2 three times, 3 twice and 4 twice, which gives
    // counts 1, 3, 2, 2 for slots 0 to 3 and a total of 8.
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(state.Board.Palette[slot].Count, expectedCounts[slot]) << "digit " << slot + 1;
        EXPECT_EQ(state.Board.Palette[slot].Look, LookPlayer);
        EXPECT_EQ(state.Board.Palette[slot].Movable, 1);
    }
    EXPECT_EQ(PaletteTotal(), 8) << "a given never counts toward the palette";
    for (int k = 0; k < 16; ++k) {
        const TPieceSprite& cell = state.Board.Cells[k];
        // The answer stores two bytes per cell: the solution at 2k and the given flag at 2k+1. So
        // 16 cells take 32 bytes.
        EXPECT_EQ(state.Board.SolutionValues[k], state.Puzzle.CurrentPuzzleAnswer[2 * k]);
        // Only givens are placed, and no board cell can be dragged, whether it is given or empty.
        EXPECT_EQ(cell.Occupied, state.Board.GivenFlags[k]);
        EXPECT_EQ(cell.Movable, 0);
        if (state.Board.GivenFlags[k]) {
            EXPECT_EQ(cell.Value, state.Board.SolutionValues[k]);
            EXPECT_EQ(cell.Look, LookGiven);
        }
    }
}

TEST_F(NewGameTest, AStartedGameIsReadyWithItsCommandsClockAndTexts) {
    // Starting from the title screen with the wait text showing lets the test see both replaced.
    game.State.Screen.ScreenMode = TScreenMode::Title;
    game.State.Labels.TitleText = "Please wait. Generating puzzle...";
    ASSERT_TRUE(Start(6, 3, 42));
    const GameState& state = game.State;
    EXPECT_TRUE(state.Screen.GameReady);
    EXPECT_FALSE(state.Clock.GameOver);
    EXPECT_EQ(state.Screen.ScreenMode, TScreenMode::Board) << "the board replaces the title screen";
    EXPECT_EQ(state.Labels.TitleText, "");
    EXPECT_EQ(state.Board.BoardSize, 6);
    EXPECT_EQ(state.Labels.StatusText, "Play Kestrova!");
    // Level 3 shows as Hard in the indicator.
    EXPECT_EQ(state.Labels.IndicatorText, "Puzzle number: 42 - Level: Hard");
    EXPECT_TRUE(window.Has("theme Themes/test.ini"));
    EXPECT_TRUE(window.Has("start clock"));
    EXPECT_EQ(window.Log.back(), "repaint") << "the ready board is drawn last";
    ASSERT_EQ(audio.Effects.size(), 1u);
    EXPECT_EQ(audio.Effects[0], SoundEffect::GameStart);
    // Each command on this list is set enabled in the window, both the menu item and its tool
    // button.
    for (const char* name :
         {"PauseGame1", "ToolButton3", "SavePuzzle1", "ShowProgress1", "ToolButton12", "ShowErrors1", "ToolButton13",
          "AutoPencil1", "ToolButton14", "ShowSolution1", "ToolButton8", "ShowDesiredCell1", "ToolButton9",
          "ShowRandomCell1", "ToolButton10", "PrintthisSudoku1", "ToolButton5", "Restart1", "ToolButton2"})
        EXPECT_TRUE(window.Enabled[name]) << name;
}

TEST_F(NewGameTest, TheThemeIsLoadedForTheNewSizeBeforeTheBoardIsFilled) {
    // The old size is 9 and the new one is 5. The hook records the size and the palette total at
    // the moment the theme loads.
    game.State.Board.BoardSize = 9;
    int sizeAtTheme = 0;
    int piecesAtTheme = -1;
    window.OnLoadTheme = [&] {
        sizeAtTheme = game.State.Board.BoardSize;
        piecesAtTheme = PaletteTotal();
    };
    ASSERT_TRUE(Start(5, 1, 3));
    ASSERT_TRUE(window.Has("theme Themes/test.ini"));
    EXPECT_EQ(sizeAtTheme, 5) << "the theme is loaded for the new size";
    EXPECT_EQ(piecesAtTheme, 0) << "the board is filled after the theme is loaded";
    EXPECT_EQ(game.State.Board.BoardSize, 5);
    // A 5x5 board has 25 cells, and each cell that is not given adds one palette piece.
    EXPECT_EQ(PaletteTotal(),
              25 - std::accumulate(game.State.Board.GivenFlags.begin(), game.State.Board.GivenFlags.end(), 0));
}

TEST_F(NewGameTest, APatternPuzzleTakesItsLevelFromTheRatingAndKeepsTheNumber) {
    // Sixteen characters for a 4x4 board; a '1' marks a given cell.
    const std::string pattern = "1001011001101001";
    // Level 5 is asked for, but with a pattern the level comes from the engine's rating instead.
    ASSERT_TRUE(Start(4, 5, 1, pattern));
    const GameState& state = game.State;
    EXPECT_EQ(state.Puzzle.CurrentPatternText, "1001011001101001");
    EXPECT_EQ(state.Puzzle.Level, 1) << "the engine rates this puzzle Easy";
    EXPECT_EQ(state.Puzzle.PuzzleNumber, 1);
    EXPECT_EQ(state.Labels.IndicatorText, "Puzzle number: 1 - Level: Easy");
    for (int k = 0; k < 16; ++k) EXPECT_EQ(state.Board.GivenFlags[k], pattern[k] == '1' ? 1 : 0) << k;
    // 16 cells at two bytes each make 32; the extra rating byte is dropped once it has set the
    // level.
    EXPECT_EQ(state.Puzzle.CurrentPuzzleAnswer.size(), 32u) << "the rating byte is dropped";
}

TEST_F(NewGameTest, AStandardPuzzleClearsThePatternAndClampsItsSettings) {
    game.State.Puzzle.CurrentPatternText = "1001011001101001";
    // Each setting is clamped: size 3 rises to 4, level 9 falls to 5 and number -5 rises to 1,
    // which is the (4, 5, 1) call checked below.
    GenerateStandardPuzzle(game, 3, 9, -5);
    EXPECT_EQ(game.State.Board.BoardSize, 4);
    EXPECT_EQ(game.State.Puzzle.Level, 5);
    EXPECT_EQ(game.State.Puzzle.PuzzleNumber, 1);
    EXPECT_EQ(game.State.Puzzle.CurrentPatternText, "");
    EXPECT_EQ(game.State.Puzzle.CurrentPuzzleAnswer, sudoku::DLLCreateSudoku(4, 5, 1));
}

TEST_F(NewGameTest, RestartAfterAFinishedGameRebuildsTheSamePuzzleWithTheClockFromZero) {
    ASSERT_TRUE(Start(9, 2, 1234));
    const std::string first = game.State.Puzzle.CurrentPuzzleAnswer;
    // These lines stand in for a finished game with a clock loaded from a save.
    game.State.Clock.GameOver = true;
    game.State.Clock.LoadedSeconds = 77;
    // The log is cleared so that only the calls made by the restart are checked.
    window.Log.clear();

    // AnnounceRestart only shows the wait text and schedules the rebuild; StartNewGame then does
    // the rebuild.
    AnnounceRestart(game);
    EXPECT_EQ(game.State.Labels.StatusText, "Please wait. Restarting puzzle...");
    EXPECT_EQ(window.Log, (std::vector<std::string>{"repaint", "schedule"})) << "the wait text is drawn first";
    ASSERT_TRUE(StartNewGame(game));
    // The kept size, level and number make the engine give the same answer again.
    EXPECT_EQ(game.State.Puzzle.CurrentPuzzleAnswer, first);
    EXPECT_EQ(game.State.Puzzle.PuzzleNumber, 1234);
    EXPECT_EQ(game.State.Puzzle.Level, 2);
    EXPECT_FALSE(game.State.Clock.GameOver);
    EXPECT_EQ(game.State.Clock.LoadedSeconds, 0);
    EXPECT_TRUE(window.Has("start clock"));
}

TEST_F(NewGameTest, TheWaitTextGoesToTheTitleLabelOnTheTitleScreen) {
    game.State.Screen.ScreenMode = TScreenMode::Title;
    // On the title screen the wait text goes only to TitleText.
    AnnounceNewPuzzle(game);
    EXPECT_EQ(game.State.Labels.TitleText, "Please wait. Generating puzzle...");
    EXPECT_EQ(game.State.Labels.StatusText, "");

    game.State.Screen.ScreenMode = TScreenMode::Board;
    game.State.Labels.TitleText.clear();
    AnnounceNewPuzzle(game);
    EXPECT_EQ(game.State.Labels.StatusText, "Please wait. Generating puzzle...");
    EXPECT_EQ(game.State.Labels.TitleText, "");
    // Each announcement repaints first and schedules second, so the wait text is on screen before
    // the slow build.
    EXPECT_EQ(window.Log, (std::vector<std::string>{"repaint", "schedule", "repaint", "schedule"}));
}

TEST_F(NewGameTest, AFailingEngineLeavesTheEarlierGamePlayableAndSaysWhy) {
    ASSERT_TRUE(Start(4, 1, 1));
    // An X no real layout would give, so a rebuilt board would show.
    game.State.Board.Cells[0].X = 1111;  // a mark to see the board untouched
    const auto cells = game.State.Board.Cells;
    const auto palette = game.State.Board.Palette;
    const std::string answer = game.State.Puzzle.CurrentPuzzleAnswer;
    window.Log.clear();
    audio.Effects.clear();

    // The 'x' in the pattern makes the engine refuse the request, so StartNewGame returns false.
    EXPECT_FALSE(Start(9, 3, 5, "10010110011x1001", "Themes/other.ini"));
    const GameState& state = game.State;
    EXPECT_TRUE(state.Screen.GameReady) << "the earlier board is still drawn and played";
    EXPECT_EQ(state.Board.BoardSize, 4);
    EXPECT_EQ(state.Puzzle.CurrentPuzzleAnswer, answer);
    // The game in play was made without a pattern, so the failed pattern is not kept.
    EXPECT_EQ(state.Puzzle.CurrentPatternText, "");
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(state.Board.Cells[k].X, cells[k].X);
        EXPECT_EQ(state.Board.Cells[k].Occupied, cells[k].Occupied);
        EXPECT_EQ(state.Board.Cells[k].Value, cells[k].Value);
    }
    for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(state.Board.Palette[slot].Count, palette[slot].Count);
    EXPECT_EQ(state.Labels.StatusText.rfind("The puzzle could not be made: ", 0), 0u) << state.Labels.StatusText;
    EXPECT_NE(state.Labels.StatusText.find("'x'"), std::string::npos) << state.Labels.StatusText;
    EXPECT_EQ(window.Log, (std::vector<std::string>{"repaint"})) << "no theme, no clock: only the message is drawn";
    EXPECT_TRUE(audio.Effects.empty());
}

// Restart, a save or a print describe the puzzle on screen, not a request the engine refused.
TEST_F(NewGameTest, AFailedRequestLeavesTheSettingsOfTheGameInPlay) {
    ASSERT_TRUE(Start(4, 2, 31, "", "Themes/test.ini", 1, 0));
    const std::string answer = game.State.Puzzle.CurrentPuzzleAnswer;
    // A countdown of 300 seconds, different from the clock of the game in play.
    const TimerSettings countdown{true, true, true, 300};
    // The final true schedules a start. The pattern of 81 sevens makes that start fail.
    ChooseNewPuzzle(game, PuzzleRequest{9, 4, 77, "Themes/other.ini", std::string(81, '7'), 3, 2}, countdown, true);
    EXPECT_FALSE(StartNewGame(game));
    const GameState& state = game.State;
    // Size, level, number and both list positions stay those of the game on screen, while the
    // chosen timer waits as PendingTimer.
    EXPECT_EQ(state.Puzzle.SelectedSize, 4);
    EXPECT_EQ(state.Puzzle.Level, 2);
    EXPECT_EQ(state.Puzzle.PuzzleNumber, 31);
    EXPECT_EQ(state.Puzzle.ThemeChoice, 1);
    EXPECT_EQ(state.Puzzle.PatternChoice, 0);
    EXPECT_FALSE(state.Clock.Timer.Countdown) << "the game in play keeps its clock";
    ASSERT_TRUE(state.Puzzle.PendingTimer.has_value());

    // The restart succeeds with the kept settings, and the pending timer is used and then cleared.
    AnnounceRestart(game);
    ASSERT_TRUE(StartNewGame(game));
    EXPECT_EQ(state.Puzzle.CurrentPuzzleAnswer, answer) << "Restart rebuilds the game that was on screen";
    EXPECT_EQ(state.Puzzle.PuzzleNumber, 31);
    EXPECT_TRUE(state.Clock.Timer.Countdown) << "the chosen timer mode comes with the next game built";
    EXPECT_EQ(state.Clock.Timer.TimeoutSeconds, 300);
    EXPECT_FALSE(state.Puzzle.PendingTimer.has_value());
}

TEST_F(NewGameTest, StartWithoutATimerChangeOrWithoutATheme) {
    ASSERT_TRUE(Start(4, 1, 1));
    window.Log.clear();
    // Passing the current timer means no timer change is held, and false means no game is
    // scheduled.
    ChooseNewPuzzle(game, PuzzleRequest{6, 3, 8, "", "", 4, 5}, game.State.Clock.Timer, false);
    EXPECT_FALSE(game.State.Puzzle.PendingTimer.has_value());
    EXPECT_EQ(game.State.Puzzle.ThemeChoice, 4) << "the list positions are remembered even when no game starts";
    EXPECT_EQ(game.State.Puzzle.PatternChoice, 5);
    EXPECT_EQ(game.State.Puzzle.SelectedSize, 4);
    EXPECT_TRUE(window.Log.empty()) << "nothing is scheduled";
}

TEST_F(NewGameTest, AFailingEngineLeavesAShownSolutionAndTheCommandsAsTheyWere) {
    ASSERT_TRUE(Start(4, 1, 1));
    // The board shows the solution when the next request fails.
    ShowSolution1Click(game, true);
    const auto enabled = window.Enabled;
    const auto cells = game.State.Board.Cells;

    // The 'x' makes this start fail, so the solution stays shown and the cell values keep the
    // solution.
    EXPECT_FALSE(Start(4, 1, 2, "10010110011x1001"));
    EXPECT_TRUE(game.State.Aids.SolutionShown);
    EXPECT_TRUE(window.Checked["ShowSolution1"]);
    EXPECT_EQ(window.Enabled, enabled) << "no aid is left disabled for the game still in play";
    for (int k = 0; k < 16; ++k) EXPECT_EQ(game.State.Board.Cells[k].Value, cells[k].Value);

    // Hiding the solution enables the aids again, so the failed start left them ready for the game
    // still in play.
    ShowSolution1Click(game, false);
    for (const char* name : {"ShowProgress1", "ShowDesiredCell1", "ShowRandomCell1", "ShowErrors1", "AutoPencil1"})
        EXPECT_TRUE(window.Enabled[name]) << name;
}

TEST_F(NewGameTest, AFailureOnTheTitleScreenIsShownInTheTitleLabel) {
    game.State.Screen.ScreenMode = TScreenMode::Title;
    // A pattern much shorter than the 16 cells of a 4x4 board makes the start fail.
    EXPECT_FALSE(Start(4, 1, 1, "short"));
    EXPECT_EQ(game.State.Screen.ScreenMode, TScreenMode::Title);
    // The failure message is written to both labels, and the screen stays on the title.
    EXPECT_EQ(game.State.Labels.TitleText, game.State.Labels.StatusText);
    EXPECT_EQ(game.State.Labels.TitleText.rfind("The puzzle could not be made: ", 0), 0u);
}

TEST_F(NewGameTest, AnAnswerOfTheWrongLengthIsIgnored) {
    ASSERT_TRUE(Start(4, 1, 1));
    const std::string answer = game.State.Puzzle.CurrentPuzzleAnswer;
    const auto counts = game.State.Board.Palette;
    // A 30-byte answer is two bytes short of 32 for a 4x4 board, so nothing changes.
    ApplyStandardPuzzle(game, 4, 2, 9, answer.substr(0, 30));
    EXPECT_EQ(game.State.Puzzle.CurrentPuzzleAnswer, answer);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(game.State.Board.Palette[slot].Count, counts[slot].Count);
    // Without the extra rating byte a pattern answer is rejected too, and the stored answer stays.
    ApplyPatternPuzzle(game, "1001011001101001", answer);  // no rating byte
    EXPECT_EQ(game.State.Puzzle.CurrentPuzzleAnswer, answer);
}

TEST_F(NewGameTest, ADigitWhoseAllPiecesAreGivenShowsExhaustedAndOutOfRangeDigitsAreClamped) {
    // The size is set directly, without Start, so FillBoardFromAnswer works on the bare state.
    game.State.Board.BoardSize = 4;
    // Cell 0: solution 0, not given; cell 1: solution 17, given; every 3 is a given.
    std::string answer =
        Bytes({0, 0, 17, 1, 3, 1, 4, 0, 3, 1, 4, 0, 1, 0, 2, 0, 3, 1, 2, 0, 1, 1, 4, 0, 3, 1, 1, 0, 2, 0, 4, 0});
    FillBoardFromAnswer(game, answer);
    const GameState& state = game.State;
    EXPECT_EQ(state.Board.SolutionValues[0], 0) << "the solution byte is kept as it is";
    // The non-given cells hold 0, 4, 4, 1, 2, 2, 4, 1, 2, 4, so slot 0 gets three pieces once the
    // 0 is counted as digit 1. Slot 2 gets none because every 3 is given.
    EXPECT_EQ(state.Board.Palette[0].Count, 3) << "a solution byte of 0 counts as digit 1";
    EXPECT_EQ(state.Board.Cells[1].Value, 16) << "a digit above 16 is drawn as 16";
    EXPECT_EQ(state.Board.SolutionValues[1], 17);
    EXPECT_EQ(state.Board.Palette[2].Count, 0);
    EXPECT_EQ(state.Board.Palette[2].Look, LookGiven);
    EXPECT_EQ(state.Board.Palette[2].Movable, 0);
    EXPECT_EQ(state.Board.Palette[2].Occupied, 1) << "an exhausted digit is still shown";
}

TEST_F(NewGameTest, ANewGameHidesAShownSolutionAndRestoresTheBoardFirst) {
    ASSERT_TRUE(Start(4, 1, 1));
    game.State.Aids.SolutionShown = true;
    // The fields are in the order Value, Look, Movable, Occupied, as the checks in the hook below
    // read them.
    game.State.Aids.SolutionBackup[3] = {4, LookWrong, 1, 1};
    window.Checked.Set("ShowSolution1", true);
    window.Texts["ShowSolution1"] = "Hide Solution";
    // The board the new theme is loaded over is the player's board again.
    bool looked = false;
    // When the theme loads, cell 3 must already hold the backed-up piece, so the solution is
    // hidden before the theme loads.
    window.OnLoadTheme = [&] {
        const TPieceSprite& cell = game.State.Board.Cells[3];
        EXPECT_EQ(cell.Value, 4);
        EXPECT_EQ(cell.Look, LookWrong);
        EXPECT_EQ(cell.Movable, 1);
        EXPECT_EQ(cell.Occupied, 1);
        looked = true;
    };
    ASSERT_TRUE(Start(4, 1, 2));
    EXPECT_TRUE(looked);
    EXPECT_FALSE(game.State.Aids.SolutionShown);
    EXPECT_FALSE(window.Checked["ShowSolution1"]);
    EXPECT_FALSE(window.Checked["ToolButton8"]);
    EXPECT_EQ(window.Texts["ShowSolution1"], "Show Solution");
    EXPECT_EQ(window.Texts["ToolButton8"], "Show Solution");
}

TEST_F(NewGameTest, WhileASolveCellClickIsAwaitedSolveRandomCellStaysDisabled) {
    // The game is waiting for a cell click to solve; the window starts with Solve Random Cell
    // disabled.
    game.State.Aids.SolveCellMode = true;
    // As the window starts: Solve Random Cell disabled.
    window.Enabled.Set("ShowRandomCell1", false);
    window.Enabled.Set("ToolButton10", false);
    ASSERT_TRUE(Start(4, 1, 1));
    EXPECT_TRUE(game.State.Aids.SolveCellMode);
    EXPECT_FALSE(window.Enabled["ShowRandomCell1"]);
    EXPECT_FALSE(window.Enabled["ToolButton10"]);
    EXPECT_TRUE(window.Enabled["ShowDesiredCell1"]);

    // DisableGameCommands turns off the commands of a game in play but leaves Restart on.
    DisableGameCommands(game);
    for (const char* name : {"PauseGame1", "SavePuzzle1", "ShowProgress1", "ShowErrors1", "AutoPencil1",
                             "ShowSolution1", "ShowDesiredCell1", "ShowRandomCell1", "ToolButton3", "ToolButton14"})
        EXPECT_FALSE(window.Enabled[name]) << name;
    EXPECT_TRUE(window.Enabled["Restart1"]) << "Restart stays available after a game";
}

TEST_F(NewGameTest, WithAutoPencilOnANewBoardShowsTheEnginesCandidates) {
    // Auto pencil is on before the start, so the new board gets its marks at once.
    game.State.Aids.AutoPencilOn = true;
    ASSERT_TRUE(Start(4, 1, 1));
    // The (4, 1, 1) board: 0314 1430 0001 0020 has the candidates of the engine's own example.
    const std::array<std::vector<int>, 16> expected{
        {{2}, {}, {}, {}, {}, {}, {}, {2}, {2, 3, 4}, {2}, {4}, {}, {3, 4}, {1}, {}, {3}}};
    for (int k = 0; k < 16; ++k)
        for (int d = 1; d <= 4; ++d) {
            // A digit is marked exactly when it is in the expected list; digit d sits at index d -
            // 1, and filled cells expect no marks.
            const bool marked = std::find(expected[k].begin(), expected[k].end(), d) != expected[k].end();
            EXPECT_EQ(game.State.Board.PencilMarks[k][d - 1], marked ? 1 : 0) << "cell " << k << " digit " << d;
        }
}
