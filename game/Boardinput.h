// The board under the mouse: pieces dragged from the palette onto empty cells, placed
// pieces moved or taken off the board, pencil marks dragged with the right button, and the
// click that Solve Desired Cell waits for. Points are scene coordinates (the window takes
// the toolbar offset off before calling).
#pragma once

#include "Game.h"

namespace game {

// Ends a drag in progress as a drop off the board would (a moved piece goes back to the
// palette, a palette drag is cancelled), with its effect; used when a countdown ends the game.
void CancelDrag(Game& game);

}  // namespace game
