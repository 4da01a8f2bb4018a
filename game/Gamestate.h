// The state of the one game on the main window: board cells, palette, solution, givens,
// pencil marks, the flags that steer input, drawing and the clock, and the label texts.
// Plain data touched only on the user-interface thread (ElapsedSeconds excepted), with the
// small routines over it that every rule of play uses.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "Texts.h"

namespace game {

inline constexpr int MaxBoardSize = 16;
inline constexpr int MaxCells = MaxBoardSize * MaxBoardSize;  // 256
inline constexpr int CellRecords = MaxCells + 1;              // the cells and the drag piece
inline constexpr int SceneWidth = 800;
inline constexpr int SceneHeight = 600;

// Image variants of a piece: the column of its picture in the pieces sheet.
inline constexpr std::int32_t LookGiven = 0;   // a given; also a palette digit with no pieces left
inline constexpr std::int32_t LookWrong = 1;   // a wrong piece while errors are shown
inline constexpr std::int32_t LookPlayer = 2;  // the player's piece; also an available palette digit

// One drawable piece position. The sprite that draws it belongs to the renderer, which
// keeps one per record, index for index.
struct TPieceSprite {
    std::int32_t X = 0;  // draw position, top-left in scene pixels (the toolbar offset is added when drawn)
    std::int32_t Y = 0;
    std::int32_t HomeX = 0;  // where the piece returns when a drag is cancelled
    std::int32_t HomeY = 0;
    std::int32_t Value = 1;     // digit shown, 1..16
    std::int32_t Look = 0;      // LookGiven, LookWrong or LookPlayer (only the low two bits select the image)
    std::uint8_t Movable = 0;   // cell: placed by the player; palette: a piece can be taken
    std::uint8_t Occupied = 0;  // holds a piece and is drawn
};

// A palette slot: slot j holds digit j + 1 and counts its pieces not yet on the board.
struct TPaletteSlot : TPieceSprite {
    std::int32_t Count = 0;
};

// One board cell as it was before the solution was shown.
struct TBackupCell {
    std::int32_t Value = 0;
    std::int32_t Look = 0;
    std::uint8_t Movable = 0;
    std::uint8_t Occupied = 0;
};

// Inclusive rectangle of one digit's mark inside the pencil picture, relative to a cell's piece position.
struct TPencilRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};

// What the window shows.
enum class TScreenMode { Board, Title, End };

// The timer mode of a game: shown, invisible or counting down, and what a countdown does at zero.
struct TimerSettings {
    bool ShowTimer = true;
    bool Countdown = false;
    bool EndGameOnTimeout = false;
    std::int32_t TimeoutSeconds = 0;  // countdown length; 0 when not counting down

    bool operator==(const TimerSettings&) const = default;
};

// A puzzle to build: what New Puzzle chose, what Restart repeats, what a saved game names.
struct PuzzleRequest {
    std::int32_t Size = 9;
    std::int32_t Level = 1;
    std::int32_t PuzzleNumber = 1;
    std::string ThemeFile;          // theme to load; empty keeps the theme in use
    std::string PatternText;        // pattern of the givens; empty for a standard puzzle
    std::int32_t ThemeChoice = -1;  // list positions New Puzzle restores once this game is built
    std::int32_t PatternChoice = -1;
};

using PencilGrid = std::array<std::array<std::uint8_t, MaxBoardSize>, MaxCells>;

// The texts the game writes into its labels and commands, from the text catalogue: the
// built-in English, or those of a language file.
struct GameTexts {
    explicit GameTexts(const SlotTexts& texts = SlotTexts());

    std::string PlayText;
    std::string GeneratingText;
    std::string RestartingText;
    std::string LoadingGameText;
    std::string GameLoadedText;
    std::string LoadFailedText;
    std::string GameSavedText;
    std::string SaveFailedText;
    std::string TimeWord;
    std::string WellDoneText;
    std::string TimedOutText;
    std::string RemainingErrorsText;  // " <wrong pieces> errors!"
    std::string ErrorsWord;
    std::string LevelWord;
    std::array<std::string, 5> LevelNames;  // levels 1..5
    std::string ShowSolutionText;
    std::string PuzzleNumberWord;
    std::string GenerationFailedText;
    std::string SolveCellPromptText;
    std::string DoingWellText;  // ", <empty cells> more to go!"
    std::string MoreToGoText;
    std::string YouHaveText;  // " <wrong pieces> error(s)."
    std::string ErrorCountText;
};

// The state is grouped by owner: each part is written by the routines named with it, and the
// renderer reads the whole state const.

// The board and its pieces (new game, board input, aids, saved games).
struct BoardPart {
    std::int32_t BoardSize = 9;
    // Records 0..N*N-1 are the board cells (k = column + row * N); record N*N is the drag piece.
    std::array<TPieceSprite, CellRecords> Cells{};
    std::array<TPaletteSlot, MaxBoardSize> Palette{};
    std::array<std::uint8_t, MaxCells> SolutionValues{};
    std::array<std::uint8_t, MaxCells> GivenFlags{};
    PencilGrid PencilMarks{};       // [k][d - 1] set when digit d is pencilled in cell k
    PencilGrid SavedPencilMarks{};  // the player's own marks while Auto Pencil is on
};

