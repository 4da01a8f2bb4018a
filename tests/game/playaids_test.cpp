// The six aids of the Game menu played on a small board through a fake window.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FakeGameWindow.h"
#include "game/Newgame.h"
#include "game/Playaids.h"

using namespace game;
using gametest::FakeAudio;
using gametest::FakeGameWindow;

namespace {

// The solution, row by row; the givens lie on the diagonal (cells 0, 5, 10, 15), so the
// palette starts with 2, 4, 4, 2 pieces of the digits 1..4.
//   1 2 3 4
//   3 4 1 2
//   2 1 4 3
//   4 3 2 1
constexpr int Solution[16] = {1, 2, 3, 4, 3, 4, 1, 2, 2, 1, 4, 3, 4, 3, 2, 1};
// The givens are the cells where k % 5 == 0, which is the diagonal of a 4x4 board. The tests loop
// over them to check that no aid ever changes a given's look.
constexpr int Givens[] = {0, 5, 10, 15};

// Each test starts on a new 4x4 game that is ready to play. The fake window records repaints,
// checked and enabled states and item texts, and the fake audio records each sound effect, so the
// tests read both after an aid runs.
class PlayAidsTest : public ::testing::Test {
protected:
    PlayAidsTest() {
        // The size is 4 to match the 16 entries of Solution and the 16 pairs that NewBoard builds.
        game.State.Board.BoardSize = 4;
        game.State.Screen.GameReady = true;
        NewBoard();
    }

    // The board as a new game leaves it.
    void NewBoard() {
        // The answer holds two raw bytes per cell: the solution digit, then a flag that is 1 for a
        // given. For cell 5 that is the bytes 4 and 1. The full text is 32 bytes long.
        std::string answer;
        for (int k = 0; k < 16; ++k) {
            answer.push_back(static_cast<char>(Solution[k]));
            // k % 5 == 0 picks the diagonal cells 0, 5, 10 and 15, the same cells as Givens.
            answer.push_back(k % 5 == 0 ? 1 : 0);
        }
        FillBoardFromAnswer(game, answer);
        // Tests that call NewBoard in a loop need these flags and recordings cleared, so each case
        // starts as a fresh game. Without this, repaint and sound counts would carry over from the
        // earlier case.
        game.State.Clock.GameOver = false;
        game.State.Aids.SolveCellMode = false;
        window.Log.clear();
        audio.Effects.clear();
    }

    // The player drops a palette piece of digit v on empty cell k.
    void Place(int k, int v) {
        // Taking a reference lets the new piece keep the cell's X, Y, HomeX and HomeY.
        TPieceSprite& cell = game.State.Board.Cells[k];
        // An ASSERT inside a void helper returns only from Place, not from the test. The failure
        // is still recorded and the test goes on.
        ASSERT_FALSE(cell.Occupied) << "cell " << k;
        ASSERT_GT(game.State.Board.Palette[v - 1].Count, 0) << "digit " << v;
        // The last two fields are both 1, so Occupied and Movable are set as they are for any
        // piece the player places.
        cell = TPieceSprite{cell.X, cell.Y, cell.HomeX, cell.HomeY, v, LookPlayer, 1, 1};
        // Digit v lives in palette slot v - 1.
        TakePieceFromPalette(game.State, v - 1);
    }

    // Fills every empty cell with its solution digit except the cells listed.
    void FillCorrectlyExcept(std::initializer_list<int> left) {
        // Occupied cells are skipped, both givens and pieces placed earlier, and so are the listed
        // cells. An empty list solves the whole board.
        for (int k = 0; k < 16; ++k)
            if (!game.State.Board.Cells[k].Occupied && std::find(left.begin(), left.end(), k) == left.end())
                Place(k, Solution[k]);
    }

    // The test clears the log before acting, so this count covers only the one action under test.
    int Repaints() const { return static_cast<int>(std::count(window.Log.begin(), window.Log.end(), "repaint")); }

    // Members are built in declaration order. The window and the audio come first, so the game is
    // constructed with references to objects that already exist.
    FakeGameWindow window;
    FakeAudio audio;
    Game game{window, audio};
};

// One row of the progress table: a case name, the pieces to place, and the status text expected,
// if any.
struct ProgressCase {
    const char* Name;
    std::vector<std::pair<int, int>> Pieces;  // (cell, digit) placed before asking
    const char* Expected;                     // nullptr: nothing is said
};

}  // namespace

