/*
 * Runs the clock arithmetic on 32-bit tick counts, refreshes the time label under the countdown
 * rules, switches pause on and off, and decides how a game ends. StartClock, StopClock and
 * ResumeClock keep StartTick, PauseTick and PausedMs, so that ClockTick counts only the time
 * played. UpdateTimeDisplay adds LoadedSeconds to that time and may end the game through
 * TimeOutGame. CheckCompletion compares the board with the recorded solution and falls back to
 * BoardFollowsTheRules when every piece is placed. It then ends in WinGame, or reports errors with
 * ReportRemainingErrors.
 */
#include "Gameclock.h"

#include <array>
#include <cstdint>
#include <vector>

#include "Boardinput.h"
#include "Newgame.h"
#include "engine/Sudokudata.h"
#include "platform/Text.h"

namespace game {

namespace {

constexpr std::int64_t SecondsPerDay = 86400;

void SetPauseChecked(Game& game, bool checked) { game.Window.SetCommandChecked(CommandId::Pause, checked); }

// The commands a pause takes away, all back on, except the aids while the solution is
// shown and Solve Random Cell while Solve Desired Cell waits for its click.
void EnablePausedCommands(Game& game) {
    const GameState& state = game.State;
    game.Window.SetCommandEnabled(CommandId::NewPuzzle, true);
    if (!state.Aids.SolutionShown) {
        for (const CommandId command :
             {CommandId::ShowProgress, CommandId::ShowErrors, CommandId::AutoPencil, CommandId::SolveDesiredCell})
            game.Window.SetCommandEnabled(command, true);
        // Solve Random Cell stays off while Solve Desired Cell is waiting for its click.
        if (!state.Aids.SolveCellMode) game.Window.SetCommandEnabled(CommandId::SolveRandomCell, true);
    }
    for (const CommandId command : {CommandId::Restart, CommandId::ShowSolution, CommandId::SoundOptions})
        game.Window.SetCommandEnabled(command, true);
}

void PauseOn(Game& game) {
    for (const CommandId command : {CommandId::NewPuzzle, CommandId::Restart, CommandId::ShowProgress,
                                    CommandId::ShowErrors, CommandId::AutoPencil, CommandId::ShowSolution,
                                    CommandId::SolveDesiredCell, CommandId::SolveRandomCell, CommandId::SoundOptions})
        game.Window.SetCommandEnabled(command, false);
    game.State.Clock.Paused = true;
    game.Audio.PlayEffect(SoundEffect::GamePause);
    game.Audio.PauseMusic();
    game.Window.StopClock();
}

// Pause off; `withEffect` is false when the pause is left silently.
void PauseOff(Game& game, bool withEffect) {
    EnablePausedCommands(game);
    game.State.Clock.Paused = false;
    if (withEffect) game.Audio.PlayEffect(SoundEffect::GameResume);
    game.Audio.ResumeMusic();
    game.Window.ResumeClock();
}

}  // namespace

void StartClock(GameState& state, const platform::Clock& clock) {
    state.Clock.ElapsedSeconds = 0;
    state.Clock.StartTick = clock.TickCount();
    state.Clock.PausedMs = 0;
}

void StopClock(GameState& state, const platform::Clock& clock) { state.Clock.PauseTick = clock.TickCount(); }

void ResumeClock(GameState& state, const platform::Clock& clock) {
    // PauseTick is reused: it held the tick at the stop and now holds the pause's length. Unsigned
    // subtraction keeps this right across a wrap: a stop at 4294967000 and a resume at 300 give
    // 596 ms.
    state.Clock.PauseTick = clock.TickCount() - state.Clock.PauseTick;
    state.Clock.PausedMs += state.Clock.PauseTick;
}

void ClockTick(GameState& state, const platform::Clock& clock) {
    // Example: StartTick 1000, now 76000 and PausedMs 5000 give 70000 ms, so ElapsedSeconds is 70;
    // the division drops any part of a second.
    const std::uint32_t playedMs = clock.TickCount() - state.Clock.StartTick - state.Clock.PausedMs;
    state.Clock.ElapsedSeconds = static_cast<std::int32_t>(playedMs / 1000);
}

std::string FormatClockTime(std::int64_t seconds) {
    // The sign is dropped here because UpdateTimeDisplay writes its own "-". Example: -90061
    // becomes 90061, loses one day to give 3661, and formats as "01:01:01".
    if (seconds < 0) seconds = -seconds;
    if (seconds >= SecondsPerDay) seconds %= SecondsPerDay;
    return platform::TwoDigits(seconds / 3600) + ":" + platform::TwoDigits(seconds % 3600 / 60) + ":" +
           platform::TwoDigits(seconds % 60);
}

void UpdateTimeDisplay(Game& game) {
    GameState& state = game.State;
    // 64 bits: a loaded time and a countdown length come from files and may be anything.
    std::int64_t seconds = std::int64_t{state.Clock.ElapsedSeconds} + state.Clock.LoadedSeconds;
    if (state.Clock.Timer.Countdown) {
        // Example: TimeoutSeconds 300 with 290 seconds played leaves 10, which the label shows.
        const std::int64_t remaining = state.Clock.Timer.TimeoutSeconds - seconds;
        if (state.Clock.Timer.EndGameOnTimeout) {
            if (remaining > 0) {
                seconds = remaining;
            } else {
                seconds = 0;
                state.Clock.ElapsedSeconds = 0;
                // A game won in the same moment (the win stopped the clock after this refresh
                // was under way) stays won.
                if (!state.Clock.GameOver) TimeOutGame(game);
            }
        } else {
            // Only the exact moment of zero plays the effect. TimeoutSignalled keeps it to one
            // play, even though several refreshes a second see the same remaining value.
            if (remaining == 0 && !state.Clock.TimeoutSignalled) {
                game.Audio.PlayEffect(SoundEffect::GameEndTimeout);
                state.Clock.TimeoutSignalled = true;
            }
            // A keep-playing countdown passes zero and goes negative: remaining -7 shows as
            // "-00:00:07".
            seconds = remaining;
        }
    }
    // Zero and positive times get a space instead of a sign, so the label keeps the same width.
    const char* sign = seconds < 0 ? "-" : " ";
    // An invisible timer keeps its label empty until the game ends and shows the time.
    state.Labels.TimerText =
        state.Clock.Timer.ShowTimer ? state.Texts.TimeWord + ": " + sign + FormatClockTime(seconds) : std::string();
    game.Window.Repaint();
}

void PauseGame1Click(Game& game) {
    // The new state is the opposite of Paused, so PauseGame1 and ToolButton3 both toggle the same
    // way.
    const bool pause = !game.State.Clock.Paused;
    SetPauseChecked(game, pause);
    if (pause)
        PauseOn(game);
    else
        PauseOff(game, true);
    game.Window.Repaint();
}

void ResumeFromPause(Game& game) {
    if (!game.State.Clock.Paused) return;
    SetPauseChecked(game, false);
    PauseOff(game, false);
}

bool BoardFollowsTheRules(const GameState& state) {
    const int n = state.Board.BoardSize;
    const std::vector<int> regionOf = sudoku::TSudokuData::DefaultRegionMap(n);
    // A size with no region layout cannot be judged, so its board never counts as a rule-keeping
    // solution.
    if (regionOf.empty()) return false;
    // One bit per digit in each row, column and region; a digit seen twice in a unit breaks it.
    std::array<std::uint32_t, 3 * MaxBoardSize> seen{};
    // Units 0..n-1 are rows, n..2n-1 columns and 2n..3n-1 regions; 3 * MaxBoardSize covers them
    // all at n = 16. Example: n = 9 and k = 40 mark row 4, unit 13 (column 4) and unit 18 +
    // regionOf[40].
    for (int k = 0; k < n * n; ++k) {
        const TPieceSprite& cell = state.Board.Cells[static_cast<std::size_t>(k)];
        if (!cell.Occupied || cell.Value < 1 || cell.Value > n) return false;
        const std::uint32_t bit = std::uint32_t{1} << (cell.Value - 1);
        for (const int unit : {k / n, n + k % n, 2 * n + regionOf[static_cast<std::size_t>(k)]}) {
            std::uint32_t& digits = seen[static_cast<std::size_t>(unit)];
            if (digits & bit) return false;
            digits |= bit;
        }
    }
    return true;
}

void CheckCompletion(Game& game) {
    const GameState& state = game.State;
    // After a win or a timeout, later placements and loads change nothing.
    if (state.Clock.GameOver) return;
    const int n = state.Board.BoardSize;
    bool allPlaced = true;
    // All placed means every palette count is zero; the cells themselves are checked below.
    for (int slot = 0; slot < n; ++slot)
        if (state.Board.Palette[static_cast<std::size_t>(slot)].Count != 0) allPlaced = false;
    bool solved = true;
    for (int k = 0; k < n * n; ++k) {
        const auto index = static_cast<std::size_t>(k);
        const TPieceSprite& cell = state.Board.Cells[index];
        if (!cell.Occupied || cell.Value != state.Board.SolutionValues[index]) solved = false;
    }
    // The engine's search is not exhaustive, so a puzzle may have solutions besides the one it
    // recorded: a full board that keeps every rule is won whatever the recorded solution says.
    if (!solved && allPlaced) solved = BoardFollowsTheRules(state);
    if (solved)
        WinGame(game);
    else if (allPlaced)
        ReportRemainingErrors(game);
}

void WinGame(Game& game) {
    GameState& state = game.State;
    DisableGameCommands(game);
    // GameOver is set before UpdateTimeDisplay runs, so a win at the countdown's last second
    // cannot be turned into a timeout by that refresh.
    state.Clock.GameOver = true;
    state.Clock.TimedOut = false;
    // Showing the timer lets an invisible-timer game display its final time.
    state.Clock.Timer.ShowTimer = true;
    game.Window.StopClock();
    UpdateTimeDisplay(game);
    state.Labels.StatusText = state.Texts.WellDoneText;
    game.Audio.PlayEffect(SoundEffect::GameEndOK);
    game.Window.Repaint();
}

void TimeOutGame(Game& game) {
    GameState& state = game.State;
    // There is no repaint here; UpdateTimeDisplay, which calls this, repaints right after.
    CancelDrag(game);
    DisableGameCommands(game);
    state.Clock.GameOver = true;
    state.Clock.TimedOut = true;
    state.Clock.Timer.ShowTimer = true;
    game.Window.StopClock();
    state.Labels.StatusText = state.Texts.TimedOutText;
    game.Audio.PlayEffect(SoundEffect::GameEndTimeout);
}

void ReportRemainingErrors(Game& game) {
    GameState& state = game.State;
    const int n = state.Board.BoardSize;
    int errors = 0;
    for (int k = 0; k < n * n; ++k) {
        const auto index = static_cast<std::size_t>(k);
        const TPieceSprite& cell = state.Board.Cells[index];
        // Empty cells and wrong pieces both add to the error count.
        if (!cell.Occupied || cell.Value != state.Board.SolutionValues[index]) ++errors;
    }
    state.Labels.StatusText =
        state.Texts.RemainingErrorsText + " " + std::to_string(errors) + " " + state.Texts.ErrorsWord;
    game.Audio.PlayEffect(SoundEffect::GameEndError);
    game.Window.Repaint();
}

}  // namespace game
