// The board under the mouse, played on the default 9x9 geometry through a fake window:
// hit tests, drags from the palette and between cells, pencil drags, and what stops input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "FakeGameWindow.h"
#include "game/Boardinput.h"
#include "game/Newgame.h"

using namespace game;
using gametest::FakeAudio;
using gametest::FakeGameWindow;

namespace {

constexpr int N = 9;
// Passed as the window's opacity to every mouse handler. The fade test shows that any lower value
// makes the handlers ignore the mouse.
constexpr int Opaque = 255;
// The palette is one column at x 700. Its 52-wide pieces are 60 apart starting at y 20, which
// leaves an 8-pixel gap between slots.
constexpr int PaletteX = 700;
constexpr int PaletteY = 20;
constexpr int PaletteStep = 60;
// A point to the left of the board and of the palette.
constexpr int OffX = 40;
constexpr int OffY = 300;
// Cell 0 is row 0, column 0, so the chessboard rule makes it a given.
constexpr int GivenCell = 0;

// A complete valid solution: row r is the digits shifted by 3r + r / 3. For example, cell 10 (row
// 1, column 1) holds (3 + 0 + 1) % 9 + 1 = 5.
int SolutionAt(int k) {
    const int row = k / N;
    const int column = k % N;
    return (row * 3 + row / 3 + column) % N + 1;
}

// Givens: every other cell like a chessboard, and every 9, so that the palette has no 9 left.
bool IsGiven(int k) { return (k / N + k % N) % 2 == 0 || SolutionAt(k) == 9; }

using Effects = std::vector<SoundEffect>;

// The fixture lays out the default 9x9 geometry by hand: board origin (180, 60) and a 52-pixel
// pitch. Cells[N * N] is the extra piece that follows the mouse during a drag.
class BoardInputTest : public ::testing::Test {
protected:
    BoardInputTest() {
        GameState& state = game.State;
        state.Board.BoardSize = N;  // the default geometry: board at (180, 60), squares and pieces 52 wide
        for (int k = 0; k < N * N; ++k) {
            // Each cell's current position and its home position are both set, so pieces start
            // where they belong.
            state.Board.Cells[k].X = state.Board.Cells[k].HomeX = 180 + (k % N) * 52;
            state.Board.Cells[k].Y = state.Board.Cells[k].HomeY = 60 + (k / N) * 52;
        }
        for (int slot = 0; slot < N; ++slot) {
            state.Board.Palette[slot].X = state.Board.Palette[slot].HomeX = PaletteX;
            state.Board.Palette[slot].Y = state.Board.Palette[slot].HomeY = PaletteY + slot * PaletteStep;
            // Slot s holds digit s + 1, which is why the tests pass digit - 1 as a slot.
            state.Board.Palette[slot].Value = slot + 1;
        }
        // The fixture's constructor starts from the same board NewBoard gives later cases.
        NewBoard();
    }

    // The board as a new game leaves it.
    void NewBoard() {
        GameState& state = game.State;
        std::string answer;
        // Each cell adds two chars to the answer string: its solution digit as a raw value 1 to 9
        // (not a character '1'), then 1 for a given or 0 for an empty cell.
        for (int k = 0; k < N * N; ++k) {
            answer.push_back(static_cast<char>(SolutionAt(k)));
            answer.push_back(IsGiven(k) ? 1 : 0);
        }
        FillBoardFromAnswer(game, answer);
        ClearAllPencilMarks(state);
        state.Screen.GameReady = true;
        state.Clock.GameOver = false;
        state.Labels.StatusText = state.Texts.PlayText;
        // The window log and effects list are emptied, so counts of repaints and sound effects
        // start from zero.
        window.Log.clear();
        audio.Effects.clear();
    }

    GameState& State() { return game.State; }

    // The first empty cell whose solution is `digit`, skipping `skip` of them.
    int EmptyCellOf(int digit, int skip = 0) const {
        for (int k = 0; k < N * N; ++k)
            if (!game.State.Board.Cells[k].Occupied && SolutionAt(k) == digit && skip-- == 0) return k;
        ADD_FAILURE() << "no empty cell for " << digit;
        return 0;
    }

    // The board origin plus 26 (half a piece) gives the centre of cell k's square.
    static int CentreX(int k) { return 180 + (k % N) * 52 + 26; }
    static int CentreY(int k) { return 60 + (k / N) * 52 + 26; }
    // Every slot has the same x because the palette is a single column.
    static int SlotX(int) { return PaletteX + 26; }
    static int SlotY(int slot) { return PaletteY + slot * PaletteStep + 26; }

