/*
 * Turns a puzzle request into a filled board through the engine. New Puzzle and Restart only store
 * NextRequest, show a wait text and schedule; the window later calls StartNewGame, which, like
 * StartSavedGame, runs BuildGame. BuildGame asks the engine first, then records the request, fills
 * the board through the Apply functions and starts the clock. FillBoardFromAnswer reads the
 * answer's two bytes per cell into cells, solution, givens and palette counts. RecomputeAutoPencil
 * sends the board back to the engine for candidates.
 */
#include "Newgame.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>

#include "Gameclock.h"
#include "Language.h"
#include "engine/Sudokudll.h"

namespace game {

namespace {

// The settings of a standard puzzle request, brought into the engine's ranges.
struct StandardRequest {
    int Size;
    int Level;
    int Seed;
};

// A size of 2, a level of 7 and a seed of 0 become size 4, level 5 and seed 1.
StandardRequest ClampedRequest(int size, int level, int seed) {
    return {std::clamp(size, 4, MaxBoardSize), std::clamp(level, 1, 5), std::max(seed, 1)};
}

// Unchecks Show Solution, gives it its normal caption and re-enables the aids it disabled, so the
// new board is not filled while the solution is on show.
void ResetShownSolution(Game& game) {
    GameState& state = game.State;
    state.Aids.SolutionShown = false;
    game.Window.SetCommandText(CommandId::ShowSolution, state.Texts.ShowSolutionText);
    game.Window.SetCommandChecked(CommandId::ShowSolution, false);
    game.Window.SetCommandEnabled(CommandId::ShowErrors, true);
    game.Window.SetCommandEnabled(CommandId::AutoPencil, true);
    RestoreBoard(state);
}

// The timer mode and the seconds already played of a loaded game.
struct LoadedClock {
    TimerSettings Timer;
    std::int32_t Seconds = 0;
};

// The shared body of a new and a loaded game. The engine is asked before anything of the
// game in progress is touched, so that a failing request leaves that game as it was.
bool BuildGame(Game& game, const PuzzleRequest& request, const std::optional<LoadedClock>& loaded) {
    GameState& state = game.State;
    // Only the engine and BoardSize get the clamped values; SelectedSize, Level and PuzzleNumber
    // store the request as given. A pattern request passes PuzzleNumber unclamped as its seed.
    const StandardRequest clamped = ClampedRequest(request.Size, request.Level, request.PuzzleNumber);
    std::string answer;
    try {
        answer = request.PatternText.empty()
                     ? sudoku::DLLCreateSudoku(clamped.Size, clamped.Level, clamped.Seed)
                     : sudoku::DLLCreateSudokuPattern(request.PatternText, request.PuzzleNumber);
    } catch (const std::exception& error) {
        state.Labels.StatusText = state.Texts.GenerationFailedText + " " + error.what();
        // On the title screen the failure message is copied into the title label as well.
        if (state.Screen.ScreenMode == TScreenMode::Title) state.Labels.TitleText = state.Labels.StatusText;
        game.Window.Repaint();
        return false;
    }

    // The request is the game's from here on.
    state.Puzzle.SelectedSize = request.Size;
    state.Puzzle.Level = request.Level;
    state.Puzzle.PuzzleNumber = request.PuzzleNumber;
    state.Puzzle.ThemeChoice = request.ThemeChoice;
    state.Puzzle.PatternChoice = request.PatternChoice;
    state.Puzzle.CurrentRequest = request;
    // A loaded game takes its own timer mode and seconds and leaves any pause. A new game takes a
    // pending timer mode, if one was chosen.
    if (loaded) {
        state.Clock.Timer = loaded->Timer;
        state.Clock.LoadedSeconds = loaded->Seconds;
        ResumeFromPause(game);
    } else if (state.Puzzle.PendingTimer) {
        state.Clock.Timer = *state.Puzzle.PendingTimer;
    }
    state.Puzzle.PendingTimer.reset();  // a loaded game brings its own timer mode

    // A shown solution is put back first; a board filled over the backup would keep showing the
    // old solution.
    if (state.Aids.SolutionShown) ResetShownSolution(game);
    state.Screen.GameReady = false;
    // BoardSize must be set before the Apply call, because ApplyPatternPuzzle checks the answer's
    // length against it.
    state.Board.BoardSize = clamped.Size;
    if (!request.ThemeFile.empty()) game.Window.LoadTheme(request.ThemeFile);
    // The Apply call overwrites the Level set above: a standard puzzle takes the clamped level,
    // and a pattern puzzle takes the rating from the answer's last byte.
    if (request.PatternText.empty())
        ApplyStandardPuzzle(game, clamped.Size, clamped.Level, clamped.Seed, answer);
    else
        ApplyPatternPuzzle(game, request.PatternText, answer);

    state.Screen.ScreenMode = TScreenMode::Board;
    state.Labels.TitleText.clear();
    EnableGameCommands(game);
    state.Clock.GameOver = false;
    game.Window.SetCommandEnabled(CommandId::PrintThisSudoku, true);
    game.Window.SetCommandEnabled(CommandId::Restart, true);
    state.Screen.GameReady = true;
    state.Labels.StatusText = state.Texts.PlayText;
    ShowIndicator(state);
    state.Clock.TimeoutSignalled = false;
    game.Audio.PlayEffect(SoundEffect::GameStart);
    // A new game counts from zero; a loaded one keeps the LoadedSeconds set above.
    if (!loaded) state.Clock.LoadedSeconds = 0;
    game.Window.StartClock();
    game.Window.Repaint();
    return true;
}

// Keeps the answer, fills the board, then pencils the engine's candidates with Auto Pencil on or
// clears every mark with it off.
void FillAndPencil(Game& game, const std::string& answer) {
    game.State.Puzzle.CurrentPuzzleAnswer = answer;
    FillBoardFromAnswer(game, answer);
    if (game.State.Aids.AutoPencilOn)
        RecomputeAutoPencil(game.State);
    else
        ClearAllPencilMarks(game.State);
}

}  // namespace

void ChooseNewPuzzle(Game& game, const PuzzleRequest& request, const TimerSettings& timer, bool accepted) {
    GameState& state = game.State;
    // A timer mode equal to the running one leaves nothing pending, so the next game keeps it
    // unchanged.
    if (timer == state.Clock.Timer)
        state.Puzzle.PendingTimer.reset();
    else
        state.Puzzle.PendingTimer = timer;
    // Without an accepted request only the list positions are kept, and nothing is scheduled.
    if (!accepted) {
        state.Puzzle.ThemeChoice = request.ThemeChoice;
        state.Puzzle.PatternChoice = request.PatternChoice;
        return;
    }
    state.Puzzle.NextRequest = request;
    AnnounceNewPuzzle(game);
}

void AnnounceNewPuzzle(Game& game) {
    GameState& state = game.State;
    if (state.Screen.ScreenMode == TScreenMode::Board) state.Labels.StatusText = state.Texts.GeneratingText;
    if (state.Screen.ScreenMode == TScreenMode::Title) state.Labels.TitleText = state.Texts.GeneratingText;
    // The repaint comes first, so the wait text is on screen before the scheduled game runs.
    game.Window.Repaint();
    game.Window.ScheduleNewGame();
}

void AnnounceRestart(Game& game) {
    // Restart rebuilds the game in play from its own request: the same size, level, number,
    // pattern and theme.
    game.State.Puzzle.NextRequest = game.State.Puzzle.CurrentRequest;
    game.State.Labels.StatusText = game.State.Texts.RestartingText;
    game.Window.Repaint();
    game.Window.ScheduleNewGame();
}

bool StartNewGame(Game& game) { return BuildGame(game, game.State.Puzzle.NextRequest, std::nullopt); }

bool StartSavedGame(Game& game, const PuzzleRequest& request, const TimerSettings& timer, std::int32_t loadedSeconds) {
    return BuildGame(game, request, LoadedClock{timer, loadedSeconds});
}

void GenerateStandardPuzzle(Game& game, int size, int level, int seed) {
    const StandardRequest request = ClampedRequest(size, level, seed);
    // The engine is asked before any state changes, so an exception leaves the game untouched.
    const std::string answer = sudoku::DLLCreateSudoku(request.Size, request.Level, request.Seed);
    ApplyStandardPuzzle(game, request.Size, request.Level, request.Seed, answer);
}

void GeneratePatternPuzzle(Game& game, const std::string& patternText, int seed) {
    ApplyPatternPuzzle(game, patternText, sudoku::DLLCreateSudokuPattern(patternText, seed));
}

void ApplyStandardPuzzle(Game& game, int size, int level, int seed, const std::string& answer) {
    GameState& state = game.State;
    state.Puzzle.Level = level;
    state.Puzzle.PuzzleNumber = seed;
    state.Board.BoardSize = size;
    state.Puzzle.CurrentPatternText.clear();
    // Two bytes per cell: a 9 by 9 board needs 162 bytes. With another length the settings are
    // still recorded and the board is left as it was.
    if (answer.size() == static_cast<std::size_t>(2 * size * size)) FillAndPencil(game, answer);
    game.Window.Repaint();
}

void ApplyPatternPuzzle(Game& game, const std::string& patternText, const std::string& answer) {
    GameState& state = game.State;
    state.Puzzle.CurrentPatternText = patternText;
    const int n = state.Board.BoardSize;
    // The answer holds two bytes per pattern character plus one trailing level byte. An
    // 81-character pattern gives 163 bytes; the first 162 must also equal 2·n·n for the current
    // BoardSize.
    if (answer.size() == 2 * patternText.size() + 1) {
        state.Puzzle.Level = static_cast<signed char>(answer.back());
        const std::string board = answer.substr(0, answer.size() - 1);
        if (board.size() == static_cast<std::size_t>(2 * n * n)) FillAndPencil(game, board);
    }
    game.Window.Repaint();
}

void FillBoardFromAnswer(Game& game, const std::string& answer) {
    GameState& state = game.State;
    // Stops at whichever is fewer, the board's cells or the answer's byte pairs.
    const int cells = std::min(state.Board.BoardSize * state.Board.BoardSize, static_cast<int>(answer.size() / 2));
    // Counts start at zero, and each non-given cell adds one to its digit's slot. Each slot's
    // Count is then the number of pieces of that digit still to be placed; on a 4 by 4 board with
    // 6 givens, the counts sum to 10.
    for (TPaletteSlot& slot : state.Board.Palette) slot.Count = 0;
    for (int k = 0; k < cells; ++k) {
        const auto index = static_cast<std::size_t>(k);
        const auto solution = static_cast<std::uint8_t>(answer[2 * index]);
        const bool given = answer[2 * index + 1] != 0;
        state.Board.SolutionValues[index] = solution;
        state.Board.GivenFlags[index] = given ? 1 : 0;
        // Clamping keeps digit - 1 a valid palette index even for an out-of-range byte.
        const int digit = std::clamp<int>(solution, 1, MaxBoardSize);
        TPieceSprite& cell = state.Board.Cells[index];
        if (given) {
            cell.Occupied = 1;
            cell.Value = digit;
            cell.Look = LookGiven;
        } else {
            ++state.Board.Palette[static_cast<std::size_t>(digit - 1)].Count;
            cell.Occupied = 0;
        }
        cell.Movable = 0;
    }
    // A slot with no pieces left is fixed and shown in the given look.
    for (TPaletteSlot& slot : state.Board.Palette) {
        slot.Occupied = 1;
        const bool available = slot.Count >= 1;
        slot.Movable = available ? 1 : 0;
        slot.Look = available ? LookPlayer : LookGiven;
    }
    game.Window.Repaint();
}

void RecomputeAutoPencil(GameState& state) {
    ClearAllPencilMarks(state);
    const int cells = state.Board.BoardSize * state.Board.BoardSize;
    std::string board;
    for (int k = 0; k < cells; ++k) {
        const TPieceSprite& cell = state.Board.Cells[static_cast<std::size_t>(k)];
        // An empty cell is sent as "0", and an occupied one as its value in decimal.
        board += cell.Occupied ? std::to_string(cell.Value) : std::string("0");
    }
    const std::string answer = sudoku::DLLCandidates(board);
    int counter = 0;
    // Bytes 1..MaxBoardSize are candidates of the current cell; any other byte moves on to the
    // next cell, never past the last one. The bytes 1, 3, 0, 2 pencil 1 and 3 in cell 0 and 2 in
    // cell 1.
    for (const char byte : answer) {
        const int value = static_cast<signed char>(byte);
        if (value >= 1 && value <= MaxBoardSize)
            SetPencilMark(state, counter, value);
        else
            counter = std::min(counter + 1, cells - 1);
    }
}

void EnableGameCommands(Game& game) {
    for (const CommandId command :
         {CommandId::Pause, CommandId::SavePuzzle, CommandId::ShowProgress, CommandId::ShowErrors,
          CommandId::AutoPencil, CommandId::ShowSolution, CommandId::SolveDesiredCell})
        game.Window.SetCommandEnabled(command, true);
    // Solve Random Cell stays off while Solve Desired Cell waits for its click.
    if (!game.State.Aids.SolveCellMode) game.Window.SetCommandEnabled(CommandId::SolveRandomCell, true);
}

void DisableGameCommands(Game& game) {
    for (const CommandId command :
         {CommandId::Pause, CommandId::SavePuzzle, CommandId::ShowProgress, CommandId::ShowErrors,
          CommandId::AutoPencil, CommandId::ShowSolution, CommandId::SolveDesiredCell, CommandId::SolveRandomCell})
        game.Window.SetCommandEnabled(command, false);
}

}  // namespace game
