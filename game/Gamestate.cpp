/*
 * Builds the game's named texts from the catalogue slots and provides the small board routines:
 * pencil marks, palette counts, placing a player's piece and restoring the board. Most routines
 * check the cell or slot against the current BoardSize before indexing. PutPlayerPiece and
 * RestoreBoard rely on their caller for this. PutPlayerPiece takes the piece through
 * TakePieceFromPalette, so the cell and its digit's count change together.
 */
#include "Gamestate.h"

#include <algorithm>

namespace game {

namespace {

// The bound is N*N, not MaxCells, so the drag record N*N and rows beyond the current board are
// refused.
bool IsBoardCell(const GameState& state, int k) { return k >= 0 && k < state.Board.BoardSize * state.Board.BoardSize; }

bool IsPaletteSlot(const GameState& state, int slot) { return slot >= 0 && slot < state.Board.BoardSize; }

}  // namespace

// Each slot is copied into its named field; LevelNames holds levels 1..5 in order.
GameTexts::GameTexts(const SlotTexts& texts)
    : PlayText(texts[TextSlot::Play]),
      GeneratingText(texts[TextSlot::Generating]),
      RestartingText(texts[TextSlot::Restarting]),
      LoadingGameText(texts[TextSlot::LoadingGame]),
      GameLoadedText(texts[TextSlot::GameLoaded]),
      LoadFailedText(texts[TextSlot::LoadFailed]),
      GameSavedText(texts[TextSlot::GameSaved]),
      SaveFailedText(texts[TextSlot::SaveFailed]),
      TimeWord(texts[TextSlot::TimeWord]),
      WellDoneText(texts[TextSlot::WellDone]),
      TimedOutText(texts[TextSlot::TimedOut]),
      RemainingErrorsText(texts[TextSlot::RemainingErrors]),
      ErrorsWord(texts[TextSlot::ErrorsWord]),
      LevelWord(texts[TextSlot::LevelWord]),
      LevelNames{texts[TextSlot::LevelEasy], texts[TextSlot::LevelMedium], texts[TextSlot::LevelHard],
                 texts[TextSlot::LevelVeryHard], texts[TextSlot::LevelDiabolic]},
      ShowSolutionText(texts[TextSlot::ShowSolutionAgain]),
      PuzzleNumberWord(texts[TextSlot::PuzzleNumberWord]),
      GenerationFailedText(texts[TextSlot::GenerationFailed]),
      SolveCellPromptText(texts[TextSlot::SolveCellPrompt]),
      DoingWellText(texts[TextSlot::DoingWell]),
      MoreToGoText(texts[TextSlot::MoreToGo]),
      YouHaveText(texts[TextSlot::YouHave]),
      ErrorCountText(texts[TextSlot::ErrorCount]) {}

void ClearAllPencilMarks(GameState& state) {
    // All 256 rows are cleared whatever the size, so marks left by a larger board do not linger.
    for (auto& marks : state.Board.PencilMarks) marks.fill(0);
}

void ClearCellPencilMarks(GameState& state, int k) {
    if (IsBoardCell(state, k)) state.Board.PencilMarks[static_cast<std::size_t>(k)].fill(0);
}

void SetPencilMark(GameState& state, int k, int d) {
    if (IsBoardCell(state, k) && d >= 1 && d <= state.Board.BoardSize)
        state.Board.PencilMarks[static_cast<std::size_t>(k)][static_cast<std::size_t>(d - 1)] = 1;
}

void ReturnPieceToPalette(GameState& state, int slot) {
    if (IsPaletteSlot(state, slot)) {
        TPaletteSlot& piece = state.Board.Palette[static_cast<std::size_t>(slot)];
        ++piece.Count;
        // A count still at or below zero after the increment keeps its exhausted look.
        if (piece.Count > 0) {
            piece.Look = LookPlayer;
            piece.Movable = 1;
            piece.Occupied = 1;
        }
    }
    // The status goes back to the play text even when the slot is out of range.
    state.Labels.StatusText = state.Texts.PlayText;
}

void TakePieceFromPalette(GameState& state, int slot) {
    if (!IsPaletteSlot(state, slot)) return;
    TPaletteSlot& piece = state.Board.Palette[static_cast<std::size_t>(slot)];
    // The count is clamped at 0. Example: a count of 1 becomes 0, the digit shows as given and
    // cannot be taken, but Occupied stays set so it is still drawn.
    piece.Count = std::max(piece.Count - 1, 0);
    if (piece.Count == 0) {
        piece.Look = LookGiven;
        piece.Movable = 0;
    }
}

void PutPlayerPiece(GameState& state, int k, int digit) {
    TPieceSprite& cell = state.Board.Cells[static_cast<std::size_t>(k)];
    cell.Value = digit;
    cell.Look = LookPlayer;
    cell.Movable = 1;
    cell.Occupied = 1;
    // The digit's slot is digit - 1. For a digit outside 1..N the palette is left alone, but the
    // cell still changes.
    TakePieceFromPalette(state, digit - 1);
}

void RestoreBoard(GameState& state) {
    // Only the N*N board cells are restored; the drag record and each cell's position and home
    // fields are untouched.
    const int cells = state.Board.BoardSize * state.Board.BoardSize;
    for (int k = 0; k < cells; ++k) {
        const TBackupCell& saved = state.Aids.SolutionBackup[static_cast<std::size_t>(k)];
        TPieceSprite& cell = state.Board.Cells[static_cast<std::size_t>(k)];
        cell.Value = saved.Value;
        cell.Look = saved.Look;
        cell.Movable = saved.Movable;
        cell.Occupied = saved.Occupied;
    }
}

}  // namespace game