    // Press returns the handler's WindowRequest, so the screen tests can check for Close.
    WindowRequest Press(MouseButton button, int x, int y) { return FormMouseDown(game, button, x, y, Opaque); }
    void Move(int x, int y) { FormMouseMove(game, x, y, Opaque); }
    void Release(MouseButton button) { FormMouseUp(game, button, Opaque); }

    // Takes a piece of `digit` from the palette with `press`, carries it over cell `to` (or
    // off the board for -1) and lets it go with `release`.
    void DragFromPalette(int digit, int to, MouseButton press = MouseButton::Left,
                         MouseButton release = MouseButton::Left) {
        Press(press, SlotX(digit - 1), SlotY(digit - 1));
        // A target of -1 carries the piece to (40, 300), which is off both the board and the
        // palette.
        Move(to < 0 ? OffX : CentreX(to), to < 0 ? OffY : CentreY(to));
        Release(release);
    }
    // Picks up the piece on cell `from` and lets it go over cell `to` (or off the board for -1).
    void DragCell(int from, int to, MouseButton release = MouseButton::Left) {
        Press(MouseButton::Left, CentreX(from), CentreY(from));
        Move(to < 0 ? OffX : CentreX(to), to < 0 ? OffY : CentreY(to));
        Release(release);
    }

    bool Idle() const {
        const GameState& state = game.State;
        // The input is idle only when no drag index, flag, source cell or palette slot remains and
        // the drag piece itself is empty.
        return state.Drag.DragIndex == -1 && !state.Drag.MovingPlacedPiece && !state.Drag.DraggingFromPalette &&
               state.Drag.DragSourceCell == -1 && state.Drag.DragPaletteSlot == -1 &&
               !state.Board.Cells[N * N].Occupied;
    }
    // The window logs one "repaint" per frame, so counting them counts frames.
    int Repaints() const { return static_cast<int>(std::count(window.Log.begin(), window.Log.end(), "repaint")); }

    FakeGameWindow window;
    FakeAudio audio;
    // Members are built in declaration order, so the window and audio exist before the game takes
    // them.
    Game game{window, audio};
};

}  // namespace

// The drag piece's top-left counts as on the board within 26 pixels of it. That gives x from 154
// to 622 and y from 34 to 502. The point is then rounded to the nearest square. At x 205 the piece
// is 25 pixels past square 0 and stays there; at 206 it is 26 pixels past and goes to square 1.
TEST_F(BoardInputTest, ADroppedPieceLandsOnTheBoardOnlyWithinHalfAPieceOfItsSquares) {
    const struct {
        int X, Y;
        bool OnBoard;
        int Cell;  // when on the board
    } cases[] = {
        {153, 60, false, 0},
        {154, 60, true, 0},
        {622, 60, true, 8},
        {623, 60, false, 0},
        {180, 33, false, 0},
        {180, 34, true, 0},
        {180, 502, true, 72},
        {180, 503, false, 0},
        {154, 34, true, 0},
        {622, 502, true, 80},
        // The centre on the line between two squares belongs to the right or lower one.
        {205, 60, true, 0},
        {206, 60, true, 1},
        {180, 85, true, 0},
        {180, 86, true, 9},
    };
    for (const auto& c : cases) {
        State().Board.Cells[N * N].X = c.X;
        State().Board.Cells[N * N].Y = c.Y;
        EXPECT_EQ(DropIsOnBoard(State()), c.OnBoard) << c.X << ", " << c.Y;
        if (c.OnBoard) {
            EXPECT_EQ(DropCell(State()), c.Cell) << c.X << ", " << c.Y;
        }
    }
}

