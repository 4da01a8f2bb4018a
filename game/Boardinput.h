// The board under the mouse: pieces dragged from the palette onto empty cells, placed
// pieces moved or taken off the board, pencil marks dragged with the right button, and the
// click that Solve Desired Cell waits for. Points are scene coordinates (the window takes
// the toolbar offset off before calling).
//
// Drag states: idle (DragIndex -1, both drag flags false); moving a placed piece
// (MovingPlacedPiece, DragSourceCell); dragging from the palette (DraggingFromPalette,
// DragPaletteSlot). While a drag lasts, DragIndex is N * N, the drag piece's record, and
// further presses are ignored; the release ends it.
#pragma once

#include "Game.h"

namespace game {

// The mouse buttons the board tells apart.
enum class MouseButton { Left, Right, Other };

// What a mouse or key handler asks of the window besides the changes to the game.
enum class WindowRequest {
    None,
    ShowEndScreen,  // the first step of leaving
    Close,          // the close that goes ahead from the end screen
};

// Cell under a click: column and row of the square under (x, y), each brought into 0..N-1.
int CellAt(const GameState& state, int x, int y);
// A click on the board squares, edges included.
bool IsOnBoard(const GameState& state, int x, int y);
// The cell the drag piece's centre is over (the right or lower square when the centre is
// on a line), brought into the board like CellAt.
int DropCell(const GameState& state);
// The drag piece lies far enough over the board to land on a cell: its top-left corner is
// within half a piece of the first square and of the last square's origin.
bool DropIsOnBoard(const GameState& state);
// The first palette slot 0..N-1 whose piece rectangle (edges included) holds (x, y), or -1.
int PaletteSlotAt(const GameState& state, int x, int y);

// A button pressed at (x, y). `sceneAlpha` is the scene's fade alpha: a press during a fade
// is ignored. Picks up a placed piece (left button), starts a piece drag (left) or a pencil
// drag (right) from the palette, clears a cell's pencil marks (right, Auto Pencil off), or
// takes the cell Solve Desired Cell waits for. On the end screen, once its music has faded
// in, any press asks for the window to close.
WindowRequest FormMouseDown(Game& game, MouseButton button, int x, int y, int sceneAlpha);
// The mouse at (x, y): the drag piece's centre follows it, kept inside the scene, and one
// frame is rendered. Nothing without a drag, during a fade or off the board screen.
void FormMouseMove(Game& game, int x, int y, int sceneAlpha);
// A button released: ends the drag in progress with its drop. Nothing without a drag,
// during a fade or off the board screen. The drop point is the drag piece's centre.
//   moved piece, off the board            back to the palette, source cell stays empty  PieceOutErr
//   moved piece, left, on an empty cell   placed there (its own source cell too)        PieceDrop
//   moved piece, left, on an occupied cell,
//     or any other button on the board    back into its source cell                     PieceInErr
//   palette drag, off the board           cancelled                                     PieceOutErr
//   palette drag, other than left         pencil mark on an empty cell (Auto Pencil off) none
//   palette drag, left, on an empty cell  placed from the palette, then the completion
//                                         test                                          PieceDrop
//   palette drag, left, on an occupied cell, or a digit with no pieces left: cancelled  PieceOutErr
// Every placement clears the target's pencil marks and refreshes the aids that are on.
void FormMouseUp(Game& game, MouseButton button, int sceneAlpha);

// A character typed: Escape closes the window on the end screen and leads to the end screen
// from any other; every other key does nothing.
WindowRequest FormKeyPress(const GameState& state, char key);

// Ends a drag in progress as a drop off the board would (a moved piece goes back to the
// palette, a palette drag is cancelled), with its effect; used when a countdown ends the game.
void CancelDrag(Game& game);

}  // namespace game
