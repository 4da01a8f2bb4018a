// What the harnesses that play on a board share: a window that shows nothing, and a small
// puzzle to lay pieces and marks on.
#pragma once

#include <string>

#include "game/Game.h"

namespace fuzz {

// A window that shows nothing and starts nothing.
class NullWindow final : public game::GameWindow {
public:
    void Repaint() override {}
    void SetCommandEnabled(game::CommandId, bool) override {}
    void SetCommandChecked(game::CommandId, bool) override {}
    void SetCommandText(game::CommandId, const std::string&) override {}
    void SetMenusEnabled(bool) override {}
    void LoadTheme(const std::string&) override {}
    void StartClock() override {}
    void StopClock() override {}
    void ResumeClock() override {}
    void ScheduleNewGame() override {}
};

// The engine's answer for the 4 x 4 puzzle of size 4, level 1, number 1: digit and given flag
// of each cell.
inline std::string Answer4() {
    constexpr char bytes[] = {2, 0, 3, 1, 1, 1, 4, 1, 1, 1, 4, 1, 3, 1, 2, 0,
                              3, 0, 2, 0, 4, 0, 1, 1, 4, 0, 1, 0, 2, 1, 3, 0};
    return {bytes, sizeof bytes};
}

}  // namespace fuzz