// Clicks are tested against the squares themselves, and both edges count. 180 + 9 * 52 = 648 is
// still column 8, and 231 is still column 0 while 232 is column 1. A palette slot is hit from its
// x and y through +52 inclusive. y + 55 falls in the gap between slots 0 and 1.
TEST_F(BoardInputTest, AClickIsOnTheBoardWithItsEdgesAndOnAPaletteSlotWithItsEdges) {
    const struct {
        int X, Y;
        bool OnBoard;
        int Cell;
    } clicks[] = {
        {180, 60, true, 0},   {179, 60, false, 0},  {648, 60, true, 8},  {649, 60, false, 0},  {180, 528, true, 72},
        {180, 529, false, 0}, {648, 528, true, 80}, {231, 111, true, 0}, {232, 112, true, 10},
    };
    for (const auto& c : clicks) {
        EXPECT_EQ(IsOnBoard(State(), c.X, c.Y), c.OnBoard) << c.X << ", " << c.Y;
        if (c.OnBoard) {
            EXPECT_EQ(CellAt(State(), c.X, c.Y), c.Cell) << c.X << ", " << c.Y;
        }
    }
    EXPECT_EQ(PaletteSlotAt(State(), PaletteX, PaletteY), 0);
    EXPECT_EQ(PaletteSlotAt(State(), PaletteX + 52, PaletteY + 52), 0);
    EXPECT_EQ(PaletteSlotAt(State(), PaletteX + 53, PaletteY), -1);
    EXPECT_EQ(PaletteSlotAt(State(), PaletteX, PaletteY + PaletteStep + 52), 1);
    EXPECT_EQ(PaletteSlotAt(State(), PaletteX, PaletteY + 55), -1) << "between two slots";
    // Slot N is the tenth slot, past the nine digits the board uses. It is moved under the point
    // to show it is never searched.
    State().Board.Palette[N].X = 10;  // slots beyond the board's digits are never hit
    State().Board.Palette[N].Y = 10;
    EXPECT_EQ(PaletteSlotAt(State(), 20, 20), -1);
}

// The pencil mark for digit 5 lives at index 4, one below the digit. The message and the status
// text are set first so that the drop can be seen resetting them.
TEST_F(BoardInputTest, APalettePieceFollowsTheMouseOneFramePerMoveAndIsPlacedOnAnEmptyCell) {
    const int t = EmptyCellOf(3);
    SetPencilMark(State(), t, 5);
    State().Labels.MessageShown = true;
    State().Labels.StatusText = "You are doing well, 40 more to go!";
    const int count = State().Board.Palette[2].Count;

    // The pickup copies the slot's digit into the drag piece at the slot's position, draws one
    // frame and plays the pickup sound.
    Press(MouseButton::Left, SlotX(2), SlotY(2));
    EXPECT_TRUE(State().Drag.DraggingFromPalette);
    EXPECT_EQ(State().Drag.DragIndex, N * N);
    EXPECT_EQ(State().Drag.DragPaletteSlot, 2);
    const TPieceSprite& piece = State().Board.Cells[N * N];
    EXPECT_EQ(piece.Value, 3);
    EXPECT_EQ(piece.Look, LookPlayer);
    EXPECT_TRUE(piece.Occupied);
    EXPECT_EQ(piece.X, PaletteX);
    EXPECT_EQ(Repaints(), 1);
    EXPECT_EQ(audio.Effects, Effects{SoundEffect::PiecePickup});

    for (int step = 1; step <= 5; ++step) {
        Move(CentreX(t) + 10 * step, CentreY(t) - step);
        EXPECT_EQ(Repaints(), 1 + step) << "one frame per move";
        // The piece's top-left stays half a piece (26) up and left of the mouse.
        EXPECT_EQ(piece.X, CentreX(t) + 10 * step - 26);
        EXPECT_EQ(piece.Y, CentreY(t) - step - 26);
    }
    Move(CentreX(t), CentreY(t));
    Release(MouseButton::Left);

    const TPieceSprite& cell = State().Board.Cells[t];
    EXPECT_TRUE(cell.Occupied);
    EXPECT_EQ(cell.Value, 3);
    EXPECT_EQ(cell.Look, LookPlayer);
    EXPECT_TRUE(cell.Movable);
    EXPECT_EQ(State().Board.Palette[2].Count, count - 1);
    EXPECT_EQ(State().Board.PencilMarks[t][4], 0) << "the cell's marks go";
    // A placement restores the play text and hides the message.
    EXPECT_EQ(State().Labels.StatusText, "Play Kestrova!");
    EXPECT_FALSE(State().Labels.MessageShown);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(audio.Effects, (Effects{SoundEffect::PiecePickup, SoundEffect::PieceDrop}));
    EXPECT_EQ(window.Log.back(), "repaint");
}

