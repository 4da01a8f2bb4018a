// The six aids of the Game menu: Show Errors, Auto Pencil, Show Progress, Solve Desired
// Cell, Solve Random Cell and Show Solution.
#pragma once

#include "Game.h"

namespace game {

// With Show Errors on, every player's piece that differs from the solution shows as wrong;
// with it off, wrong looks go back to the player's look. Givens are never touched.
void RefreshErrorLooks(GameState& state);

// The click Solve Desired Cell waits for, on board cell k, once the board input has checked
// that it is a left click on a cell that does not already hold its solution digit.
void SolveDesiredCell(Game& game, int k);

}  // namespace game
