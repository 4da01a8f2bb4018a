// New games from the engine's answers: New Puzzle, Restart, the start of a saved game, and
// the commands a running game enables.
#pragma once

#include <string>
#include <vector>

#include "Game.h"

namespace game {

// What the New Puzzle dialog chose for the next game besides Level, PuzzleNumber and
// SelectedSize (which it writes into the state).
struct PuzzleChoice {
    std::string ThemeFile;                // theme to load; empty keeps the theme in use
    std::string PatternText;              // pattern of the givens; empty for a standard puzzle
    std::vector<std::string> LevelNames;  // names of the levels 1..5 for the indicator
};

// New Puzzle accepted: shows the wait text (title label on the title screen, else the
// status label), renders it and schedules the new game.
void AnnounceNewPuzzle(Game& game);
// Restart: shows the restart text, renders it and schedules the new game with the same settings.
void AnnounceRestart(Game& game);

// Builds a new game from SelectedSize, Level, PuzzleNumber and the dialog's choice: loads the
// theme, asks the engine, fills the board, enables the commands, starts the clock. When the
// engine fails the status label (and, on the title screen, the title label) says why, the
// board, theme and commands stay as they were, and false is returned.
bool StartNewGame(Game& game, const PuzzleChoice& choice);
// The same for a loaded game: an explicit pattern text (empty for a standard puzzle) and
// theme file; LoadedSeconds is kept as the loader set it.
bool StartSavedGame(Game& game, const std::string& patternText, const std::string& themeFile,
                    const std::vector<std::string>& levelNames);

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