// The piece's top-left is held between 0 and 748 across and between 0 and 548 down. 748 and 548
// put a 52-wide piece's right and bottom edges at 800 and 600. A mouse at (26, 26) gives exactly
// (0, 0).
TEST_F(BoardInputTest, TheDragPieceNeverLeavesTheScene) {
    Press(MouseButton::Left, SlotX(0), SlotY(0));
    const TPieceSprite& piece = State().Board.Cells[N * N];
    const struct {
        int X, Y, PieceX, PieceY;
    } moves[] = {{0, 0, 0, 0}, {-50, 700, 0, 548}, {800, 600, 748, 548}, {26, 26, 0, 0}, {775, 10, 748, 0}};
    for (const auto& m : moves) {
        Move(m.X, m.Y);
        EXPECT_EQ(piece.X, m.PieceX) << m.X;
        EXPECT_EQ(piece.Y, m.PieceY) << m.Y;
    }

    // With a piece wider than the scene the upper limits would be negative. The top-left limit of
    // (0, 0) wins.
    State().Theme.PieceWidth = 2000;  // a theme's piece larger than the scene stays at its corner
    Move(400, 300);
    EXPECT_EQ(piece.X, 0);
    EXPECT_EQ(piece.Y, 0);
}

struct PaletteDropCase {
    const char* Name;
    int Digit;
    MouseButton PressButton;
    MouseButton ReleaseButton;
    // The target is an empty cell (the first empty cell whose solution is 4), the given cell 0, or
    // the off-board point.
    enum Target { EmptyCell, OccupiedCell, OffBoard } Where;
    bool Placed;
    bool Marked;
    Effects Expected;
};

// Only a left press released with the left button places a piece and takes one off the palette
// count. Other releases over an empty cell make a silent pencil mark, even for the used-up digit
// 9. A drop off the board plays the out-of-board error sound. A right-pressed 9 released with the
// left button cannot be placed and goes back.
TEST_F(BoardInputTest, EveryPaletteDropHasItsOutcomeAndEffect) {
    using T = PaletteDropCase;
    const MouseButton L = MouseButton::Left, R = MouseButton::Right, O = MouseButton::Other;
    const SoundEffect Up = SoundEffect::PiecePickup, Drop = SoundEffect::PieceDrop, Out = SoundEffect::PieceOutErr;
    const PaletteDropCase cases[] = {
        {"a piece on an empty cell is placed", 4, L, L, T::EmptyCell, true, false, {Up, Drop}},
        {"a piece on an occupied cell goes back", 4, L, L, T::OccupiedCell, false, false, {Up, Out}},
        {"a piece off the board goes back", 4, L, L, T::OffBoard, false, false, {Up, Out}},
        {"a pencil drag on an empty cell makes a mark silently", 4, R, R, T::EmptyCell, false, true, {Up}},
        {"a pencil drag on an occupied cell makes no mark", 4, R, R, T::OccupiedCell, false, false, {Up}},
        {"a pencil drag off the board", 4, R, R, T::OffBoard, false, false, {Up, Out}},
        {"a pencil drag of a digit with no pieces left still marks", 9, R, R, T::EmptyCell, false, true, {Up}},
        {"a piece let go with another button makes a mark", 4, L, O, T::EmptyCell, false, true, {Up}},
        {"a pencil drag of a used-up digit let go with the left button places nothing",
         9,
         R,
         L,
         T::EmptyCell,
         false,
         false,
         {Up, Out}},
    };
    for (const PaletteDropCase& c : cases) {
        SCOPED_TRACE(c.Name);
        NewBoard();
        const int slot = c.Digit - 1;
        const int count = State().Board.Palette[slot].Count;
        const int target = c.Where == T::EmptyCell ? EmptyCellOf(4) : c.Where == T::OccupiedCell ? GivenCell : -1;
        // A default-built sprite stands in as the before state for the off-board target, which has
        // no cell.
        const TPieceSprite before = target >= 0 ? State().Board.Cells[target] : TPieceSprite{};

        DragFromPalette(c.Digit, target, c.PressButton, c.ReleaseButton);

        EXPECT_TRUE(Idle());
        EXPECT_EQ(audio.Effects, c.Expected);
        EXPECT_EQ(State().Board.Palette[slot].Count, count - (c.Placed ? 1 : 0));
        if (target >= 0) {
            const TPieceSprite& cell = State().Board.Cells[target];
            // Occupied is cast to bool before it is compared with the bool expectation.
            EXPECT_EQ(static_cast<bool>(cell.Occupied), before.Occupied || c.Placed);
            EXPECT_EQ(cell.Value, c.Placed ? c.Digit : before.Value);
            EXPECT_EQ(State().Board.PencilMarks[target][slot], c.Marked ? 1 : 0);
        }
    }
}

