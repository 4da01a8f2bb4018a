// The game clock (normal, invisible or countdown), pause, and the end of a game.
//
// The clock is a tick count read at three moments: when it starts (StartTick), when it stops
// (PauseTick) and on each refresh of the clock thread; the time of every pause is summed in
// PausedMs and left out of ElapsedSeconds. All differences are unsigned 32-bit, so they stay
// right when the tick count wraps. The window owns the clock thread: its StartClock, StopClock
// and ResumeClock suspend that thread around the arithmetic below and resume it as needed.
#pragma once

#include <cstdint>
#include <string>

#include "Game.h"
#include "platform/Clock.h"

namespace game {

// Clock arithmetic. Each runs on the user-interface thread while the clock thread is suspended,
// except ClockTick, which is the clock thread's own step.

// ElapsedSeconds and PausedMs to 0, StartTick to now.
void StartClock(GameState& state, const platform::Clock& clock);
// PauseTick to now.
void StopClock(GameState& state, const platform::Clock& clock);
// Ends a stop begun by StopClock: its length goes into PauseTick and is added to PausedMs.
void ResumeClock(GameState& state, const platform::Clock& clock);
// ElapsedSeconds to the whole seconds since StartTick, pauses excluded.
void ClockTick(GameState& state, const platform::Clock& clock);

// "HH:MM:SS" of a number of seconds after the sign is taken off and whole days are dropped:
// each part at least two digits.
std::string FormatClockTime(std::int64_t seconds);

// The time display, run about ten times a second on the user-interface thread: applies the
// countdown rules (a game-over countdown that has run out ends the game unless it is already
// over; a keep-playing countdown plays GameEndTimeout once when it reaches zero and then shows
// negative time), writes TimerText ("Time:  01:02:05", "Time: -00:00:07") and repaints.
void UpdateTimeDisplay(Game& game);

// Pause and its menu item: switches Paused on or off from its present value and sets the
// check of PauseGame1 and ToolButton3 to match (whichever of the two was clicked). Pause on
// disables the commands a pause forbids, plays GamePause, pauses the music (a running fade
// ends at once first) and stops the clock; Pause off enables them again (the aids only when
// the solution is not shown), plays GameResume, continues the music and resumes the clock.
// Repaints: while paused the renderer covers the board with the paused picture.
void PauseGame1Click(Game& game);
// Leaves a pause silently (Load Puzzle while paused): as Pause off but without GameResume.
// Does nothing when the game is not paused.
void ResumeFromPause(Game& game);

// The end-of-game test after a piece from the palette is placed, a cell is solved or a
// game is loaded: a board matching the solution is won; a full board with wrong pieces
// gets the remaining-errors message and play goes on. Nothing once the game is over.
void CheckCompletion(Game& game);
// True when every cell of the board holds a piece and every row, column and region of the
// size's layout holds each digit once: a solution, whether or not the engine recorded it.
bool BoardFollowsTheRules(const GameState& state);
// The board is solved: game commands off, the clock stopped, the final time shown (also in
// invisible mode), "Well done!" and GameEndOK.
void WinGame(Game& game);
// A game-over countdown ran out: a drag in progress is cancelled, game commands off, the
// clock stopped, "Game timed out." and GameEndTimeout.
void TimeOutGame(Game& game);
// All pieces are placed but some are wrong: "Sorry, but you still have N errors!" and
// GameEndError; the clock keeps running and the player may correct the board.
void ReportRemainingErrors(Game& game);

}  // namespace game
