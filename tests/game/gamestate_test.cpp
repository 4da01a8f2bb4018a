// The palette and pencil-mark routines every rule of play uses.
#include <gtest/gtest.h>

#include "game/Gamestate.h"

using namespace game;

TEST(Palette, TakingThePiecesOfADigitExhaustsItAndReturningOneMakesItAvailable) {
    GameState state;
    state.Board.BoardSize = 4;
    state.Board.Palette[1].Count = 1;
    state.Board.Palette[1].Look = LookPlayer;
    state.Board.Palette[1].Movable = 1;

    // Slot 1 holds its last piece, so taking it drops Count from 1 to 0, and the empty slot
    // switches to the given look and stops being movable.
    TakePieceFromPalette(state, 1);
    EXPECT_EQ(state.Board.Palette[1].Count, 0);
    EXPECT_EQ(state.Board.Palette[1].Look, LookGiven);
    EXPECT_EQ(state.Board.Palette[1].Movable, 0);
    // A second take on the empty slot is clamped, so Count stays at 0.
    TakePieceFromPalette(state, 1);
    EXPECT_EQ(state.Board.Palette[1].Count, 0) << "never below 0";

    // Returning one piece takes Count from 0 to 1, gives back the player look, the movable flag
    // and the occupied flag, and resets the status text.
    ReturnPieceToPalette(state, 1);
    EXPECT_EQ(state.Board.Palette[1].Count, 1);
    EXPECT_EQ(state.Board.Palette[1].Look, LookPlayer);
    EXPECT_EQ(state.Board.Palette[1].Movable, 1);
    EXPECT_EQ(state.Board.Palette[1].Occupied, 1);
    EXPECT_EQ(state.Labels.StatusText, "Play Kestrova!");
}

TEST(Palette, SlotsBeyondTheBoardSizeAreLeftAlone) {
    GameState state;
    state.Board.BoardSize = 4;
    // With BoardSize 4 only slots 0 to 3 are in play, so slot 4 and slot -1 are skipped and Count
    // stays 2.
    state.Board.Palette[4].Count = 2;
    state.Labels.StatusText = "You have 3 error(s).";
    ReturnPieceToPalette(state, 4);
    TakePieceFromPalette(state, 4);
    ReturnPieceToPalette(state, -1);
    EXPECT_EQ(state.Board.Palette[4].Count, 2);
    EXPECT_EQ(state.Labels.StatusText, "Play Kestrova!") << "the status is reset even for an ignored slot";
}

TEST(PencilMarks, MarksOutsideTheBoardOrItsDigitsAreIgnored) {
    GameState state;
    state.Board.BoardSize = 4;
    // SetPencilMark takes a cell and a digit from 1 to BoardSize and stores it at index digit - 1,
    // so digit 4 of cell 15, the last cell of a 4x4 board, lands in [15][3]; cell 16 and digits 5
    // and 0 are out of range.
    SetPencilMark(state, 15, 4);
    SetPencilMark(state, 16, 1);
    SetPencilMark(state, 0, 5);
    SetPencilMark(state, 0, 0);
    EXPECT_EQ(state.Board.PencilMarks[15][3], 1);
    EXPECT_EQ(state.Board.PencilMarks[16][0], 0);
    EXPECT_EQ(state.Board.PencilMarks[0][4], 0);

    // The mark is written directly, skipping the range check, so the two clears can be told apart.
    state.Board.PencilMarks[16][0] = 1;
    ClearCellPencilMarks(state, 16);
    EXPECT_EQ(state.Board.PencilMarks[16][0], 1) << "a cell beyond the board is not cleared";
    ClearCellPencilMarks(state, 15);
    EXPECT_EQ(state.Board.PencilMarks[15][3], 0);
    ClearAllPencilMarks(state);
    EXPECT_EQ(state.Board.PencilMarks[16][0], 0) << "clearing all reaches all 256 cells";
}
