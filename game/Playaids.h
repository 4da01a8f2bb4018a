// The six aids of the Game menu: Show Errors, Auto Pencil, Show Progress, Solve Desired
// Cell, Solve Random Cell and Show Solution.
#pragma once

#include <cstdint>
#include <random>

#include "Game.h"

namespace game {

// The game's own random source for Solve Random Cell and for the puzzle number of a saved game
// that names none. It is kept apart from the engine's, whose sequence of draws belongs to the
// puzzles; seeded from the clock unless a seed is given.
class CellRandom {
public:
    CellRandom();
    explicit CellRandom(std::uint32_t seed);

    // Starts the sequence again from `seed`.
    void Seed(std::uint32_t seed);
    // A cell index drawn uniformly from 0..count-1 (count >= 1).
    int Draw(int count);

private:
    std::mt19937 generator_;
};

// With Show Errors on, every player's piece that differs from the solution shows as wrong;
// with it off, wrong looks go back to the player's look. Givens are never touched.
void RefreshErrorLooks(GameState& state);

// The click Solve Desired Cell waits for, on board cell k, once the board input has checked
// that it is a left click on a cell that does not already hold its solution digit: solves
// the cell unless it holds a given, ends the waiting, follows Auto Pencil, checks for the
// end of the game when the board is full, and repaints. A cell that already holds its
// solution digit, or lies beyond the board, changes nothing: the waiting goes on.
void SolveDesiredCell(Game& game, int k);

// The command handlers. A check-style command takes the check mark its menu item now shows
// (`checked`): the window has flipped it already, and the handler sets menu item and tool
// button to it.

// Show Errors on or off, marking or unmarking the wrong pieces.
void ShowErrors1Click(Game& game, bool checked);
// Auto Pencil on: the player's own marks are put aside and the engine's candidates shown.
// Off: the candidates go, and the own marks come back in the cells that are still empty.
// A check mark that already matches the state only brings menu item and tool button in line.
void AutoPencil1Click(Game& game, bool checked);
// The status says how many cells are left, or how many pieces are wrong; on a full board
// it says nothing.
void ShowProgress1Click(Game& game);
// Arms Solve Desired Cell when there is an empty cell or a wrong piece: the next click on
// the board chooses the cell, and Solve Random Cell waits until then.
void ShowDesiredCell1Click(Game& game);
// Solves one cell drawn from `random` among those that are empty or hold a wrong piece.
void ShowRandomCell1Click(Game& game, CellRandom& random);
// Show Solution on: the player's board is put aside and the whole solution shown, with the
// aids that read the board disabled. Off: the board comes back exactly as it was. A check
// mark that already matches the state only brings menu item and tool button in line.
void ShowSolution1Click(Game& game, bool checked);

// Copies the pencil marks of all cells aside as the player's own.
void SaveOwnPencilMarks(GameState& state);
// Copies the player's own marks back into every board cell that holds no piece.
void RestoreOwnPencilMarks(GameState& state);
// Puts the board cells aside and fills every cell with its solution digit, nothing movable:
// the player's pieces and empty cells in the player's look, the givens in theirs.
void BackupBoard(GameState& state);

// Puts the solution digit into cell k as the player's piece. A wrong piece in the cell goes
// back to the palette; the digit comes from the palette, or, when none is left there, from
// the first cell that holds it wrongly, which becomes empty. Plays PieceDrop; a piece sent
// back shows the opening status text. A cell that already holds its digit, or lies beyond
// the board, is left alone.
void SolveCell(Game& game, int k);

}  // namespace game