TEST_F(BoardInputTest, AMovedPieceIsPlacedAnywhereEmptyAndGoesBackWhereItCannotLand) {
    const SoundEffect Up = SoundEffect::PiecePickup, Drop = SoundEffect::PieceDrop;
    const int source = EmptyCellOf(2);
    const int other = EmptyCellOf(5);
    // A 2 is placed on its own cell first. The palette count is read after that, so a move must
    // not change it until the piece goes off the board.
    DragFromPalette(2, source);
    const int count = State().Board.Palette[1].Count;
    audio.Effects.clear();

    // Picked up: the source shows empty (with its marks) while the piece is carried.
    SetPencilMark(State(), source, 7);
    // While carried, the piece leaves its source cell shown empty and starts at the source's
    // position.
    Press(MouseButton::Left, CentreX(source), CentreY(source));
    EXPECT_TRUE(State().Drag.MovingPlacedPiece);
    EXPECT_EQ(State().Drag.DragSourceCell, source);
    EXPECT_FALSE(State().Board.Cells[source].Occupied);
    EXPECT_EQ(State().Board.Cells[N * N].X, State().Board.Cells[source].X);
    EXPECT_EQ(State().Board.Cells[N * N].Value, 2);
    Move(CentreX(source) + 3, CentreY(source) + 3);
    // A release over its own source cell places the piece again, with the drop sound, and clears
    // the mark made while it was lifted.
    Release(MouseButton::Left);
    EXPECT_TRUE(State().Board.Cells[source].Occupied) << "its own source cell takes it back";
    EXPECT_EQ(State().Board.PencilMarks[source][6], 0);
    EXPECT_EQ(audio.Effects, (Effects{Up, Drop}));

    const struct {
        const char* Name;
        int To;
        MouseButton ReleaseButton;
        int Lands;  // the cell that holds the piece afterwards, -1 for the palette
        SoundEffect Effect;
    } moves[] = {
        {"onto an occupied cell it goes back", GivenCell, MouseButton::Left, source, SoundEffect::PieceInErr},
        {"let go with the right button it goes back", other, MouseButton::Right, source, SoundEffect::PieceInErr},
        {"let go with another button it goes back", other, MouseButton::Other, source, SoundEffect::PieceInErr},
        {"onto an empty cell it moves", other, MouseButton::Left, other, SoundEffect::PieceDrop},
        {"back again", source, MouseButton::Left, source, SoundEffect::PieceDrop},
        {"off the board it returns to the palette", -1, MouseButton::Left, -1, SoundEffect::PieceOutErr},
    };
    // Each move starts from the cell where the previous one left the piece. The last move returns
    // it to the palette.
    int from = source;
    for (const auto& m : moves) {
        SCOPED_TRACE(m.Name);
        audio.Effects.clear();
        // The error text is set before each move. Only a return to the palette is expected to
        // replace it with the play text.
        State().Labels.StatusText = "Sorry, but you still have 2 errors!";
        DragCell(from, m.To, m.ReleaseButton);
        EXPECT_TRUE(Idle());
        EXPECT_EQ(audio.Effects, (Effects{Up, m.Effect}));
        for (const int k : {source, other}) {
            EXPECT_EQ(State().Board.Cells[k].Occupied, k == m.Lands) << "cell " << k;
            if (k == m.Lands) {
                EXPECT_EQ(State().Board.Cells[k].Value, 2);
            }
        }
        EXPECT_EQ(State().Board.Palette[1].Count, count + (m.Lands < 0 ? 1 : 0));
        if (m.Lands < 0) {
            EXPECT_EQ(State().Labels.StatusText, "Play Kestrova!");
        }
        from = m.Lands;
    }
    // After every kind of drop a new left press on digit 2's slot still starts a palette drag.
    EXPECT_TRUE(Press(MouseButton::Left, SlotX(1), SlotY(1)) == WindowRequest::None && State().Drag.DraggingFromPalette)
        << "input goes on after every kind of drop";
}

