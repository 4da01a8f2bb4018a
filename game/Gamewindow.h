// The narrow way from the game to its window: frames, commands, themes, the clock and the
// delayed start of a new game. The main window implements it; tests fake it.
#pragma once

#include <string>
#include <string_view>

namespace game {

// A command of the window: its menu item and, where it has one, its tool button, both
// named by their component names.
struct GameCommand {
    std::string_view MenuItem;
    std::string_view ToolButton;  // empty when the command has no tool button
};

namespace commands {
inline constexpr GameCommand NewPuzzle{"CreateSudoku1", "ToolButton1"};
inline constexpr GameCommand Restart{"Restart1", "ToolButton2"};
inline constexpr GameCommand Pause{"PauseGame1", "ToolButton3"};
inline constexpr GameCommand LoadPuzzle{"LoadPuzzle1", ""};
inline constexpr GameCommand SavePuzzle{"SavePuzzle1", ""};
inline constexpr GameCommand ShowSolution{"ShowSolution1", "ToolButton8"};
inline constexpr GameCommand SolveDesiredCell{"ShowDesiredCell1", "ToolButton9"};
inline constexpr GameCommand SolveRandomCell{"ShowRandomCell1", "ToolButton10"};
inline constexpr GameCommand ShowProgress{"ShowProgress1", "ToolButton12"};
inline constexpr GameCommand ShowErrors{"ShowErrors1", "ToolButton13"};
inline constexpr GameCommand AutoPencil{"AutoPencil1", "ToolButton14"};
inline constexpr GameCommand PrintThisSudoku{"PrintthisSudoku1", "ToolButton5"};
inline constexpr GameCommand PrintPage{"PrintapageofSudokus1", "ToolButton6"};
inline constexpr GameCommand SoundOptions{"SoundOptions1", ""};
inline constexpr GameCommand Exit{"Exit1", ""};
inline constexpr GameCommand Help{"Help2", "ToolButton7"};
}  // namespace commands

class GameWindow {
public:
    virtual ~GameWindow() = default;

    // Renders one frame of the scene now, on the calling (user-interface) thread.
    virtual void Repaint() = 0;

    // Enables or disables one menu item or tool button, named by its component name.
    virtual void SetCommandEnabled(std::string_view name, bool enabled) = 0;
    // Checks a menu item or presses a check-style tool button.
    virtual void SetCommandChecked(std::string_view name, bool checked) = 0;
    // Sets a menu item's caption or a tool button's hint.
    virtual void SetCommandText(std::string_view name, const std::string& text) = 0;

    // Loads the whole theme at path (pictures, geometry, palette, cells, pencil layout,
    // music, effects, labels); a path naming no file changes nothing.
    virtual void LoadTheme(const std::string& path) = 0;

    // The game clock: start from zero, stop (pause or end), resume after a pause.
    virtual void StartClock() = 0;
    virtual void StopClock() = 0;
    virtual void ResumeClock() = 0;

    // Runs the new-game routine shortly, after the frame now shown has reached the screen.
    virtual void ScheduleNewGame() = 0;
};

// Both parts of a command at once.
inline void SetCommandEnabled(GameWindow& window, const GameCommand& command, bool enabled) {
    window.SetCommandEnabled(command.MenuItem, enabled);
    if (!command.ToolButton.empty()) window.SetCommandEnabled(command.ToolButton, enabled);
}

inline void SetCommandChecked(GameWindow& window, const GameCommand& command, bool checked) {
    window.SetCommandChecked(command.MenuItem, checked);
    if (!command.ToolButton.empty()) window.SetCommandChecked(command.ToolButton, checked);
}

}  // namespace game