TEST_F(PlayAidsTest, ShowProgressCountsTheEmptyCellsOrTheWrongPiecesAndSaysNothingOnAFullBoard) {
    // A fresh board has 12 empty cells. Any wrong piece switches the message to an error count,
    // even while cells are still empty. In the three-wrong case, cells 1, 2 and 4 are wrong and
    // cell 3 holds the right 4. In the fourth case only cell 14 is empty and cells 1 and 2 are
    // wrong, which gives 2 errors. Placing 2 on cell 14 fills the board, and then nothing is said.
    const ProgressCase cases[] = {
        {"a fresh board", {}, "You are doing well, 12 more to go!"},
        {"two right pieces", {{1, 2}, {2, 3}}, "You are doing well, 10 more to go!"},
        {"three wrong pieces", {{1, 3}, {2, 2}, {4, 1}, {3, 4}}, "You have 3 error(s)."},
        {"one empty cell and a wrong piece",
         {{1, 3}, {2, 2}, {3, 4}, {4, 3}, {6, 1}, {7, 2}, {8, 2}, {9, 1}, {11, 3}, {12, 4}, {13, 3}},
         "You have 2 error(s)."},
        {"a full board with wrong pieces",
         {{1, 3}, {2, 2}, {3, 4}, {4, 3}, {6, 1}, {7, 2}, {8, 2}, {9, 1}, {11, 3}, {12, 4}, {13, 3}, {14, 2}},
         nullptr},
    };
    for (const ProgressCase& test : cases) {
        SCOPED_TRACE(test.Name);
        NewBoard();
        // The pieces stay within the palette: for example, the full-board case places all four 2s
        // and both 1s that are not given.
        for (const auto& [cell, digit] : test.Pieces) Place(cell, digit);
        // A known status text lets the silent case prove that the text was left alone.
        game.State.Labels.StatusText = "Play Kestrova!";
        game.State.Labels.MessageShown = false;
        window.Log.clear();

        // The expected texts show that wrong pieces are counted before empty cells are counted.
        ShowProgress1Click(game);
        if (test.Expected == nullptr) {
            EXPECT_EQ(game.State.Labels.StatusText, "Play Kestrova!");
            EXPECT_FALSE(game.State.Labels.MessageShown);
            EXPECT_EQ(Repaints(), 0) << "nothing to show, nothing drawn";
        } else {
            EXPECT_EQ(game.State.Labels.StatusText, test.Expected);
            EXPECT_TRUE(game.State.Labels.MessageShown) << "the next placement puts the opening text back";
            EXPECT_EQ(Repaints(), 1);
        }
    }
}

// Solution puts 2 on cell 1, 3 on cell 2 and 4 on cell 3, so the 1 on cell 2 and the 3 on cell 3
// are wrong.
TEST_F(PlayAidsTest, ShowErrorsMarksTheWrongPiecesOnlyAndTakesTheMarksOffAgain) {
    Place(1, 2);  // right
    Place(2, 1);  // wrong
    Place(3, 3);  // wrong
    // The bool is the new checked state. The menu item and its tool button both follow it.
    ShowErrors1Click(game, true);
    EXPECT_TRUE(game.State.Aids.ShowErrorsOn);
    EXPECT_TRUE(window.Checked["ShowErrors1"]);
    EXPECT_TRUE(window.Checked["ToolButton13"]);
    EXPECT_EQ(game.State.Board.Cells[1].Look, LookPlayer);
    EXPECT_EQ(game.State.Board.Cells[2].Look, LookWrong);
    EXPECT_EQ(game.State.Board.Cells[3].Look, LookWrong);
    for (int k : Givens) EXPECT_EQ(game.State.Board.Cells[k].Look, LookGiven) << "a given is never marked";
    EXPECT_EQ(window.Log.back(), "repaint");

    // Turning the aid off gives every placed piece its player look back, whether it is right or
    // wrong.
    ShowErrors1Click(game, false);
    EXPECT_FALSE(game.State.Aids.ShowErrorsOn);
    EXPECT_FALSE(window.Checked["ToolButton13"]);
    for (int k : {1, 2, 3}) EXPECT_EQ(game.State.Board.Cells[k].Look, LookPlayer) << k;
    for (int k : Givens) EXPECT_EQ(game.State.Board.Cells[k].Look, LookGiven);
}