// With errors shown, a moved piece is drawn as wrong on a cell whose solution is 5 and as the
// player's again when it goes back.
TEST_F(BoardInputTest, AMovedPieceShowsAsWrongWhereItDoesNotBelongWhileErrorsAreShown) {
    State().Aids.ShowErrorsOn = true;
    const int right = EmptyCellOf(2);
    const int wrong = EmptyCellOf(5);
    DragFromPalette(2, right);
    EXPECT_EQ(State().Board.Cells[right].Look, LookPlayer);
    DragCell(right, wrong);
    EXPECT_EQ(State().Board.Cells[wrong].Look, LookWrong);
    DragCell(wrong, right);
    EXPECT_EQ(State().Board.Cells[right].Look, LookPlayer);
}

// A right click on an empty cell clears all of its marks. A right click on a placed piece and a
// left click on a given neither pick anything up nor play a sound.
TEST_F(BoardInputTest, RightClicksClearAnEmptyCellsMarksAndNothingElse) {
    const int empty = EmptyCellOf(1);
    const int placed = EmptyCellOf(2);
    DragFromPalette(2, placed);
    audio.Effects.clear();
    SetPencilMark(State(), empty, 3);
    SetPencilMark(State(), empty, 4);

    Press(MouseButton::Right, CentreX(empty), CentreY(empty));
    Release(MouseButton::Right);
    EXPECT_EQ(State().Board.PencilMarks[empty][2] + State().Board.PencilMarks[empty][3], 0);

    Press(MouseButton::Right, CentreX(placed), CentreY(placed));
    Release(MouseButton::Right);
    Press(MouseButton::Left, CentreX(GivenCell), CentreY(GivenCell));
    Release(MouseButton::Left);
    EXPECT_TRUE(Idle()) << "a right click on a piece and a left click on a given pick nothing up";
    EXPECT_TRUE(State().Board.Cells[placed].Occupied);
    EXPECT_TRUE(audio.Effects.empty());
}

TEST_F(BoardInputTest, ABoardWhoseThemeGivesItsCellsNoPitchPutsEveryPointInTheFirstSquare) {
    // A square width of 0 means every point maps to cell 0. The drop there lands on the given cell
    // and goes back.
    State().Theme.SquareWidth = 0;
    const int value = State().Board.Cells[GivenCell].Value;
    Press(MouseButton::Right, 180, 60);
    Release(MouseButton::Right);
    Press(MouseButton::Left, SlotX(0), SlotY(0));
    Move(180, 60);
    Release(MouseButton::Left);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(State().Board.Cells[GivenCell].Value, value) << "the drop lands on the given first cell and goes back";
}

TEST_F(BoardInputTest, ADigitWithNoPiecesLeftCannotBeTakenWithTheLeftButton) {
    // Every 9 is a given, so digit 9's slot starts empty.
    ASSERT_EQ(State().Board.Palette[8].Count, 0);
    Press(MouseButton::Left, SlotX(8), SlotY(8));
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(audio.Effects.empty());
    EXPECT_EQ(Repaints(), 0);
}

// With auto pencil on, a right press on the palette starts no drag, a right press on a cell clears
// nothing, and a drag released with the right button marks nothing. The engine's marks change only
// when a piece is placed.
TEST_F(BoardInputTest, WithAutoPencilOnThePlayerMakesAndClearsNoMarks) {
    State().Aids.AutoPencilOn = true;
    RecomputeAutoPencil(State());
    const int t = EmptyCellOf(4);
    const auto marks = State().Board.PencilMarks;
    ASSERT_EQ(marks[t][3], 1) << "the engine pencils the cell's own digit";

    Press(MouseButton::Right, SlotX(0), SlotY(0));
    EXPECT_TRUE(Idle()) << "no pencil drag";
    Press(MouseButton::Right, CentreX(t), CentreY(t));
    DragFromPalette(1, t, MouseButton::Left, MouseButton::Right);
    EXPECT_EQ(State().Board.PencilMarks, marks);

    DragFromPalette(4, t);
    EXPECT_TRUE(State().Board.Cells[t].Occupied);
    EXPECT_NE(State().Board.PencilMarks, marks) << "the candidates follow the placement";
}

