/*
 * Carries out the Game menu's aids by comparing board cells with SolutionValues. Each cell is
 * empty, holds its solution digit, or holds a wrong piece. The solving aids act on empty and wrong
 * cells, moving pieces through the palette functions, and then go through AfterSolvedCell, which
 * refreshes Auto Pencil and judges a full board. Show Solution and Auto Pencil put something aside
 * when checked (the cells, or the player's own marks) and bring it back when unchecked. While the
 * solution is shown, the aids that touch the board are disabled.
 */
#include "Playaids.h"

#include "platform/Random.h"

#include <algorithm>
#include <string>

#include "Gameclock.h"
#include "Newgame.h"

namespace game {

namespace {

int BoardCells(const GameState& state) { return state.Board.BoardSize * state.Board.BoardSize; }

TPieceSprite& CellAt(GameState& state, int k) { return state.Board.Cells[static_cast<std::size_t>(k)]; }

// Both this and IsWrongPiece are false for an empty cell, so each cell is exactly one of empty,
// right or wrong.
bool HoldsSolution(const GameState& state, int k) {
    const TPieceSprite& cell = state.Board.Cells[static_cast<std::size_t>(k)];
    return cell.Occupied && cell.Value == state.Board.SolutionValues[static_cast<std::size_t>(k)];
}

bool IsWrongPiece(const GameState& state, int k) {
    const TPieceSprite& cell = state.Board.Cells[static_cast<std::size_t>(k)];
    return cell.Occupied && cell.Value != state.Board.SolutionValues[static_cast<std::size_t>(k)];
}

bool HasEmptyCell(const GameState& state) {
    for (int k = 0; k < BoardCells(state); ++k)
        if (!state.Board.Cells[static_cast<std::size_t>(k)].Occupied) return true;
    return false;
}

// Some cell is empty or holds a wrong piece: there is something left to solve.
bool HasCellToSolve(const GameState& state) {
    for (int k = 0; k < BoardCells(state); ++k)
        if (!HoldsSolution(state, k)) return true;
    return false;
}

bool IsPaletteDigit(const GameState& state, int digit) { return digit >= 1 && digit <= state.Board.BoardSize; }

TPaletteSlot& SlotOf(GameState& state, int digit) { return state.Board.Palette[static_cast<std::size_t>(digit - 1)]; }

// What follows every solved cell: the candidates follow the board, a full board is judged.
void AfterSolvedCell(Game& game) {
    // Candidates are recomputed before the completion check, so they match the board that is
    // judged.
    if (game.State.Aids.AutoPencilOn) RecomputeAutoPencil(game.State);
    if (!HasEmptyCell(game.State)) CheckCompletion(game);
}

// The aids that read or change the player's board, off while the solution is shown.
void EnableBoardAids(Game& game, bool enabled) {
    for (const CommandId command :
         {CommandId::ShowProgress, CommandId::ShowErrors, CommandId::AutoPencil, CommandId::SolveDesiredCell})
        game.Window.SetCommandEnabled(command, enabled);
    // Solve Random Cell comes back only if no Solve Desired Cell click is still awaited.
    game.Window.SetCommandEnabled(CommandId::SolveRandomCell, enabled && !game.State.Aids.SolveCellMode);
}

}  // namespace

CellRandom::CellRandom() : generator_(platform::ClockSeed()) {}

CellRandom::CellRandom(std::uint32_t seed) : generator_(seed) {}

void CellRandom::Seed(std::uint32_t seed) { generator_.seed(seed); }

// A count below 1 is treated as 1, which always draws 0.
int CellRandom::Draw(int count) { return std::uniform_int_distribution<int>(0, std::max(count, 1) - 1)(generator_); }

void RefreshErrorLooks(GameState& state) {
    for (int k = 0; k < BoardCells(state); ++k) {
        TPieceSprite& cell = CellAt(state, k);
        if (!cell.Occupied) continue;
        if (state.Aids.ShowErrorsOn) {
            // Only pieces in the player's look turn wrong, so givens, which keep LookGiven, are
            // never marked.
            if (cell.Look == LookPlayer && IsWrongPiece(state, k)) cell.Look = LookWrong;
        } else if (cell.Look == LookWrong) {
            cell.Look = LookPlayer;
        }
    }
}

void SaveOwnPencilMarks(GameState& state) { state.Board.SavedPencilMarks = state.Board.PencilMarks; }

void RestoreOwnPencilMarks(GameState& state) {
    for (int k = 0; k < BoardCells(state); ++k) {
        const auto index = static_cast<std::size_t>(k);
        // Cells that now hold a piece keep their current marks, not the saved ones.
        if (!state.Board.Cells[index].Occupied) state.Board.PencilMarks[index] = state.Board.SavedPencilMarks[index];
    }
}

void BackupBoard(GameState& state) {
    for (int k = 0; k < BoardCells(state); ++k) {
        const auto index = static_cast<std::size_t>(k);
        TPieceSprite& cell = state.Board.Cells[index];
        state.Aids.SolutionBackup[index] = {cell.Value, cell.Look, cell.Movable, cell.Occupied};
        // An occupied cell that cannot be moved is a given.
        const bool given = cell.Occupied && !cell.Movable;
        cell.Look = given ? LookGiven : LookPlayer;
        cell.Value = std::clamp<int>(state.Board.SolutionValues[index], 1, MaxBoardSize);
        cell.Occupied = 1;
        cell.Movable = 0;
    }
}

void SolveCell(Game& game, int k) {
    GameState& state = game.State;
    if (k < 0 || k >= BoardCells(state)) return;
    const int digit = state.Board.SolutionValues[static_cast<std::size_t>(k)];
    // A digit outside 1..BoardSize is skipped, which keeps SlotOf's index within the palette.
    if (!IsPaletteDigit(state, digit) || HoldsSolution(state, k)) return;
    TPieceSprite& cell = CellAt(state, k);

    // A wrong piece of the player leaves the cell for the palette; the cell is empty until
    // the right digit arrives, so the piece is never on the board and in the palette at once.
    // (Returning it also puts the opening text in the status, which both callers show next.)
    if (cell.Occupied && cell.Movable && cell.Value != digit) {
        ReturnPieceToPalette(state, cell.Value - 1);
        cell.Occupied = 0;
    }

    bool placed = false;
    // A piece is taken from the palette while one is left; otherwise one is taken from the board.
    if (SlotOf(state, digit).Count > 0) {
        TakePieceFromPalette(state, digit - 1);
        placed = true;
    } else {
        // Every piece of the digit is on the board, so one of them sits in a wrong cell.
        for (int j = 0; j < BoardCells(state) && !placed; ++j) {
            if (j == k) continue;
            TPieceSprite& other = CellAt(state, j);
            if (other.Occupied && other.Value == digit && IsWrongPiece(state, j)) {
                other.Occupied = 0;
                placed = true;
            }
        }
    }
    // When no piece was found, the cell is left as it is, empty if a wrong piece was just removed.
    // The drop sound still plays.
    if (placed) {
        cell.Value = digit;
        cell.Look = LookPlayer;
        cell.Movable = 1;
        cell.Occupied = 1;
    }
    game.Audio.PlayEffect(SoundEffect::PieceDrop);
}

void SolveDesiredCell(Game& game, int k) {
    GameState& state = game.State;
    if (k < 0 || k >= BoardCells(state) || HoldsSolution(state, k)) return;
    const TPieceSprite& cell = CellAt(state, k);
    // A given is never replaced, but clicking it still ends the waiting.
    if (!cell.Occupied || cell.Movable) SolveCell(game, k);
    state.Aids.SolveCellMode = false;
    game.Window.SetCommandEnabled(CommandId::SolveRandomCell, true);
    state.Labels.StatusText = state.Texts.PlayText;
    AfterSolvedCell(game);
    game.Window.Repaint();
}

void ShowErrors1Click(Game& game, bool checked) {
    game.Window.SetCommandChecked(CommandId::ShowErrors, checked);
    game.State.Aids.ShowErrorsOn = checked;
    RefreshErrorLooks(game.State);
    game.Window.Repaint();
}

void AutoPencil1Click(Game& game, bool checked) {
    GameState& state = game.State;
    game.Window.SetCommandChecked(CommandId::AutoPencil, checked);
    if (checked == state.Aids.AutoPencilOn) return;
    state.Aids.AutoPencilOn = checked;
    if (checked) {
        // Marks are saved before the recompute, because the recompute clears them all.
        SaveOwnPencilMarks(state);
        RecomputeAutoPencil(state);
    } else {
        // Marks are cleared first, so the filled cells lose their candidates and only the empty
        // cells get the saved marks back.
        ClearAllPencilMarks(state);
        RestoreOwnPencilMarks(state);
    }
    game.Window.Repaint();
}

void ShowProgress1Click(Game& game) {
    GameState& state = game.State;
    int empty = 0;
    int wrong = 0;
    for (int k = 0; k < BoardCells(state); ++k) {
        if (!CellAt(state, k).Occupied)
            ++empty;
        else if (IsWrongPiece(state, k))
            ++wrong;
    }
    // A full board gets no message, even when it holds wrong pieces.
    if (empty == 0) return;
    if (wrong == 0)
        state.Labels.StatusText =
            state.Texts.DoingWellText + ", " + std::to_string(empty) + " " + state.Texts.MoreToGoText;
    else
        state.Labels.StatusText =
            state.Texts.YouHaveText + " " + std::to_string(wrong) + " " + state.Texts.ErrorCountText;
    state.Labels.MessageShown = true;
    game.Window.Repaint();
}

void ShowDesiredCell1Click(Game& game) {
    GameState& state = game.State;
    if (HasCellToSolve(state)) {
        state.Aids.SolveCellMode = true;
        state.Labels.StatusText = state.Texts.SolveCellPromptText;
        game.Window.SetCommandEnabled(CommandId::SolveRandomCell, false);
    }
    game.Window.Repaint();
}

void ShowRandomCell1Click(Game& game, CellRandom& random) {
    GameState& state = game.State;
    if (HasCellToSolve(state)) {
        int k = random.Draw(BoardCells(state));
        while (HoldsSolution(state, k)) k = random.Draw(BoardCells(state));
        SolveCell(game, k);
    }
    state.Labels.StatusText = state.Texts.PlayText;
    AfterSolvedCell(game);
    game.Window.Repaint();
}

void ShowSolution1Click(Game& game, bool checked) {
    GameState& state = game.State;
    game.Window.SetCommandChecked(CommandId::ShowSolution, checked);
    if (checked == state.Aids.SolutionShown) return;
    state.Aids.SolutionShown = checked;
    // The board aids are disabled while the solution shows and enabled again once it is hidden.
    EnableBoardAids(game, !checked);
    if (checked) {
        BackupBoard(state);
    } else {
        game.Window.SetCommandText(CommandId::ShowSolution, state.Texts.ShowSolutionText);
        RestoreBoard(state);
    }
    game.Window.Repaint();
}

}  // namespace game