TEST_F(PlayAidsTest, AutoPencilShowsTheCandidatesAndGivesBackOnlyTheOwnMarksOfCellsStillEmpty) {
    // The player's own marks: 3 on cell 1, 2 and 4 on cell 2, and 1 on cell 7. Cell 3 has none.
    SetPencilMark(game.State, 1, 3);
    SetPencilMark(game.State, 2, 2);
    SetPencilMark(game.State, 2, 4);
    SetPencilMark(game.State, 7, 1);
    // The copy is compared later, after the aid has put the own marks aside and given them back.
    const PencilGrid own = game.State.Board.PencilMarks;

    // Each candidate array has one entry per digit, at index d - 1.
    AutoPencil1Click(game, true);
    EXPECT_TRUE(game.State.Aids.AutoPencilOn);
    EXPECT_TRUE(window.Checked["AutoPencil1"]);
    EXPECT_TRUE(window.Checked["ToolButton14"]);
    // Cell 1 sees 1 in its row and 4 in its column and box: 2 and 3 are left.
    EXPECT_EQ(game.State.Board.PencilMarks[1], (std::array<std::uint8_t, 16>{0, 1, 1, 0}));
    // Cell 3 sees only 1, in its row and its column.
    EXPECT_EQ(game.State.Board.PencilMarks[3], (std::array<std::uint8_t, 16>{0, 1, 1, 1}));
    // Cell 0 holds the given 1, so it gets no candidates.
    EXPECT_EQ(game.State.Board.PencilMarks[0], (std::array<std::uint8_t, 16>{})) << "a given has no candidates";

    // Placing 3 on cell 2 puts a 3 in row 0. Cell 1 then sees 1, 3 and 4, which leaves only 2.
    Place(2, 3);
    // Place does not recompute the candidates, so the test does it here, as the game would after a
    // placement.
    RecomputeAutoPencil(game.State);
    EXPECT_EQ(game.State.Board.PencilMarks[1], (std::array<std::uint8_t, 16>{0, 1, 0, 0}))
        << "the marks follow the board";
    // If a second "on" saved the marks again, the candidates would become SavedPencilMarks and the
    // player's own marks would be lost.
    AutoPencil1Click(game, true);  // a second "on" must not take the candidates for the player's own
    EXPECT_EQ(game.State.Board.SavedPencilMarks, own);

    // When the aid turns off, own marks come back only for cells that are still empty. Cell 2 was
    // filled, so its 2 and 4 are dropped.
    AutoPencil1Click(game, false);
    EXPECT_FALSE(game.State.Aids.AutoPencilOn);
    EXPECT_FALSE(window.Checked["ToolButton14"]);
    EXPECT_EQ(game.State.Board.PencilMarks[1], own[1]) << "the own mark of a cell still empty comes back";
    EXPECT_EQ(game.State.Board.PencilMarks[7], own[7]);
    EXPECT_EQ(game.State.Board.PencilMarks[2], (std::array<std::uint8_t, 16>{})) << "cell 2 was filled in the meantime";
    EXPECT_EQ(game.State.Board.PencilMarks[3], (std::array<std::uint8_t, 16>{})) << "no candidate stays behind";
    EXPECT_EQ(window.Log.back(), "repaint");
}

