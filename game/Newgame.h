// New games from the engine's answers: New Puzzle, Restart, the start of a saved game, and
// the commands a running game enables.
#pragma once

#include <cstdint>
#include <string>

#include "Game.h"

namespace game {

// What New Puzzle's Start left: the puzzle it asks for (when accepted, that is a theme was
// found) and the timer mode. The timer mode waits for the next game actually built, so the
// clock of the game in play keeps counting as it began; the list positions are remembered
// at once when nothing was accepted. An accepted request is announced and scheduled.
void ChooseNewPuzzle(Game& game, const PuzzleRequest& request, const TimerSettings& timer, bool accepted);
// New Puzzle accepted: shows the wait text (title label on the title screen, else the
// status label), renders it and schedules the new game.
void AnnounceNewPuzzle(Game& game);
// Restart: schedules the request of the game in play again, showing the restart text.
void AnnounceRestart(Game& game);

// Builds the scheduled game (NextRequest, with a pending timer mode): loads the theme, asks
// the engine, fills the board, enables the commands, starts the clock. Only once the engine
// has answered does the request become the game's: Level, PuzzleNumber, SelectedSize, the
// remembered list positions, the timer mode and CurrentRequest. When the engine fails the
// status label (and, on the title screen, the title label) says why, everything else stays
// as it was, and false is returned.
bool StartNewGame(Game& game);
// The same for a loaded game, with its own request, timer mode and seconds already played
// (kept in LoadedSeconds, to which the clock adds). These take effect, and a pause is left
// silently, only once the engine has answered: when it fails, nothing but the labels changes.
bool StartSavedGame(Game& game, const PuzzleRequest& request, const TimerSettings& timer, std::int32_t loadedSeconds);

// Asks the engine for a standard puzzle (size brought into 4..16, level into 1..5, a seed
// below 1 becomes 1) and fills the board from it; engine errors reach the caller with the
// state unchanged.
void GenerateStandardPuzzle(Game& game, int size, int level, int seed);
// Asks the engine for a puzzle of a pattern text and fills the board from it; Level becomes
// the puzzle's rating. Engine errors reach the caller with the state unchanged.
void GeneratePatternPuzzle(Game& game, const std::string& patternText, int seed);

// The second halves of the two above, for an answer already made: record the puzzle's
// settings and, when the answer has the expected length, fill the board; then repaint.
void ApplyStandardPuzzle(Game& game, int size, int level, int seed, const std::string& answer);
void ApplyPatternPuzzle(Game& game, const std::string& patternText, const std::string& answer);

// Fills the cells, palette, solution and givens from an engine answer (two bytes per cell:
// solution digit, given flag) for a board of BoardSize, then repaints.
void FillBoardFromAnswer(Game& game, const std::string& answer);

// Pencils every cell's candidates as the engine computes them for the board as it stands.
void RecomputeAutoPencil(GameState& state);

// The commands of a running game on (game start) or off (game won or timed out).
void EnableGameCommands(Game& game);
void DisableGameCommands(Game& game);

}  // namespace game