// Which puzzle is played and which comes next (new game, New Puzzle, Restart, saved games).
struct PuzzlePart {
    std::int32_t Level = 1;
    std::int32_t PuzzleNumber = 0;
    std::int32_t SelectedSize = 9;  // size of the next new or restarted game
    std::int32_t ThemeChoice = -1;  // list positions the New Puzzle dialog restores
    std::int32_t PatternChoice = -1;
    std::string CurrentPatternText;   // empty for a standard puzzle
    std::string CurrentPuzzleAnswer;  // the engine answer the board was filled from
    // The request the game in play was built from (Restart builds it again), the one a New
    // Puzzle or Restart has scheduled, and a timer mode chosen in New Puzzle that takes effect
    // only with the next game actually built.
    PuzzleRequest CurrentRequest;
    PuzzleRequest NextRequest;
    std::optional<TimerSettings> PendingTimer;
};

// What the window shows (start-up, new game, end screen).
struct ScreenPart {
    TScreenMode ScreenMode = TScreenMode::Board;
    bool GameReady = false;  // the scene is drawn; cleared while a new board is being built
};

// The play aids (Show Solution, Solve Desired Cell, Show Errors, Auto Pencil).
struct AidsPart {
    bool SolutionShown = false;
    bool SolveCellMode = false;
    bool ShowErrorsOn = false;
    bool AutoPencilOn = false;
    std::array<TBackupCell, MaxCells> SolutionBackup{};
};

// A piece or pencil drag in progress (board input).
struct DragPart {
    std::int32_t DragIndex = -1;
    std::int32_t DragSourceCell = -1;
    std::int32_t DragPaletteSlot = -1;
    bool MovingPlacedPiece = false;
    bool DraggingFromPalette = false;
};

// The theme in use and its geometry, in scene pixels (theme loading).
struct ThemePart {
    std::string CurrentThemeFile;
    std::string PreviousThemeFile;
    std::int32_t BoardPosX = 180;
    std::int32_t BoardPosY = 60;
    std::int32_t SquareWidth = 52;
    std::int32_t PieceWidth = 52;
    std::int32_t PieceHeight = 52;
    std::int32_t GridX = 0;
    std::int32_t GridY = 0;
    std::int32_t GridW = 0;
    std::int32_t GridH = 0;
    std::array<TPencilRect, MaxBoardSize> PencilRects{};
};

// The game clock, pause and the end of a game. ElapsedSeconds is written by the clock thread,
// everything else on the user-interface thread.
struct ClockPart {
    std::atomic<std::int32_t> ElapsedSeconds{0};
    std::uint32_t StartTick = 0;
    std::uint32_t PauseTick = 0;
    std::uint32_t PausedMs = 0;
    std::int32_t LoadedSeconds = 0;
    TimerSettings Timer;
    bool Paused = false;
    bool GameOver = false;
    bool TimedOut = false;
    bool TimeoutSignalled = false;
};

// Music files (full paths) as selected by themes and screens; the audio output plays them.
struct MediaPart {
    std::string CurrentMusicFile;
    std::string PreviousMusicFile;
    std::string EndMusicFile;
};

// The texts of the four labels, UTF-8.
struct LabelsPart {
    std::string StatusText;
    std::string TimerText;
    std::string TitleText;
    std::string IndicatorText;
    bool MessageShown = false;  // the status shows a transient message
};

struct GameState {
    BoardPart Board;
    PuzzlePart Puzzle;
    ScreenPart Screen;
    AidsPart Aids;
    DragPart Drag;
    ThemePart Theme;
    ClockPart Clock;
    MediaPart Media;
    LabelsPart Labels;
    GameTexts Texts;
};

// Zeroes the pencil marks of all 256 cells.
void ClearAllPencilMarks(GameState& state);
// Zeroes the 16 marks of cell k when k < N * N.
void ClearCellPencilMarks(GameState& state, int k);
// Pencils digit d into cell k when k < N * N and 1 <= d <= N.
void SetPencilMark(GameState& state, int k, int d);

// A piece of slot's digit goes back to the palette (0 <= slot < N): its count grows and
// the digit becomes available; the status shows the opening text in any case.
void ReturnPieceToPalette(GameState& state, int slot);
// A piece of slot's digit leaves the palette (0 <= slot < N); at a count of 0 the digit
// shows as exhausted and can no longer be taken.
void TakePieceFromPalette(GameState& state, int slot);
// A player's piece of `digit` on cell k, taken from the palette: what a drop from the palette
// leaves. The caller checks that the cell is empty and the palette has the piece.
void PutPlayerPiece(GameState& state, int k, int digit);

// Puts every board cell back as it was before the solution was shown.
void RestoreBoard(GameState& state);

}  // namespace game
