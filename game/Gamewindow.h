// The narrow way from the game to its window: frames, commands, themes, the clock and the
// delayed start of a new game. The main window implements it; tests fake it.
#pragma once

#include <string>

#include "Commands.h"

namespace game {

class GameWindow {
public:
    virtual ~GameWindow() = default;

    // Renders one frame of the scene now, on the calling (user-interface) thread.
    virtual void Repaint() = 0;

    // Enables or disables a command: its menu item and its tool button together.
    virtual void SetCommandEnabled(CommandId command, bool enabled) = 0;
    // Checks the menu item of a check-style command and presses its tool button.
    virtual void SetCommandChecked(CommandId command, bool checked) = 0;
    // Sets the caption of a command's menu item and the hint of its tool button.
    virtual void SetCommandText(CommandId command, const std::string& text) = 0;
    // Enables or disables the three menus and the whole toolbar (off on the end screen).
    virtual void SetMenusEnabled(bool enabled) = 0;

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

}  // namespace game
