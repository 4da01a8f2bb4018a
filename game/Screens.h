// The window's two rules that are not a game's: the commands put back to the no-game state
// when the scene is rebuilt, and the end screen, the first step of leaving.
#pragma once

#include "Game.h"

namespace game {

// Every command enabled or disabled as at start; Pause, Show Solution, Show Errors and Auto
// Pencil unchecked, with the game's flags for them cleared.
void ResetCommandsToIdle(Game& game);

// The end screen: a drag in progress is given up, the game is neither over nor paused, the
// menus and the toolbar are disabled and the check-style buttons raised, the end music (when
// one is configured) fades in, and the end picture is shown. The end screen is never left
// back to the game.
void ShowEndScreen(Game& game);

}  // namespace game