TEST_F(PlayAidsTest, ShowSolutionOnAndOffGivesBackExactlyTheBoardAsItWas) {
    // Cells 2 and 4 both need a 3, so the two 1s placed there are wrong. They also use up both 1s
    // the palette had.
    Place(1, 2);
    Place(2, 1);
    Place(4, 1);
    game.State.Aids.ShowErrorsOn = true;
    RefreshErrorLooks(game.State);
    // This record is occupied but not movable and carries a wrong look. It checks that the backup
    // keeps each field of every cell, not only ordinary pieces.
    game.State.Board.Cells[7] = TPieceSprite{0, 0, 0, 0, 3, LookWrong, 1, 0};  // a moved piece's left-behind record
    const auto before = game.State.Board.Cells;
    const auto palette = game.State.Board.Palette;

    ShowSolution1Click(game, true);
    EXPECT_TRUE(game.State.Aids.SolutionShown);
    EXPECT_TRUE(window.Checked["ShowSolution1"]);
    EXPECT_TRUE(window.Checked["ToolButton8"]);
    // While the solution is shown, every aid that reads or marks the board is turned off, in both
    // the menu and the toolbar.
    for (const char* name : {"ShowProgress1", "ToolButton12", "ShowErrors1", "ToolButton13", "AutoPencil1",
                             "ToolButton14", "ShowDesiredCell1", "ToolButton9", "ShowRandomCell1", "ToolButton10"})
        EXPECT_FALSE(window.Enabled[name]) << name;
    // Every cell shows its solution digit and none can be picked up. Givens keep their look, and
    // all other cells, including the wrong pieces and cell 7, show the player look.
    for (int k = 0; k < 16; ++k) {
        const TPieceSprite& cell = game.State.Board.Cells[k];
        EXPECT_EQ(cell.Value, Solution[k]) << k;
        EXPECT_EQ(cell.Occupied, 1) << k;
        EXPECT_EQ(cell.Movable, 0) << "nothing can be picked up: " << k;
        EXPECT_EQ(cell.Look, k % 5 == 0 ? LookGiven : LookPlayer) << k;
    }
    // If the solution were backed up as the board, turning it off would leave the solution in
    // place.
    ShowSolution1Click(game, true);  // a second "on" must not put the solution aside as the board

    // Value, Look, Movable and Occupied are compared one by one, so the restored wrong looks and
    // cell 7's record must match exactly.
    ShowSolution1Click(game, false);
    EXPECT_FALSE(game.State.Aids.SolutionShown);
    EXPECT_FALSE(window.Checked["ToolButton8"]);
    EXPECT_EQ(window.Texts["ShowSolution1"], "Show Solution");
    EXPECT_EQ(window.Texts["ToolButton8"], "Show Solution");
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(game.State.Board.Cells[k].Value, before[k].Value) << k;
        EXPECT_EQ(game.State.Board.Cells[k].Look, before[k].Look) << k;
        EXPECT_EQ(game.State.Board.Cells[k].Movable, before[k].Movable) << k;
        EXPECT_EQ(game.State.Board.Cells[k].Occupied, before[k].Occupied) << k;
    }
    // The palette counts come back too, so no piece is gained or lost by showing the solution.
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(game.State.Board.Palette[slot].Count, palette[slot].Count);
    for (const char* name : {"ShowProgress1", "ToolButton12", "ShowErrors1", "ToolButton13", "AutoPencil1",
                             "ToolButton14", "ShowDesiredCell1", "ToolButton9", "ShowRandomCell1", "ToolButton10"})
        EXPECT_TRUE(window.Enabled[name]) << name;
}

// ShowDesiredCell1Click leaves the game waiting for a cell, which turns Solve Random Cell off.
// Hiding the solution must restore that waiting state, not switch every aid back on.
TEST_F(PlayAidsTest, HidingTheSolutionWhileACellIsAwaitedKeepsSolveRandomCellOff) {
    ShowDesiredCell1Click(game);
    ShowSolution1Click(game, true);
    ShowSolution1Click(game, false);
    EXPECT_TRUE(window.Enabled["ShowDesiredCell1"]);
    EXPECT_FALSE(window.Enabled["ShowRandomCell1"]);
    EXPECT_FALSE(window.Enabled["ToolButton10"]);
}

TEST_F(PlayAidsTest, SolveDesiredCellWaitsForACellThatIsNotRightYet) {
    // Cell 1 now holds its right 2, so clicking it must not end the wait.
    Place(1, 2);  // right
    ShowDesiredCell1Click(game);
    EXPECT_TRUE(game.State.Aids.SolveCellMode);
    EXPECT_EQ(game.State.Labels.StatusText, "Now click on a cell to be solved.");
    EXPECT_FALSE(window.Enabled["ShowRandomCell1"]);
    EXPECT_FALSE(window.Enabled["ToolButton10"]);

    // Neither a given nor a right piece is solved: the mode stays armed, the prompt stays, and no
    // sound plays.
    for (int k : {0, 1}) {  // a given, a right piece
        SolveDesiredCell(game, k);
        EXPECT_TRUE(game.State.Aids.SolveCellMode) << "cell " << k;
        EXPECT_EQ(game.State.Labels.StatusText, "Now click on a cell to be solved.");
    }
    EXPECT_TRUE(audio.Effects.empty());

    // Cell 6 is empty and its solution is 1. Solving it takes one of the two 1s from the palette,
    // leaving 1.
    SolveDesiredCell(game, 6);
    EXPECT_FALSE(game.State.Aids.SolveCellMode);
    EXPECT_EQ(game.State.Board.Cells[6].Value, 1);
    EXPECT_EQ(game.State.Board.Cells[6].Look, LookPlayer);
    EXPECT_EQ(game.State.Board.Cells[6].Movable, 1) << "a solved cell can be moved like any placed piece";
    EXPECT_EQ(game.State.Board.Palette[0].Count, 1);
    // The prompt gives way to the opening text, and Solve Random Cell turns back on.
    EXPECT_EQ(game.State.Labels.StatusText, "Play Kestrova!");
    EXPECT_TRUE(window.Enabled["ShowRandomCell1"]);
    EXPECT_TRUE(window.Enabled["ToolButton10"]);
    EXPECT_EQ(audio.Effects, std::vector<SoundEffect>{SoundEffect::PieceDrop});
    EXPECT_EQ(window.Log.back(), "repaint");
}

