// Saved games: the one slot, "Savegame.ini" in the per-user save folder. The file does not hold
// the puzzle: it holds what makes the engine build the same puzzle again (size, level, puzzle
// number, pattern) and the theme, then the player's pieces and pencil marks, the timer mode with
// the seconds played, and Show Errors and Auto Pencil. Loading builds that puzzle as a new game
// and lays the player's work on top of it.
//
// The file, section by section, in the order a first save writes it:
//   [Params]  Level=1..5  Seed=puzzle number (0: draw one)  Size=4..9  Theme=theme file  Pattern=0/1 text
//   [Matrix]  Game=one digit per cell ("0" for givens and empty cells)
//             Pencil=one mask per cell, ";" between (bit d-1 for digit d, 0 where a piece is)
//   [Timer]   ShowTimer=1/0  Countdown=1/0  EndGame=1/0  Timeout=seconds  Time=seconds played
//   [Options] ShowErrors=1/0  AutoPencil=1/0
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Game.h"
#include "Playaids.h"
#include "platform/AtomicFile.h"
#include "platform/IniFile.h"

namespace game {

// File name of the saved game in the save folder.
inline constexpr const char* SaveGameFileName = "Savegame.ini";

// The longest time played a saved game keeps, in seconds: one day. Anything else reads as 0.
inline constexpr std::int32_t MaxSavedSeconds = 86400;

// One saved game as its file holds it. Read from a file, every value is in range (the
// defaults of a missing key, the clamps of a stored one) except the puzzle number, which is
// 0 when the file names none and may be anything else; the Pattern is not yet checked.
struct SavedGame {
    std::int32_t Level = 1;
    std::int32_t Seed = 0;  // puzzle number; 0 when a puzzle number is to be drawn
    std::int32_t Size = 9;
    std::string Theme;    // full path of the theme file; empty keeps the theme in use
    std::string Pattern;  // pattern text; empty for a standard puzzle
    std::string Game;     // GameText of the board
    std::string Pencil;   // PencilText of the board
    TimerSettings Timer{true, false, true, 300};
    std::int32_t Time = 0;  // seconds played
    bool ShowErrors = false;
    bool AutoPencil = false;

    bool operator==(const SavedGame&) const = default;
};

// The player's pieces, one character per cell in cell order: the digit of a piece the player
// placed, "0" for a given or an empty cell. While the solution is shown, the player's board
// put aside for it is the one written.
std::string GameText(const GameState& state);
// The pencil marks, one decimal mask per cell in cell order, ";" between them: 0 for a cell
// that holds a piece, else PencilMaskOfCell (the player's own marks while Auto Pencil is on).
std::string PencilText(const GameState& state);
// The game in play as it is saved.
SavedGame SavedGameOf(const GameState& state);

// The saved game an INI file holds, with the defaults and clamps of the format.
SavedGame ReadSavedGame(const platform::IniFile& ini);
// Sets the saved game's keys in the INI file (in memory), in the format's order for keys the
// file does not have yet; every other line of the file stays.
void PutSavedGame(platform::IniFile& ini, const SavedGame& saved);

// The saved game in the file at `path`; nothing when there is no file (or no readable one).
std::optional<SavedGame> ReadSavedGameFile(const std::string& path);
// Writes the saved game into the file at `path`, keeping the other keys of the file there,
// through WriteFileAtomically (`rename` as there). False when it could not be written: the
// file is then as it was.
bool WriteSavedGameFile(const std::string& path, const SavedGame& saved, platform::RenameStep rename = nullptr);

// The marks of board cell k as a mask (bit d-1 for digit d, digits 1..N), read from the
// player's own marks while Auto Pencil is on, else from the marks shown.
int PencilMaskOfCell(const GameState& state, int k);
// Sets or clears every digit 1..N of board cell k from the mask, in the marks shown and in
// the player's own marks. Nothing beyond the board.
void SetPencilMaskOfCell(GameState& state, int k, int mask);
// Lays a Game text on the board: each digit 1..N on a cell that holds no piece becomes the
// player's piece, taken from the palette. Other characters, givens, and digits the palette
// has no piece of left are skipped. Repaints.
void PlacePiecesFromText(Game& game, std::string_view text);
// Restores a Pencil text: cell by cell a positive mask sets the cell's marks, 0 (or what is
// no number) clears them, a negative one leaves them. A text without ";" changes nothing.
// Repaints.
void PencilMarksFromText(Game& game, std::string_view text);

// True when `themeFile` is a theme the program offers for boards of `size`.
using ThemeCheck = std::function<bool(const std::string& themeFile, int size)>;

// Save Puzzle: writes the game in play to the file at `path` and says "Game saved.", or,
// when it could not be written, "Unable to save the game." with the earlier save unharmed.
void SaveGame(Game& game, const std::string& path);
// Load Puzzle: builds the saved game of the file at `path` as a new game (its theme only when
// `isKnownTheme` knows it for the saved size; a puzzle number drawn from `random` when the file
// names none), lays the player's pieces and marks on it, sets Show Errors and Auto Pencil and
// the timer mode, and continues the clock from the saved time; then the end-of-game test.
// Wait and outcome texts go to the title label on the title screen, else to the status. A
// missing or unreadable file, a pattern that is not one of the saved size, or a puzzle the
// engine cannot make leaves the game in play as it was and says "Unable to load savegame.".
void LoadGame(Game& game, const std::string& path, const ThemeCheck& isKnownTheme, CellRandom& random);

}  // namespace game
