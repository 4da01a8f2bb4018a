/*
 * Turns mouse presses, moves and releases in scene coordinates into board changes. A press lifts a
 * placed piece or a palette piece into the drag record just past the N*N cells, moves make that
 * record follow the mouse, and the release drops it by where its centre lies. Every handler shares
 * the drag state in state.Drag: DragIndex equals N*N only while a drag lasts, and
 * MovingPlacedPiece or DraggingFromPalette tells which kind it is. FormMouseDown ignores presses
 * while either flag is set, so each drag ends with a release or CancelDrag before the next one can
 * start. Each placement goes through PlacePiece and then AfterPlacement. The hit tests read only
 * the theme geometry and the board size.
 */
#include "Boardinput.h"

#include <algorithm>

#include "Gameclock.h"
#include "Newgame.h"
#include "Playaids.h"

namespace game {

namespace {

// FormMouseDown, FormMouseMove and FormMouseUp act only when the scene alpha equals this value, so
// nothing happens during a fade.
constexpr int OpaqueAlpha = 255;
constexpr char EscapeKey = 27;

int CellCount(const GameState& state) { return state.Board.BoardSize * state.Board.BoardSize; }

int Half(const GameState& state) { return state.Theme.PieceWidth / 2; }

TPieceSprite& Cell(GameState& state, int k) { return state.Board.Cells[static_cast<std::size_t>(k)]; }

// The drag piece is the record just past the N*N cells (index 16 on a 4x4 board), so Cells must
// hold at least N*N+1 records.
TPieceSprite& DragPiece(GameState& state) { return Cell(state, CellCount(state)); }

// True only between LiftDragPiece and the reset of DragIndex to -1 by EndPieceMove,
// EndPaletteDrag, FormMouseUp or CancelDrag.
bool Dragging(const GameState& state) { return state.Drag.DragIndex == CellCount(state); }

// The square index of a scene coordinate along one axis, brought into 0..N-1. A theme that
// gives its cells no pitch puts every point in the first square.
int SquareIndex(const GameState& state, int position, int boardPos) {
    // This guard also keeps the division below from dividing by zero.
    if (state.Theme.SquareWidth <= 0) return 0;
    // Example: BoardPos 100, SquareWidth 50, N=4. Position 260 gives 160/50 = 3. Position 90 gives
    // -10/50 = 0, because division truncates toward zero. Position 400 gives 6, which is clamped
    // to 3.
    return std::clamp((position - boardPos) / state.Theme.SquareWidth, 0, state.Board.BoardSize - 1);
}

void EndPieceMove(GameState& state) {
    // This hides the drag piece. Callers put the source cell right.
    DragPiece(state).Occupied = 0;
    state.Drag.DragIndex = -1;
    state.Drag.DragSourceCell = -1;
    state.Drag.MovingPlacedPiece = false;
}

void EndPaletteDrag(GameState& state) {
    TPieceSprite& piece = DragPiece(state);
    // The drag piece goes back to the slot position LiftDragPiece stored, so the next lift starts
    // from its home.
    piece.X = piece.HomeX;
    piece.Y = piece.HomeY;
    piece.Occupied = 0;
    state.Drag.DragIndex = -1;
    state.Drag.DragPaletteSlot = -1;
    state.Drag.DraggingFromPalette = false;
}

// The drag piece takes the look and place of `source` (a cell or a palette slot) and
// follows the mouse from there.
void LiftDragPiece(GameState& state, const TPieceSprite& source) {
    TPieceSprite& piece = DragPiece(state);
    // HomeX and HomeY remember the origin, so a refused drop of a moved piece can put it back
    // where it was lifted from.
    piece.X = piece.HomeX = source.X;
    piece.Y = piece.HomeY = source.Y;
    piece.Value = source.Value;
    piece.Look = LookPlayer;
    piece.Occupied = 1;
    state.Drag.DragIndex = CellCount(state);
}

// A piece placed on empty cell t by the player.
void PlacePiece(GameState& state, int t, int value) {
    TPieceSprite& cell = Cell(state, t);
    cell.Value = value;
    cell.Look = LookPlayer;
    cell.Movable = 1;
    cell.Occupied = 1;
    // A placement replaces any message on show with the play text.
    if (state.Labels.MessageShown) {
        state.Labels.StatusText = state.Texts.PlayText;
        state.Labels.MessageShown = false;
    }
}

// What every placement is followed by: the target's own marks go, and the aids that are
// on catch up with the new board.
void AfterPlacement(GameState& state, int t) {
    ClearCellPencilMarks(state, t);
    if (state.Aids.ShowErrorsOn) RefreshErrorLooks(state);
    if (state.Aids.AutoPencilOn) RecomputeAutoPencil(state);
}

// A moved piece that lands nowhere goes back to the palette; its source cell stays empty.
void ReturnMovedPieceToPalette(Game& game) {
    GameState& state = game.State;
    // Value is the digit 1..N and the palette index is 0-based: digit 3 goes back to slot 2.
    ReturnPieceToPalette(state, DragPiece(state).Value - 1);
    if (state.Aids.AutoPencilOn) RecomputeAutoPencil(state);
    EndPieceMove(state);
    game.Window.Repaint();
    game.Audio.PlayEffect(SoundEffect::PieceOutErr);
}

void CancelPaletteDrag(Game& game) {
    EndPaletteDrag(game.State);
    game.Window.Repaint();
    game.Audio.PlayEffect(SoundEffect::PieceOutErr);
}

void DropMovedPiece(Game& game, MouseButton button) {
    GameState& state = game.State;
    if (!DropIsOnBoard(state)) {
        ReturnMovedPieceToPalette(game);
        return;
    }
    const int t = DropCell(state);
    TPieceSprite& piece = DragPiece(state);
    if (button != MouseButton::Left || Cell(state, t).Occupied) {
        // Back into the cell it came from; any other button than the left one ends the move
        // the same way, so that no piece is lost and the board takes input again.
        piece.X = piece.HomeX;
        piece.Y = piece.HomeY;
        // The source cell kept its Value and Look while lifted (PressOnBoard cleared only
        // Occupied), so marking it occupied again restores the piece.
        Cell(state, state.Drag.DragSourceCell).Occupied = 1;
        EndPieceMove(state);
        game.Window.Repaint();
        game.Audio.PlayEffect(SoundEffect::PieceInErr);
        return;
    }
    // The target may be the piece's own source cell, since that cell was emptied at the lift;
    // dropping it there places it anew with PieceDrop.
    PlacePiece(state, t, piece.Value);
    EndPieceMove(state);
    game.Audio.PlayEffect(SoundEffect::PieceDrop);
    AfterPlacement(state, t);
    game.Window.Repaint();
}

void DropPalettePiece(Game& game, MouseButton button) {
    GameState& state = game.State;
    if (!DropIsOnBoard(state)) {
        CancelPaletteDrag(game);
        return;
    }
    const int t = DropCell(state);
    const int value = DragPiece(state).Value;
    if (button != MouseButton::Left) {
        // A right-button palette drag writes a pencil mark of its digit. An occupied cell, or Auto
        // Pencil being on, gets nothing. This path plays no sound.
        if (!Cell(state, t).Occupied && !state.Aids.AutoPencilOn) SetPencilMark(state, t, value);
        EndPaletteDrag(state);
        game.Window.Repaint();
        return;
    }
    const int slot = state.Drag.DragPaletteSlot;
    // A pencil drag ended with the left button may carry a digit with no pieces left: it
    // places nothing, so the palette never gives out more pieces than it holds.
    const bool available =
        slot >= 0 && slot < state.Board.BoardSize && state.Board.Palette[static_cast<std::size_t>(slot)].Count > 0;
    if (Cell(state, t).Occupied || !available) {
        CancelPaletteDrag(game);
        return;
    }
    PlacePiece(state, t, value);
    TakePieceFromPalette(state, slot);
    EndPaletteDrag(state);
    game.Audio.PlayEffect(SoundEffect::PieceDrop);
    // The completion test runs after the piece is placed and taken from the palette, but before
    // AfterPlacement clears the target's marks and refreshes the aids.
    CheckCompletion(game);
    AfterPlacement(state, t);
    game.Window.Repaint();
}

void PressOnBoard(Game& game, MouseButton button, int x, int y) {
    GameState& state = game.State;
    // k is always a valid cell, because CellAt clamps both axes into the board.
    const int k = CellAt(state, x, y);
    TPieceSprite& cell = Cell(state, k);
    // A left press on a piece that is not Movable does nothing.
    if (cell.Occupied && cell.Movable && button == MouseButton::Left) {
        LiftDragPiece(state, cell);
        state.Drag.MovingPlacedPiece = true;
        // The source cell is emptied for the length of the drag, so DropMovedPiece sees it as
        // free.
        cell.Occupied = 0;
        state.Drag.DragSourceCell = k;
        game.Window.Repaint();
        game.Audio.PlayEffect(SoundEffect::PiecePickup);
    } else if (!cell.Occupied && button == MouseButton::Right && !state.Aids.AutoPencilOn) {
        ClearCellPencilMarks(state, k);
        game.Window.Repaint();
    }
}

void PressOffBoard(Game& game, MouseButton button, int x, int y) {
    GameState& state = game.State;
    state.Drag.MovingPlacedPiece = false;
    state.Drag.DraggingFromPalette = false;
    const int slot = PaletteSlotAt(state, x, y);
    if (slot < 0) return;
    const TPaletteSlot& piece = state.Board.Palette[static_cast<std::size_t>(slot)];
    // A pencil drag starts whatever the slot's Count is. This is why DropPalettePiece checks the
    // count again before it places a piece.
    const bool pieceDrag = button == MouseButton::Left && piece.Movable;
    const bool pencilDrag = button == MouseButton::Right && !state.Aids.AutoPencilOn;
    if (!pieceDrag && !pencilDrag) return;
    LiftDragPiece(state, piece);
    state.Drag.DragPaletteSlot = slot;
    game.Window.Repaint();
    state.Drag.DraggingFromPalette = true;
    game.Audio.PlayEffect(SoundEffect::PiecePickup);
}

}  // namespace

int CellAt(const GameState& state, int x, int y) {
    // Example: N=4, BoardPos (100,50), SquareWidth 50. The point (180,170) is in column 1 and row
    // 2, so the cell is 1 + 2*4 = 9.
    return SquareIndex(state, x, state.Theme.BoardPosX) +
           SquareIndex(state, y, state.Theme.BoardPosY) * state.Board.BoardSize;
}

bool IsOnBoard(const GameState& state, int x, int y) {
    // The far edge counts as on the board. The point BoardPosX + extent is accepted, and CellAt
    // clamps it into the last column.
    const int extent = state.Board.BoardSize * state.Theme.SquareWidth;
    return x >= state.Theme.BoardPosX && x <= state.Theme.BoardPosX + extent && y >= state.Theme.BoardPosY &&
           y <= state.Theme.BoardPosY + extent;
}

int DropCell(const GameState& state) {
    const TPieceSprite& piece = state.Board.Cells[static_cast<std::size_t>(CellCount(state))];
    const int half = Half(state);
    // The centre is the top-left corner plus half of PieceWidth on both axes; PieceHeight is not
    // used.
    return CellAt(state, piece.X + half, piece.Y + half);
}

bool DropIsOnBoard(const GameState& state) {
    const TPieceSprite& piece = state.Board.Cells[static_cast<std::size_t>(CellCount(state))];
    const int half = Half(state);
    // Example: N=4, SquareWidth 50, PieceWidth 40, so half is 20. last = 3*50+20 = 170, and X must
    // lie in [BoardPosX-20, BoardPosX+170].
    const int last = (state.Board.BoardSize - 1) * state.Theme.SquareWidth + half;
    return piece.X >= state.Theme.BoardPosX - half && piece.X <= state.Theme.BoardPosX + last &&
           piece.Y >= state.Theme.BoardPosY - half && piece.Y <= state.Theme.BoardPosY + last;
}

int PaletteSlotAt(const GameState& state, int x, int y) {
    // Only the first N slots are searched. Where rectangles overlap, the lowest slot wins.
    for (int slot = 0; slot < state.Board.BoardSize; ++slot) {
        const TPaletteSlot& piece = state.Board.Palette[static_cast<std::size_t>(slot)];
        if (x >= piece.X && x <= piece.X + state.Theme.PieceWidth && y >= piece.Y &&
            y <= piece.Y + state.Theme.PieceHeight)
            return slot;
    }
    return -1;
}

WindowRequest FormMouseDown(Game& game, MouseButton button, int x, int y, int sceneAlpha) {
    GameState& state = game.State;
    if (sceneAlpha != OpaqueAlpha) return WindowRequest::None;
    if (state.Clock.Paused || state.Clock.GameOver || state.Drag.MovingPlacedPiece || state.Drag.DraggingFromPalette)
        return WindowRequest::None;
    // On the end screen, a press before the music fade is done is ignored.
    if (state.Screen.ScreenMode == TScreenMode::End && game.Audio.MusicFadeDone()) return WindowRequest::Close;
    if (state.Screen.ScreenMode != TScreenMode::Board) return WindowRequest::None;

    const bool onBoard = IsOnBoard(state, x, y);
    // In Solve Desired Cell mode, only a left press on the board counts. A cell that already holds
    // its solution value is left as it is.
    if (state.Aids.SolveCellMode) {
        if (button != MouseButton::Left || !onBoard) return WindowRequest::None;
        const int k = CellAt(state, x, y);
        const TPieceSprite& cell = Cell(state, k);
        const bool solved = cell.Occupied && cell.Value == state.Board.SolutionValues[static_cast<std::size_t>(k)];
        if (!solved) SolveDesiredCell(game, k);
        return WindowRequest::None;
    }
    if (onBoard)
        PressOnBoard(game, button, x, y);
    else
        PressOffBoard(game, button, x, y);
    return WindowRequest::None;
}

void FormMouseMove(Game& game, int x, int y, int sceneAlpha) {
    GameState& state = game.State;
    if (state.Screen.ScreenMode != TScreenMode::Board || sceneAlpha != OpaqueAlpha || !Dragging(state)) return;
    const int half = Half(state);
    TPieceSprite& piece = DragPiece(state);
    // A piece wider than the scene stays at its top-left corner.
    piece.X = std::clamp(x, half, std::max(half, SceneWidth - half)) - half;
    piece.Y = std::clamp(y, half, std::max(half, SceneHeight - half)) - half;
    game.Window.Repaint();
}

void FormMouseUp(Game& game, MouseButton button, int sceneAlpha) {
    GameState& state = game.State;
    if (sceneAlpha != OpaqueAlpha || state.Screen.ScreenMode != TScreenMode::Board) return;
    // After the first drop Dragging is false, so at most one of the two drops runs for each
    // release.
    if (state.Drag.MovingPlacedPiece && Dragging(state)) {
        DropMovedPiece(game, button);
        state.Drag.DragIndex = -1;
    }
    if (state.Drag.DraggingFromPalette && Dragging(state)) {
        DropPalettePiece(game, button);
        state.Drag.DragIndex = -1;
    }
}

WindowRequest FormKeyPress(const GameState& state, char key) {
    if (key != EscapeKey) return WindowRequest::None;
    return state.Screen.ScreenMode == TScreenMode::End ? WindowRequest::Close : WindowRequest::ShowEndScreen;
}

void CancelDrag(Game& game) {
    GameState& state = game.State;
    if (state.Screen.ScreenMode != TScreenMode::Board) return;
    // Each kind of drag ends as a release off the board would, with the same sound.
    if (state.Drag.MovingPlacedPiece && Dragging(state)) ReturnMovedPieceToPalette(game);
    if (state.Drag.DraggingFromPalette && Dragging(state)) CancelPaletteDrag(game);
    // DragIndex is cleared even when no drag was in progress.
    state.Drag.DragIndex = -1;
}

}  // namespace game
