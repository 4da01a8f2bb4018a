// What the New Puzzle dialog turns its controls into, apart from any widget: the lists it
// offers per board size, the countdown choices, the puzzle number field's rule and what
// Start hands back to the main window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Patterncatalogue.h"
#include "game/Gamestate.h"

namespace dialogs {

// The board sizes the dialog offers, parallel to its size list.
inline constexpr std::array<std::int32_t, 6> DialogSizes{4, 5, 6, 7, 8, 9};

// Theme lists hold one entry per board size 4..16, at index size - 4.
inline constexpr std::int32_t FirstThemeSize = 4;
inline constexpr std::size_t ThemeListCount = 13;
using ThemeLists = std::array<std::vector<std::string>, ThemeListCount>;

// A uniform random integer in [low, high].
using RandomRange = std::function<std::int32_t(std::int32_t low, std::int32_t high)>;

// The largest puzzle number; random puzzle numbers are drawn from 1 to this.
inline constexpr std::int32_t MaxPuzzleNumber = 2147483647;

// The main window's game settings that the dialog reads and writes.
struct NewPuzzleSettings {
    std::int32_t Level = 1;  // 1 Easy .. 5 Diabolic
    std::int32_t PuzzleNumber = 0;
    std::int32_t SelectedSize = 9;    // board size of the next game
    std::int32_t ThemeChoice = -1;    // theme list position of the last Start, -1 for none
    std::int32_t PatternChoice = -1;  // pattern list position of the last Start (0 = "none")
    game::TimerSettings Timer;        // the timer mode of the next game

    bool operator==(const NewPuzzleSettings&) const = default;
};

// What the main window hands the dialog before every showing.
struct NewPuzzleRequest {
    ThemeLists ThemeNamesBySize;                 // display names per size
    ThemeLists ThemeFilesBySize;                 // full paths, line for line parallel to the names
    std::vector<std::int32_t> CountdownMinutes;  // the layout file's countdown lengths, in order
    NewPuzzleSettings Settings;                  // the current settings
};

// What a showing leaves behind. Copy Settings back whether or not the game was accepted:
// Start writes the list positions and the timer settings even when no theme was found,
// and Cancel leaves them as they were handed in.
struct NewPuzzleOutcome {
    bool Accepted = false;  // Start found a theme file: start the new game
    NewPuzzleSettings Settings;
    std::string ChosenThemeFile;    // empty when none
    std::string ChosenPatternText;  // empty for a standard puzzle ("none")
};

// One entry of the countdown list.
struct TimeChoice {
    std::string Text;      // "HH:MM:00"
    std::int32_t Minutes;  // the length as read, even when the text is clamped
};

enum class TimerMode { Invisible, Normal, Countdown };

// The state of the dialog's controls when Start is pressed.
struct NewPuzzleControls {
    int LevelIndex = -1;     // level list, -1 when nothing is selected
    std::string NumberText;  // puzzle number field, the hint text included
    int SizeIndex = 0;       // position in DialogSizes
    int ThemeIndex = -1;     // theme list, -1 when nothing is selected
    int ThemeCount = 0;      // entries in the theme list
    int PatternIndex = 0;    // pattern list: 0 "none", k the pattern k - 1
    TimerMode Timer = TimerMode::Normal;
    int TimeIndex = -1;        // countdown list, -1 when nothing is selected
    bool KeepPlaying = false;  // "Keep playing" rather than "Game over"
};

// "HH:MM:00" for a countdown of `minutes`; minutes above 5999 are shown as 5940 (99:00:00);
// empty for 0 or less.
std::string FormatTimeChoice(std::int32_t minutes);

// The countdown list for the layout file's lengths: lengths of 0 or less are left out.
std::vector<TimeChoice> BuildTimeChoices(const std::vector<std::int32_t>& minutes);

// The puzzle number a field text stands for: the text read as a signed 32-bit decimal number
// (an optional sign, then digits only) with bit 31 cleared, or 0 when it is no such number.
// 0 means "draw one at random".
std::int32_t PuzzleNumberFromText(std::string_view text);

// Position of `size` in DialogSizes, or 0 (4x4) when it is not offered.
int DialogSizeIndex(std::int32_t size);

// The entries of `lists` for a board size; empty for a size outside 4..16.
const std::vector<std::string>& ListOfSize(const ThemeLists& lists, std::int32_t size);

// The theme list position to select after a size change: the first entry named exactly
// `keptName` (case-sensitive), else the first entry; -1 for an empty list.
int KeptThemeIndex(const std::vector<std::string>& names, const std::string& keptName);

// A remembered list position when it lies inside a list of `count` entries, else `fallback`.
int RestoredIndex(std::int32_t remembered, int count, int fallback);

// What Start writes back: the timer settings from the timer controls, then the level (drawn
// at random when none is selected), the size, the theme file of the selected theme, the
// puzzle number (drawn from 1..MaxPuzzleNumber when the field gives 0) and the chosen
// pattern. The list positions are always written; Level, PuzzleNumber and SelectedSize only
// when a theme file was found, which is also what Accepted says. Countdown with no length
// selected counts as no countdown.
NewPuzzleOutcome StartChoices(const NewPuzzleControls& controls, const ThemeLists& themeFiles,
                              const std::vector<PatternEntry>& patterns, const std::vector<TimeChoice>& times,
                              const NewPuzzleSettings& current, const RandomRange& random);

}  // namespace dialogs