TEST_F(BoardInputTest, NothingCanBeTakenMovedOrPencilledWhilePausedOrAfterTheGameIsOver) {
    const int placed = EmptyCellOf(2);
    DragFromPalette(2, placed);
    const int empty = EmptyCellOf(1);
    SetPencilMark(State(), empty, 1);
    // The run is made once paused and once with the game over. Each of the six press, move and
    // release sequences must return None and change nothing, with no sound and no frame.
    for (const bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused" : "game over");
        State().Clock.Paused = paused;
        State().Clock.GameOver = !paused;
        window.Log.clear();
        audio.Effects.clear();
        for (const MouseButton button : {MouseButton::Left, MouseButton::Right}) {
            for (const auto& [x, y] : {std::pair{SlotX(0), SlotY(0)}, std::pair{CentreX(placed), CentreY(placed)},
                                       std::pair{CentreX(empty), CentreY(empty)}}) {
                EXPECT_EQ(Press(button, x, y), WindowRequest::None);
                Move(CentreX(empty), CentreY(empty));
                Release(button);
                EXPECT_TRUE(Idle());
            }
        }
        EXPECT_TRUE(State().Board.Cells[placed].Occupied);
        EXPECT_EQ(State().Board.PencilMarks[empty][0], 1);
        EXPECT_TRUE(audio.Effects.empty());
        EXPECT_EQ(Repaints(), 0);
    }
}

// Any opacity below 255 is ignored. A press at 254 starts nothing, a move at 120 leaves the piece
// still, and a release at 0 leaves the drag open until a full-opacity release places the piece. On
// the end screen a click only closes at full opacity.
TEST_F(BoardInputTest, DuringAFadeTheMouseIsIgnored) {
    const int t = EmptyCellOf(1);
    EXPECT_EQ(FormMouseDown(game, MouseButton::Left, SlotX(0), SlotY(0), 254), WindowRequest::None);
    EXPECT_TRUE(Idle());

    Press(MouseButton::Left, SlotX(0), SlotY(0));
    const int x = State().Board.Cells[N * N].X;
    FormMouseMove(game, CentreX(t), CentreY(t), 120);
    EXPECT_EQ(State().Board.Cells[N * N].X, x);
    FormMouseUp(game, MouseButton::Left, 0);
    EXPECT_TRUE(State().Drag.DraggingFromPalette) << "the drag waits for a release after the fade";
    Move(CentreX(t), CentreY(t));
    Release(MouseButton::Left);
    EXPECT_TRUE(State().Board.Cells[t].Occupied);

    State().Screen.ScreenMode = TScreenMode::End;
    EXPECT_EQ(FormMouseDown(game, MouseButton::Left, 400, 300, 200), WindowRequest::None);
    EXPECT_EQ(Press(MouseButton::Left, 400, 300), WindowRequest::Close);
}

TEST_F(BoardInputTest, OnlyTheBoardScreenTakesPiecesAndTheEndScreenClosesOnAClick) {
    // On the title and end screens a palette press starts no drag. Only the end screen answers
    // with Close.
    for (const TScreenMode mode : {TScreenMode::Title, TScreenMode::End}) {
        State().Screen.ScreenMode = mode;
        const WindowRequest request = Press(MouseButton::Right, SlotX(0), SlotY(0));
        EXPECT_EQ(request, mode == TScreenMode::End ? WindowRequest::Close : WindowRequest::None);
        EXPECT_TRUE(Idle());
    }
    EXPECT_TRUE(audio.Effects.empty());
}

TEST_F(BoardInputTest, EscapeLeadsToTheEndScreenAndClosesFromThere) {
    // Key 27 is Escape. It asks for the end screen from the board and title screens and closes
    // from the end screen. Other keys give None.
    EXPECT_EQ(FormKeyPress(State(), 27), WindowRequest::ShowEndScreen);
    State().Screen.ScreenMode = TScreenMode::Title;
    EXPECT_EQ(FormKeyPress(State(), 27), WindowRequest::ShowEndScreen);
    EXPECT_EQ(FormKeyPress(State(), '5'), WindowRequest::None) << "no digits from the keyboard";
    State().Screen.ScreenMode = TScreenMode::End;
    EXPECT_EQ(FormKeyPress(State(), 27), WindowRequest::Close);
    EXPECT_EQ(FormKeyPress(State(), 'q'), WindowRequest::None);
}