// On a fully solved board no cell is left to solve, so the command does not arm the wait.
TEST_F(PlayAidsTest, SolveDesiredCellOnASolvedBoardIsNotArmed) {
    FillCorrectlyExcept({});
    ShowDesiredCell1Click(game);
    EXPECT_FALSE(game.State.Aids.SolveCellMode);
    EXPECT_NE(game.State.Labels.StatusText, "Now click on a cell to be solved.");
}

// Cell 3 takes one of the palette's two 4s and cell 1 takes the other. Cell 12, whose solution is
// 4, holds a wrong 2.
TEST_F(PlayAidsTest, SolvingACellWhoseDigitIsUsedUpTakesAMisplacedPieceOfIt) {
    Place(3, 4);   // right
    Place(1, 4);   // wrong: 2 belongs here; the palette has no 4 left now
    Place(12, 2);  // wrong, a piece of another digit
    ASSERT_EQ(game.State.Board.Palette[3].Count, 0);

    // Since the palette has no 4, the misplaced 4 on cell 1 moves to cell 12. The right 4 on cell
    // 3 stays where it is.
    SolveCell(game, 12);  // its solution is 4
    EXPECT_EQ(game.State.Board.Cells[12].Value, 4);
    EXPECT_EQ(game.State.Board.Cells[12].Occupied, 1);
    EXPECT_EQ(game.State.Board.Cells[1].Occupied, 0) << "the misplaced 4 left its cell";
    EXPECT_EQ(game.State.Board.Cells[3].Value, 4) << "the right 4 stays";
    EXPECT_EQ(game.State.Board.Cells[3].Occupied, 1);
    EXPECT_EQ(game.State.Board.Palette[3].Count, 0) << "the palette gives no 4";
    // The 2 taken from cell 12 brings the palette's 2s back from 3 to 4.
    EXPECT_EQ(game.State.Board.Palette[1].Count, 4) << "the wrong 2 went back to the palette";
    int pieces = 0;
    // Givens are not counted because they are not movable. The 12 expected is the 16 cells less
    // the four givens. After the solve, cells 3 and 12 hold pieces and the palette holds 2 + 4 + 4
    // + 0, which gives 2 + 10 = 12.
    for (int k = 0; k < 16; ++k) pieces += game.State.Board.Cells[k].Occupied && game.State.Board.Cells[k].Movable;
    int inPalette = 0;
    for (int slot = 0; slot < 4; ++slot) inPalette += game.State.Board.Palette[slot].Count;
    EXPECT_EQ(pieces + inPalette, 12) << "no piece is lost or made";
}

TEST_F(PlayAidsTest, SolvingAWrongPieceReturnsItsDigitToThePalette) {
    // Both palette 1s are now on the board, and the one on cell 2 is wrong because a 3 belongs
    // there.
    Place(6, 1);  // right
    Place(2, 1);  // wrong: 3 belongs here; no 1 is left
    // An empty palette slot shows the given look, so it cannot be taken.
    ASSERT_EQ(game.State.Board.Palette[0].Look, LookGiven);

    // Solving cell 2 puts one of the four 3s there and returns the 1 to its slot. The slot's count
    // goes from 0 to 1, and the slot becomes takeable again.
    SolveCell(game, 2);
    EXPECT_EQ(game.State.Board.Cells[2].Value, 3);
    EXPECT_EQ(game.State.Board.Cells[2].Look, LookPlayer);
    EXPECT_EQ(game.State.Board.Palette[0].Count, 1);
    EXPECT_EQ(game.State.Board.Palette[0].Look, LookPlayer) << "the 1 can be taken again";
    EXPECT_EQ(game.State.Board.Palette[0].Movable, 1);
    EXPECT_EQ(game.State.Board.Palette[2].Count, 3);
    EXPECT_EQ(audio.Effects, std::vector<SoundEffect>{SoundEffect::PieceDrop});
}

