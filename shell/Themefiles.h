// Theme files: one look of the game for one board size ("Themes/*.ini" under the program
// folder): pictures, geometry, palette positions, pencil-mark rectangles, music, effects
// and the placement of the Status, Timer and Indicator labels.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/Game.h"

namespace shell {

struct TScene;

// The theme names and files per board size 4..16, at index size - 4, line for line parallel.
struct ThemeLists {
    static constexpr int FirstSize = 4;
    static constexpr std::size_t Count = 13;
    std::array<std::vector<std::string>, Count> NamesBySize;
    std::array<std::vector<std::string>, Count> FilesBySize;  // full paths
};

// The default theme, relative to the program folder.
inline constexpr const char* DefaultThemeFile = "Themes/9x9 wood.ini";

// Lists every theme file of the program folder's Themes folder (in the order the file
// system gives them) whose size is 4..16 and whose name is not empty.
ThemeLists ListThemes();

// Loads a whole theme; a path naming no file changes nothing. Pictures the theme does not
// name (or names but lacks) stay as they were.
void LoadTheme(TScene& scene, game::Game& game, const std::string& path);
// The full paths of the ten effect files a theme file names in its SFX section, in slot
// order; empty where it names none.
game::DeviceAudio::EffectFiles ThemeEffectFiles(const std::string& themeFile);
// Positions the 16 palette slots from a theme file and gives them a fresh shared sprite;
// an empty path or one naming no file changes nothing.
void LoadPaletteLayout(TScene& scene, game::GameState& state, const std::string& path);
// Positions the board cells of BoardSize from the theme geometry, empties them and gives
// every cell record (and the drag piece) a sprite of its own.
void LayoutBoardCells(TScene& scene, game::GameState& state);
// Clears every pencil mark, reads the pencil rectangles of the digits 1..N from the current
// theme and makes the pencil sprite again.
void ResetPencilLayout(TScene& scene, game::GameState& state);

}  // namespace shell
