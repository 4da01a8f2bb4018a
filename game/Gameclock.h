// The game clock (normal, invisible or countdown), pause, and the end of a game.
#pragma once

#include "Game.h"

namespace game {

// The end-of-game test after a piece from the palette is placed, a cell is solved or a
// game is loaded: a board matching the solution is won; a full board with wrong pieces
// gets the remaining-errors message and play goes on.
void CheckCompletion(Game& game);

}  // namespace game