TEST_F(PlayAidsTest, SolveRandomCellSolvesOneCellThatIsNotRightAndFollowsAutoPencil) {
    // Left: cell 1 (a 2 belongs there) holds a wrong 3, cell 2 (a 3 belongs there) is empty,
    // and the palette has one 2 and no 3. Either cell may be drawn; over a few seeds both are.
    std::set<int> drawn;
    // Twelve seeds are enough here for both of the two cells to be drawn at least once.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        NewBoard();
        FillCorrectlyExcept({1, 2});
        // Cell 1 takes the only palette 3, the one that cell 2 needs. After this the palette holds
        // one 2 and no 3.
        Place(1, 3);
        // The flag is set directly, without clicking, so the test checks only that a random solve
        // recomputes the candidates when the flag is on.
        game.State.Aids.AutoPencilOn = true;
        CellRandom random(seed);
        ShowRandomCell1Click(game, random);

        const GameState& state = game.State;
        // If cell 1 now holds its 2, cell 1 was drawn. Otherwise cell 2 was drawn. 3 - solved
        // gives the other cell.
        const int solved = state.Board.Cells[1].Occupied && state.Board.Cells[1].Value == 2 ? 1 : 2;
        const int other = 3 - solved;
        drawn.insert(solved);
        EXPECT_EQ(state.Board.Cells[solved].Value, Solution[solved]);
        EXPECT_EQ(state.Board.Cells[solved].Occupied, 1);
        EXPECT_EQ(state.Board.Cells[other].Occupied, 0) << "the 3 moved to its cell, or went back to the palette";
        // If cell 1 was solved, its 3 went back to the palette, leaving counts of 0 and 1. If cell
        // 2 was solved, it took the 3 from cell 1, leaving counts of 1 and 0.
        EXPECT_EQ(state.Board.Palette[1].Count + state.Board.Palette[2].Count, 1);
        std::array<std::uint8_t, 16> candidate{};
        // The cell left unsolved sees every other digit in its row, so its only candidate is its
        // own solution digit.
        candidate[static_cast<std::size_t>(Solution[other] - 1)] = 1;
        EXPECT_EQ(state.Board.PencilMarks[other], candidate) << "the candidates follow the solved cell";
        EXPECT_EQ(state.Labels.StatusText, "Play Kestrova!");
        EXPECT_FALSE(state.Clock.GameOver);
    }
    // This checks that the draw is not fixed to one cell.
    EXPECT_EQ(drawn, (std::set<int>{1, 2}));
}

// Two sources with the same seed give the same sequence. This holds even when one of them had
// another seed before Seed was called. Each draw falls within 0 to n - 1.
TEST(CellRandom, ASeedGivesItsSequenceAgainWithinTheBoard) {
    CellRandom first(99);
    CellRandom second(5);
    second.Seed(99);
    for (int i = 0; i < 50; ++i) {
        const int cell = first.Draw(81);
        EXPECT_EQ(cell, second.Draw(81));
        EXPECT_GE(cell, 0);
        EXPECT_LT(cell, 81);
    }
}

TEST_F(PlayAidsTest, SolvingTheLastEmptyCellWinsTheGame) {
    // Both solving commands are checked, and each must end the game the same way.
    for (const bool random : {false, true}) {
        SCOPED_TRACE(random ? "Solve Random Cell" : "Solve Desired Cell");
        NewBoard();
        // Cell 9 is the only cell left, so the random command has only that cell to solve,
        // whatever the seed.
        FillCorrectlyExcept({9});
        if (random) {
            CellRandom source(3);
            ShowRandomCell1Click(game, source);
        } else {
            ShowDesiredCell1Click(game);
            SolveDesiredCell(game, 9);
        }
        EXPECT_TRUE(game.State.Clock.GameOver);
        EXPECT_EQ(game.State.Labels.StatusText, "Well done!");
        EXPECT_NE(std::find(audio.Effects.begin(), audio.Effects.end(), SoundEffect::GameEndOK), audio.Effects.end());
        // Once the game is over, the aids that need a running game are turned off.
        EXPECT_FALSE(window.Enabled["ShowDesiredCell1"]) << "the commands of a running game are off";
    }
}