TEST_F(BoardInputTest, SolveDesiredCellTakesTheNextLeftClickOnACellThatIsNotRightYet) {
    // wrong is the first empty cell whose solution is 6, and it receives a 1. right gets its own
    // 2. empty stays empty.
    const int wrong = EmptyCellOf(6);
    DragFromPalette(1, wrong);
    const int right = EmptyCellOf(2);
    DragFromPalette(2, right);
    const int empty = EmptyCellOf(3);
    State().Aids.SolveCellMode = true;
    audio.Effects.clear();

    // Neither a given, nor a piece that is right, nor a right click, nor the palette counts.
    Press(MouseButton::Left, CentreX(GivenCell), CentreY(GivenCell));
    Press(MouseButton::Left, CentreX(right), CentreY(right));
    Press(MouseButton::Right, CentreX(empty), CentreY(empty));
    Press(MouseButton::Left, SlotX(2), SlotY(2));
    EXPECT_TRUE(State().Aids.SolveCellMode);
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(State().Board.Cells[empty].Occupied);

    // The click on the wrong cell replaces its piece with its solution digit and turns the mode
    // off, with nothing picked up. The following release leaves the 6 in place.
    Press(MouseButton::Left, CentreX(wrong), CentreY(wrong));
    EXPECT_FALSE(State().Aids.SolveCellMode);
    EXPECT_EQ(State().Board.Cells[wrong].Value, 6);
    EXPECT_TRUE(Idle()) << "the solving click picks nothing up";
    Release(MouseButton::Left);
    EXPECT_EQ(State().Board.Cells[wrong].Value, 6);
}

// A cancelled move sends the piece to the palette, which empties its cell and adds one to the
// count. A cancelled palette drag leaves the count as it was. Each plays the out-of-board error
// sound.
TEST_F(BoardInputTest, CancelDragReturnsAMovedPieceToThePaletteAndGivesUpAPaletteDrag) {
    const int t = EmptyCellOf(7);
    DragFromPalette(7, t);
    const int count = State().Board.Palette[6].Count;
    audio.Effects.clear();

    Press(MouseButton::Left, CentreX(t), CentreY(t));
    Move(300, 300);
    CancelDrag(game);
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(State().Board.Cells[t].Occupied);
    EXPECT_EQ(State().Board.Palette[6].Count, count + 1);

    Press(MouseButton::Left, SlotX(6), SlotY(6));
    CancelDrag(game);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(State().Board.Palette[6].Count, count + 1);
    EXPECT_EQ(audio.Effects, (Effects{SoundEffect::PiecePickup, SoundEffect::PieceOutErr, SoundEffect::PiecePickup,
                                      SoundEffect::PieceOutErr}));

    audio.Effects.clear();
    // With no drag open, cancelling and releasing play nothing.
    CancelDrag(game);
    Release(MouseButton::Left);
    EXPECT_TRUE(audio.Effects.empty()) << "nothing to cancel, nothing left to drop";
}

TEST_F(BoardInputTest, TheLastPieceFromThePaletteEndsTheGame) {
    // Everything but one cell right, and one wrong piece: the full board is not yet won.
    const int last = EmptyCellOf(1);
    const int swapped = EmptyCellOf(2);
    for (int k = 0; k < N * N; ++k)
        if (!State().Board.Cells[k].Occupied && k != last && k != swapped) DragFromPalette(SolutionAt(k), k);
    ASSERT_FALSE(State().Clock.GameOver) << "placing pieces on a board with empty cells goes on";
    // The 1 and the 2 are swapped, which fills the board with two errors. The error end sound
    // plays but the game goes on.
    DragFromPalette(1, swapped);
    DragFromPalette(2, last);
    EXPECT_FALSE(State().Clock.GameOver);
    EXPECT_EQ(State().Labels.StatusText, "Sorry, but you still have 2 errors!");
    EXPECT_EQ(audio.Effects.back(), SoundEffect::GameEndError);

    // The 1 goes back to the palette and the 2 moves onto its right cell. The final palette 1
    // completes a correct board, which ends the game with the success sound and "Well done!".
    DragCell(swapped, -1);
    DragCell(last, swapped);
    EXPECT_FALSE(State().Clock.GameOver) << "moving pieces never ends the game";
    DragFromPalette(1, last);
    EXPECT_TRUE(State().Clock.GameOver);
    EXPECT_EQ(State().Labels.StatusText, "Well done!");
    EXPECT_EQ(audio.Effects.back(), SoundEffect::GameEndOK);
    Press(MouseButton::Left, CentreX(last), CentreY(last));
    EXPECT_TRUE(Idle()) << "a won board takes no more input";
}
