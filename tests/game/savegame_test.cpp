// Saved games: the file format as a table of keys, the texts of the board, and save and load
// played through a fake window on real puzzles, with the faults a file or a disk can bring.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "FakeGameWindow.h"
#include "engine/Sudokudll.h"
#include "game/Gameclock.h"
#include "game/Newgame.h"
#include "game/Playaids.h"
#include "game/Savegame.h"

using namespace game;
using gametest::FakeAudio;
using gametest::FakeGameWindow;

namespace {

// For example, ThemeOf(4) gives "Themes/4x4.ini".
std::string ThemeOf(int size) { return "Themes/" + std::to_string(size) + "x" + std::to_string(size) + ".ini"; }

// The theme list of the tests: one theme per size.
bool KnownTheme(const std::string& themeFile, int size) { return themeFile == ThemeOf(size); }

// Reading a missing file gives an empty string, because the failed stream yields no characters.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The temporary stream truncates the file and closes it at the end of the statement.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// This rename step always reports failure. WriteSavedGameFile is given it so the save stops just
// before the old file would be replaced.
bool FailingRename(const std::string&, const std::string&) { return false; }

// ---------------------------------------------------------------------------------------------
// The format: every key read into its value, with the defaults and clamps, as one table.

struct ReadCase {
    const char* File;
    // Each extractor widens its field to int64, so a single table can compare bools, sizes, seeds
    // and times.
    std::function<std::int64_t(const SavedGame&)> Field;
    std::int64_t Expected;
};

// These are one-line extractors, one per field, used as the Field column of the table.
std::int64_t LevelOf(const SavedGame& s) { return s.Level; }
std::int64_t SeedOf(const SavedGame& s) { return s.Seed; }
std::int64_t SizeOf(const SavedGame& s) { return s.Size; }
std::int64_t ShowTimerOf(const SavedGame& s) { return s.Timer.ShowTimer; }
std::int64_t CountdownOf(const SavedGame& s) { return s.Timer.Countdown; }
std::int64_t EndGameOf(const SavedGame& s) { return s.Timer.EndGameOnTimeout; }
std::int64_t TimeoutOf(const SavedGame& s) { return s.Timer.TimeoutSeconds; }
std::int64_t TimeOf(const SavedGame& s) { return s.Time; }
std::int64_t ShowErrorsOf(const SavedGame& s) { return s.ShowErrors; }
std::int64_t AutoPencilOf(const SavedGame& s) { return s.AutoPencil; }

// The table pins each key's default and limits. Level is clamped into 1..5, and Size into 4..9. An
// unreadable or out-of-range Seed, Time or ShowTimer falls back to its default. A Time of 86400 is
// still kept. ShowErrors=2 reads as true. The last row shows that section and key names are
// matched without regard to case.
TEST(SavedGameFormatTest, EveryKeyReadsIntoItsValueWithTheDefaultsAndClamps) {
    const ReadCase cases[] = {
        {"", LevelOf, 1},
        {"[Params]\nLevel=3", LevelOf, 3},
        {"[Params]\nLevel=7", LevelOf, 5},
        {"[Params]\nLevel=0", LevelOf, 1},
        {"[Params]\nLevel=hard", LevelOf, 1},
        {"", SeedOf, 0},
        {"[Params]\nSeed=123456789", SeedOf, 123456789},
        {"[Params]\nSeed=99999999999", SeedOf, 0},
        {"", SizeOf, 9},
        {"[Params]\nSize=6", SizeOf, 6},
        {"[Params]\nSize=12", SizeOf, 9},
        {"[Params]\nSize=2", SizeOf, 4},
        {"", ShowTimerOf, 1},
        {"[Timer]\nShowTimer=0", ShowTimerOf, 0},
        {"[Timer]\nShowTimer=-3", ShowTimerOf, 1},
        {"", CountdownOf, 0},
        {"[Timer]\nCountdown=1", CountdownOf, 1},
        {"", EndGameOf, 1},
        {"[Timer]\nEndGame=0", EndGameOf, 0},
        {"", TimeoutOf, 300},
        {"[Timer]\nTimeout=900", TimeoutOf, 900},
        {"", TimeOf, 0},
        {"[Timer]\nTime=4000", TimeOf, 4000},
        {"[Timer]\nTime=86400", TimeOf, 86400},
        {"[Timer]\nTime=86401", TimeOf, 0},
        {"[Timer]\nTime=-5", TimeOf, 0},
        {"", ShowErrorsOf, 0},
        {"[Options]\nShowErrors=2", ShowErrorsOf, 1},
        {"", AutoPencilOf, 0},
        {"[options]\nautopencil=1", AutoPencilOf, 1},
    };
    // Each row's text is parsed on its own, so every key not in the row takes its default.
    for (const ReadCase& row : cases)
        EXPECT_EQ(row.Field(ReadSavedGame(platform::IniFile::FromText(row.File))), row.Expected) << row.File;

    // The text keys are read exactly as written. A Pencil text of three parts is accepted at read
    // time even though the board has more cells.
    const SavedGame texts = ReadSavedGame(platform::IniFile::FromText(
        "[Params]\nTheme=/opt/k/Themes/4x4.ini\nPattern=1001\n[Matrix]\nGame=0300\nPencil=9;0;0\n"));
    EXPECT_EQ(texts.Theme, "/opt/k/Themes/4x4.ini");
    EXPECT_EQ(texts.Pattern, "1001");
    EXPECT_EQ(texts.Game, "0300");
    EXPECT_EQ(texts.Pencil, "9;0;0");
    // An empty file reads as SavedGame{}, so the defaults in the table are that struct's own
    // values.
    EXPECT_EQ(ReadSavedGame(platform::IniFile::FromText("")), SavedGame{});
}

TEST(SavedGameFormatTest, AFirstSaveWritesTheFourteenKeysInOrder) {
    SavedGame saved;
    saved.Level = 3;
    saved.Seed = 42;
    saved.Size = 4;
    saved.Theme = "/opt/k/Themes/4x4.ini";
    saved.Game = "0300000000000000";
    saved.Pencil = "0;0;9;0;0;0;0;0;0;0;0;0;0;0;0;0";
    // The timer fields are, in order, ShowTimer, Countdown, EndGame and Timeout. That is why they
    // are written as 0, 1, 0 and 600.
    saved.Timer = {false, true, false, 600};
    saved.Time = 125;
    saved.ShowErrors = true;
    platform::IniFile ini = platform::IniFile::FromText("");
    PutSavedGame(ini, saved);
    // The fourteen keys are five in Params, two in Matrix, five in Timer and two in Options. An
    // empty Pattern is still written, and a blank line ends each section.
    EXPECT_EQ(ini.Text(),
              "[Params]\nLevel=3\nSeed=42\nSize=4\nTheme=/opt/k/Themes/4x4.ini\nPattern=\n\n"
              "[Matrix]\nGame=0300000000000000\nPencil=0;0;9;0;0;0;0;0;0;0;0;0;0;0;0;0\n\n"
              "[Timer]\nShowTimer=0\nCountdown=1\nEndGame=0\nTimeout=600\nTime=125\n\n"
              "[Options]\nShowErrors=1\nAutoPencil=0\n");
    // A round trip gives back every field that was written.
    EXPECT_EQ(ReadSavedGame(ini), saved);
}

TEST(SavedGameFormatTest, ASaveOverAnOldFileUpdatesItsKeysInPlaceAndKeepsTheOthers) {
    // The old file has a comment line, CRLF line ends, a key the game does not know, and a section
    // the game does not use.
    platform::IniFile ini = platform::IniFile::FromText(
        "; my notes\r\n[Params]\r\nSize=9\r\nLevel=2\r\nPlayer=Ann\r\n\r\n[Extra]\r\nKeep=me\r\n");
    SavedGame saved;
    saved.Seed = 7;
    PutSavedGame(ini, saved);
    const std::string text = ini.Text();
    // Size and Level are rewritten where they stand, and Player is kept. The missing Seed, Theme
    // and Pattern keys are added after the last key of the section, before its blank line, and
    // keep the file's CRLF line ends.
    EXPECT_EQ(text.substr(0, text.find("[Extra]")),
              "; my notes\r\n[Params]\r\nSize=9\r\nLevel=1\r\nPlayer=Ann\r\nSeed=7\r\nTheme=\r\nPattern=\r\n\r\n");
    // The unknown section stays as it was.
    EXPECT_NE(text.find("[Extra]\r\nKeep=me\r\n"), std::string::npos);
    EXPECT_EQ(ReadSavedGame(platform::IniFile::FromText(text)), saved);
}

// ---------------------------------------------------------------------------------------------
// The board's texts and the marks of a cell.

class BoardTextTest : public ::testing::Test {
protected:
    // Only four cells are occupied, the givens at k % 5 == 0. The other cells get values 1 + k % 4
    // too, so the tests can show that an empty cell's value is never written.
    BoardTextTest() {
        // A 4x4 board: givens on the diagonal, every other cell empty.
        game.State.Board.BoardSize = 4;
        for (int k = 0; k < 16; ++k) {
            TPieceSprite& cell = game.State.Board.Cells[k];
            cell.Occupied = k % 5 == 0 ? 1 : 0;
            cell.Value = 1 + k % 4;
            cell.Movable = 0;
        }
        // Three pieces of each digit sit in the palette. This count is set by hand and not derived
        // from the board.
        for (int slot = 0; slot < 4; ++slot) game.State.Board.Palette[slot].Count = 3;
    }

    void PlacePlayersPiece(int k, int v) {
        // The piece is occupied and movable, so GameText writes it.
        game.State.Board.Cells[k] = TPieceSprite{0, 0, 0, 0, v, LookPlayer, 1, 1};
        TakePieceFromPalette(game.State, v - 1);
    }

    FakeGameWindow window;
    FakeAudio audio;
    Game game{window, audio};
};

TEST_F(BoardTextTest, TheGameTextHoldsThePlayersPiecesOnlyAndThePencilTextOneMaskPerCell) {
    PlacePlayersPiece(1, 3);
    SetPencilMark(game.State, 2, 1);
    SetPencilMark(game.State, 2, 4);
    // The game text has one character per cell. Only the movable piece on cell 1 shows, and
    // everything else is written as 0.
    EXPECT_EQ(GameText(game.State), "0300000000000000") << "givens and empty cells are 0";
    // The mask sets bit d - 1 for each marked digit d, so digits 1 and 4 on cell 2 give 1 + 8 = 9.
    EXPECT_EQ(PencilText(game.State), "0;0;9;0;0;0;0;0;0;0;0;0;0;0;0;0");

    // With Auto Pencil on, the player's own marks are written, not the candidates shown.
    SaveOwnPencilMarks(game.State);
    game.State.Aids.AutoPencilOn = true;
    SetPencilMark(game.State, 3, 2);
    // With Auto Pencil on, the mask is read from the marks set aside. Cell 3 is empty there, so
    // its mask is 0.
    EXPECT_EQ(PencilMaskOfCell(game.State, 3), 0);
    EXPECT_EQ(PencilMaskOfCell(game.State, 2), 9);

    // While the solution is shown the board put aside is the player's.
    game.State.Aids.AutoPencilOn = false;
    // The board backed up here includes cell 3's mark for digit 2. With the solution shown, both
    // texts are made from this backup.
    BackupBoard(game.State);
    game.State.Aids.SolutionShown = true;
    EXPECT_EQ(GameText(game.State), "0300000000000000");
    EXPECT_EQ(PencilText(game.State), "0;0;9;2;0;0;0;0;0;0;0;0;0;0;0;0");
}

TEST_F(BoardTextTest, PiecesFromATextSkipGivensOtherCharactersAndPiecesThePaletteHasNot) {
    // Only one 2 is left, so a second 2 in the text cannot be placed.
    game.State.Board.Palette[1].Count = 1;
    // The text gives one character per cell, in cell order, and cells after its end are left
    // untouched. '4' falls on the given cell 0. 'x' and 'a' are not digits. '9' and '7' are not
    // digits of a 4x4 board. The first '2' uses up the last 2, so the second '2' is skipped. '1'
    // on cell 8 leaves two 1s.
    PlacePiecesFromText(game, "4x2292a71");
    const auto& cells = game.State.Board.Cells;
    EXPECT_EQ(cells[0].Value, 1) << "a given stays";
    EXPECT_EQ(cells[0].Movable, 0);
    EXPECT_FALSE(cells[1].Occupied) << "not a digit";
    EXPECT_TRUE(cells[2].Occupied);
    EXPECT_EQ(cells[2].Value, 2);
    EXPECT_EQ(cells[2].Look, LookPlayer);
    EXPECT_EQ(cells[2].Movable, 1);
    EXPECT_FALSE(cells[3].Occupied) << "no 2 is left in the palette";
    EXPECT_FALSE(cells[4].Occupied) << "9 is no digit of a 4x4 board";
    EXPECT_EQ(cells[5].Value, 2) << "a given stays";
    EXPECT_FALSE(cells[6].Occupied);
    EXPECT_FALSE(cells[7].Occupied) << "7 is no digit of a 4x4 board";
    EXPECT_EQ(cells[8].Value, 1);
    EXPECT_EQ(game.State.Board.Palette[0].Count, 2);
    EXPECT_EQ(game.State.Board.Palette[1].Count, 0);
    // A slot whose count reaches 0 is no longer takeable.
    EXPECT_EQ(game.State.Board.Palette[1].Movable, 0) << "the exhausted digit can no longer be taken";
    EXPECT_EQ(window.Log.back(), "repaint");
}

TEST_F(BoardTextTest, MarksFromATextSetClearOrLeaveEachCellInOrder) {
    SetPencilMark(game.State, 2, 3);
    SetPencilMark(game.State, 3, 3);
    SetPencilMark(game.State, 4, 1);
    // The text is split on ';'. A text with no separator is ignored as a whole, so every earlier
    // mark stays.
    PencilMarksFromText(game, "no marks at all");
    EXPECT_EQ(PencilMaskOfCell(game.State, 2), 4) << "a text without ';' changes nothing";

    // Each part sets the mask of its cell. 17 is 1 + 16, and bit 4 is no digit of a 4x4 board, so
    // only 1 is kept. " x " is not a number, so it clears the mask. -1 leaves the earlier 4. 6
    // replaces the 1 of cell 4 with 2 and 3. 255 is cut to 15. Cell 6 has no part, so it keeps its
    // empty mask.
    PencilMarksFromText(game, "9;17; x ;-1;6;255");
    EXPECT_EQ(PencilMaskOfCell(game.State, 0), 9);
    EXPECT_EQ(PencilMaskOfCell(game.State, 1), 1) << "only the digits of the board";
    // The marks read from the text also become the player's own marks, the ones Auto Pencil sets
    // aside and gives back.
    EXPECT_EQ(game.State.Board.SavedPencilMarks[1][0], 1) << "the player's own marks too";
    EXPECT_EQ(PencilMaskOfCell(game.State, 2), 0) << "no number clears";
    EXPECT_EQ(PencilMaskOfCell(game.State, 3), 4) << "a negative number leaves the cell";
    EXPECT_EQ(PencilMaskOfCell(game.State, 4), 6);
    EXPECT_EQ(PencilMaskOfCell(game.State, 5), 15);
    EXPECT_EQ(PencilMaskOfCell(game.State, 6), 0);

    std::string longText;
    // The text has 100000 parts. Only the first 16 parts reach cells, so every cell, including
    // cell 15, ends with mask 3.
    for (int i = 0; i < 100000; ++i) longText += "3;";
    PencilMarksFromText(game, longText);
    EXPECT_EQ(PencilMaskOfCell(game.State, 15), 3) << "the parts past the board are left";
}

// ---------------------------------------------------------------------------------------------
// Save and load on real puzzles.

class SaveGameTest : public ::testing::Test {
protected:
    SaveGameTest() {
        // mkdtemp replaces the six X characters in the buffer in place. That is why the pattern is
        // passed through data().
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrova-saves-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
        folder_ = pattern;
        game.State.Screen.GameReady = true;
        // The fake window logs "theme " followed by the path, so substr(6) keeps only the path.
        // That path becomes the current theme, just as a real theme load would set it.
        window.OnLoadTheme = [this] { game.State.Theme.CurrentThemeFile = window.Log.back().substr(6); };
        // The random source is seeded with 7 so a test can predict the puzzle number drawn for a
        // Seed of 0.
        random_.Seed(7);
    }
    ~SaveGameTest() override {
        std::error_code ignored;
        // Write permission is restored first, because a test may leave the folder read-only and
        // remove_all would then fail. The error_code overloads do not throw, even from a
        // destructor.
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string SavePath() const { return folder_ + "/Savegame.ini"; }

    bool Start(int size, int level, int number, const std::string& pattern = "") {
        // The request holds the size, level, puzzle number, theme of that size and optional
        // pattern. StartNewGame reads it and reports whether a game could be built.
        game.State.Puzzle.NextRequest = PuzzleRequest{size, level, number, ThemeOf(size), pattern, 0, 0};
        return StartNewGame(game);
    }

    // Load checks the saved theme with KnownTheme, and uses random_ for a saved Seed of 0.
    void Load() { LoadGame(game, SavePath(), KnownTheme, random_); }

    void Place(int k, int v) {
        ASSERT_FALSE(game.State.Board.Cells[k].Occupied) << "cell " << k;
        ASSERT_GT(game.State.Board.Palette[v - 1].Count, 0) << "digit " << v;
        // Unlike the playaids fixture, this test places through the game's own call, which also
        // handles the palette.
        PutPlayerPiece(game.State, k, v);
    }

    int Solution(int k) const { return game.State.Board.SolutionValues[k]; }

    // Only the first BoardSize squared cells are checked, because the cell array may be longer
    // than a small board.
    std::vector<int> EmptyCells() const {
        std::vector<int> cells;
        for (int k = 0; k < game.State.Board.BoardSize * game.State.Board.BoardSize; ++k)
            if (!game.State.Board.Cells[k].Occupied) cells.push_back(k);
        return cells;
    }

    // Every empty cell gets its solution digit.
    void FillCorrectly() {
        // The list of empty cells is taken once, before any piece is placed.
        for (const int k : EmptyCells()) Place(k, Solution(k));
    }

    // The board's pieces, for comparing two boards: value, look, movable, occupied per cell.
    std::vector<int> Pieces() const {
        std::vector<int> pieces;
        for (int k = 0; k < game.State.Board.BoardSize * game.State.Board.BoardSize; ++k) {
            const TPieceSprite& cell = game.State.Board.Cells[k];
            // The value is counted only for an occupied cell, so a value left behind in an empty
            // cell does not make two equal boards differ. Each cell adds four numbers.
            pieces.insert(pieces.end(), {cell.Occupied ? cell.Value : 0, cell.Look, cell.Movable, cell.Occupied});
        }
        return pieces;
    }

    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (const TPaletteSlot& slot : game.State.Board.Palette) counts.push_back(slot.Count);
        return counts;
    }

    // The game is declared after the window and the audio, so both exist before the game is built
    // with references to them.
    std::string folder_;
    CellRandom random_;
    FakeGameWindow window;
    FakeAudio audio;
    Game game{window, audio};
};

TEST_F(SaveGameTest, SaveAnotherGameLoadBringsBackThePuzzleThePlayersWorkAndTheClock) {
    ASSERT_TRUE(Start(4, 2, 77));
    const std::vector<int> empty = EmptyCells();
    // The test needs four empty cells: one right piece, one wrong piece, one with marks, and at
    // least one more.
    ASSERT_GE(empty.size(), 4u);
    Place(empty[0], Solution(empty[0]));
    // Solution % 4 + 1 maps 1 to 2, 2 to 3, 3 to 4 and 4 to 1, so the piece is always a different
    // digit of the board.
    const int wrong = Solution(empty[1]) % 4 + 1;
    Place(empty[1], wrong);
    SetPencilMark(game.State, empty[2], 1);
    SetPencilMark(game.State, empty[2], 3);
    ShowErrors1Click(game, true);
    // The timer settings are ShowTimer, Countdown and EndGame, with a 600-second limit.
    game.State.Clock.Timer = {true, true, false, 600};
    game.State.Clock.ElapsedSeconds = 125;

    SaveGame(game, SavePath());
    EXPECT_EQ(game.State.Labels.StatusText, "Game saved.");
    EXPECT_TRUE(game.State.Labels.MessageShown);
    const std::string answer = game.State.Puzzle.CurrentPuzzleAnswer;
    const std::vector<int> pieces = Pieces();
    const std::vector<int> counts = Counts();
    const PencilGrid marks = game.State.Board.PencilMarks;
    EXPECT_EQ(game.State.Board.Cells[empty[1]].Look, LookWrong);

    // A 9x9 game with the aids and timer cleared replaces every part of the state, so the
    // assertions below can only pass if the load restored it.
    ASSERT_TRUE(Start(9, 3, 99));
    ShowErrors1Click(game, false);
    game.State.Clock.Timer = {false, false, false, 0};
    window.Log.clear();
    audio.Effects.clear();

    Load();
    const GameState& state = game.State;
    EXPECT_EQ(state.Labels.StatusText, "Game loaded.");
    EXPECT_TRUE(state.Labels.MessageShown);
    EXPECT_TRUE(window.Has("theme Themes/4x4.ini"));
    EXPECT_EQ(state.Board.BoardSize, 4);
    EXPECT_EQ(state.Puzzle.PuzzleNumber, 77);
    EXPECT_EQ(state.Puzzle.Level, 2);
    EXPECT_EQ(state.Puzzle.CurrentPuzzleAnswer, answer);
    EXPECT_EQ(Pieces(), pieces) << "the right and the wrong piece, the wrong one shown as wrong";
    EXPECT_EQ(Counts(), counts);
    EXPECT_EQ(state.Board.PencilMarks, marks);
    EXPECT_TRUE(state.Aids.ShowErrorsOn);
    EXPECT_TRUE(window.Checked["ShowErrors1"]);
    EXPECT_FALSE(state.Aids.AutoPencilOn);
    EXPECT_FALSE(window.Checked["AutoPencil1"]);
    EXPECT_EQ(state.Clock.Timer, (TimerSettings{true, true, false, 600}));
    // The saved time goes into LoadedSeconds, and the clock counts on from there.
    EXPECT_EQ(state.Clock.LoadedSeconds, 125);
    EXPECT_TRUE(window.Has("start clock"));
    EXPECT_EQ(audio.Effects, std::vector<SoundEffect>{SoundEffect::GameStart});
    EXPECT_TRUE(window.Enabled["SavePuzzle1"]);

    // The clock goes on from the saved time: 3 seconds later 600 - 128 remain.
    game.State.Clock.ElapsedSeconds = 3;
    UpdateTimeDisplay(game);
    // 600 - (125 + 3) = 472 seconds, which is 7 minutes 52 seconds, shown as hours, minutes and
    // seconds.
    EXPECT_EQ(game.State.Labels.TimerText, "Time:  00:07:52");
}

TEST_F(SaveGameTest, RestartAfterALoadRestartsTheLoadedGameWithItsThemeAndPattern) {
    const std::string pattern = "1001011001101001";
    // The pattern has 16 characters, one per cell of a 4x4 board.
    ASSERT_TRUE(Start(4, 1, 5, pattern));
    const std::string answer = game.State.Puzzle.CurrentPuzzleAnswer;
    SaveGame(game, SavePath());
    ASSERT_TRUE(Start(6, 1, 8));
    Load();
    ASSERT_EQ(game.State.Puzzle.CurrentPuzzleAnswer, answer);
    window.Log.clear();

    // After a load, a restart builds the loaded game again: the same theme, pattern and answer.
    // The clock starts from zero, because LoadedSeconds is reset.
    AnnounceRestart(game);
    ASSERT_TRUE(StartNewGame(game));
    EXPECT_TRUE(window.Has("theme Themes/4x4.ini"));
    EXPECT_EQ(game.State.Board.BoardSize, 4);
    EXPECT_EQ(game.State.Puzzle.CurrentPatternText, pattern);
    EXPECT_EQ(game.State.Puzzle.CurrentPuzzleAnswer, answer);
    EXPECT_EQ(game.State.Clock.LoadedSeconds, 0);
}

TEST_F(SaveGameTest, ASaveThatCompletesThePuzzleIsWonRightAfterLoading) {
    ASSERT_TRUE(Start(4, 1, 3));
    FillCorrectly();
    SaveGame(game, SavePath());
    // A 5x5 game is started here, so the 4x4 board can only return through the load.
    ASSERT_TRUE(Start(5, 1, 3));

    Load();
    EXPECT_TRUE(game.State.Clock.GameOver);
    EXPECT_EQ(game.State.Labels.StatusText, "Well done!");
    EXPECT_EQ(audio.Effects.back(), SoundEffect::GameEndOK);
    // Once the game is over, saving is turned off.
    EXPECT_FALSE(window.Enabled["SavePuzzle1"]) << "a game that is over cannot be saved";
}

TEST_F(SaveGameTest, AFullBoardWithWrongPiecesShowsTheErrorsRightAfterLoading) {
    ASSERT_TRUE(Start(4, 1, 3));
    const std::vector<int> empty = EmptyCells();
    // Two empty cells of different digits swap their pieces: every piece placed, two wrong.
    auto other = std::find_if(empty.begin(), empty.end(), [&](int k) { return Solution(k) != Solution(empty[0]); });
    // The swap needs two empty cells with different solution digits, or both pieces would be
    // right.
    ASSERT_NE(other, empty.end());
    // Each swapped piece uses one piece of the other cell's digit, so every digit's palette count
    // still covers its remaining cells. FillCorrectly can then fill the rest.
    Place(empty[0], Solution(*other));
    Place(*other, Solution(empty[0]));
    FillCorrectly();
    SaveGame(game, SavePath());
    ASSERT_TRUE(Start(5, 1, 3));

    Load();
    EXPECT_FALSE(game.State.Clock.GameOver);
    // A full board with two wrong pieces is judged as soon as it is loaded. The game plays the
    // error sound but does not end.
    EXPECT_EQ(game.State.Labels.StatusText, "Sorry, but you still have 2 errors!");
    EXPECT_EQ(audio.Effects.back(), SoundEffect::GameEndError);
}

TEST_F(SaveGameTest, AutoPencilOnSavesAndBringsBackThePlayersOwnMarks) {
    ASSERT_TRUE(Start(4, 1, 11));
    const std::vector<int> empty = EmptyCells();
    // Digit 2 is bit 1, so the player's own mask on this cell is 2.
    SetPencilMark(game.State, empty[0], 2);
    AutoPencil1Click(game, true);
    SaveGame(game, SavePath());
    const std::optional<SavedGame> saved = ReadSavedGameFile(SavePath());
    ASSERT_TRUE(saved);
    std::string expected;
    for (int k = 0; k < 16; ++k) {
        if (k > 0) expected += ';';
        expected += k == empty[0] ? '2' : '0';
    }
    EXPECT_EQ(saved->Pencil, expected) << "the player's mark, not the candidates";
    EXPECT_TRUE(saved->AutoPencil);

    // Another game whose own marks lie aside under Auto Pencil: none of them may come back.
    ASSERT_TRUE(Start(4, 1, 12));
    // Auto Pencil stays on across the new game. It is turned off so that the marks set next become
    // the player's own.
    AutoPencil1Click(game, false);
    // Digit 4 on every empty cell of puzzle 12 is set aside when the aid turns on. The load must
    // not give any of these marks back.
    for (const int k : EmptyCells()) SetPencilMark(game.State, k, 4);
    AutoPencil1Click(game, true);
    Load();
    EXPECT_TRUE(game.State.Aids.AutoPencilOn);
    EXPECT_TRUE(window.Checked["AutoPencil1"]);
    const PencilGrid shown = game.State.Board.PencilMarks;
    // Recomputing leaves the marks unchanged, which shows that the load displays the current
    // candidates.
    RecomputeAutoPencil(game.State);
    EXPECT_EQ(shown, game.State.Board.PencilMarks) << "the candidates are shown";

    AutoPencil1Click(game, false);
    // Only the loaded own mark comes back. empty[0] is still the right cell, because the load
    // brought back puzzle 11.
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(PencilMaskOfCell(game.State, k), k == empty[0] ? 2 : 0) << "only the loaded own mark, cell " << k;
}

TEST_F(SaveGameTest, ASeedOfZeroDrawsAPuzzleNumberAndOutOfRangeValuesAreClamped) {
    // Level 7 is clamped to 5 and Size 12 to 9. A Seed of 0 asks for a drawn puzzle number.
    WriteFile(SavePath(), "[Params]\nLevel=7\nSeed=0\nSize=12\n");
    Load();
    CellRandom same(7);
    // The fixture seeds random_ with 7, so a new source seeded with 7 repeats the same draw.
    // Adding 1 keeps the number at 1 or above.
    const int number = same.Draw(std::numeric_limits<std::int32_t>::max()) + 1;
    EXPECT_EQ(game.State.Puzzle.PuzzleNumber, number);
    EXPECT_GE(number, 1);
    EXPECT_EQ(game.State.Board.BoardSize, 9);
    EXPECT_EQ(game.State.Puzzle.Level, 5);
    // The loaded answer must be the engine's own puzzle for that size, level and number.
    EXPECT_EQ(game.State.Puzzle.CurrentPuzzleAnswer, sudoku::DLLCreateSudoku(9, 5, number));
    EXPECT_EQ(game.State.Labels.StatusText, "Game loaded.");
}

TEST_F(SaveGameTest, AnExpiredGameOverCountdownTimesOutAtTheFirstTick) {
    // The saved time of 400 is already past the countdown limit of 300, and EndGame is on.
    WriteFile(SavePath(), "[Params]\nSeed=4\nSize=4\n[Timer]\nCountdown=1\nEndGame=1\nTimeout=300\nTime=400\n");
    Load();
    // Loading does not end the game. The timeout is found at the next clock update.
    EXPECT_FALSE(game.State.Clock.GameOver);
    game.State.Clock.ElapsedSeconds = 0;
    UpdateTimeDisplay(game);
    EXPECT_TRUE(game.State.Clock.GameOver);
    EXPECT_TRUE(game.State.Clock.TimedOut);
    EXPECT_EQ(game.State.Labels.StatusText, "Game timed out.");
}

TEST_F(SaveGameTest, LoadingOnTheTitleScreenWaitsInTheTitleLabelAndEndsOnTheBoard) {
    // On the title screen, load messages go into the title label instead of the status line.
    game.State.Screen.ScreenMode = TScreenMode::Title;
    game.State.Labels.TitleText = "Welcome";
    Load();
    // Without a save file, the failure is shown in the title, and the status line stays empty.
    EXPECT_EQ(game.State.Labels.TitleText, "Unable to load savegame.") << "no file yet";
    EXPECT_EQ(game.State.Labels.StatusText, "");

    WriteFile(SavePath(), "[Params]\nSeed=4\nSize=4\nTheme=" + ThemeOf(4) + "\n");
    std::string titleWhileBuilding;
    // This hook replaces the fixture's hook, so it records the title text while the board is being
    // built instead of setting the current theme.
    window.OnLoadTheme = [&] { titleWhileBuilding = game.State.Labels.TitleText; };
    Load();
    EXPECT_EQ(titleWhileBuilding, "Please wait. Loading game...");
    EXPECT_EQ(game.State.Screen.ScreenMode, TScreenMode::Board);
    EXPECT_EQ(game.State.Labels.TitleText, "");
    EXPECT_EQ(game.State.Labels.StatusText, "Game loaded.");
}

TEST_F(SaveGameTest, LoadingWhilePausedOrWithTheSolutionShownLeavesBothSilently) {
    ASSERT_TRUE(Start(4, 1, 3));
    SaveGame(game, SavePath());
    // The solution is shown and then the game is paused, so the load must undo both.
    ShowSolution1Click(game, true);
    PauseGame1Click(game);
    EXPECT_TRUE(window.Enabled["SavePuzzle1"]) << "a paused game can be saved";
    audio.Effects.clear();
    window.Log.clear();

    Load();
    EXPECT_FALSE(game.State.Clock.Paused);
    EXPECT_FALSE(window.Checked["PauseGame1"]);
    EXPECT_FALSE(game.State.Aids.SolutionShown);
    EXPECT_FALSE(window.Checked["ShowSolution1"]);
    EXPECT_TRUE(window.Has("resume clock"));
    // The load starts the game again and plays only GameStart, not GameResume.
    EXPECT_EQ(audio.Effects, std::vector<SoundEffect>{SoundEffect::GameStart}) << "no GameResume";
}

TEST_F(SaveGameTest, SavingWhileTheSolutionIsShownKeepsThePlayersBoard) {
    ASSERT_TRUE(Start(4, 1, 3));
    const int k = EmptyCells()[0];
    Place(k, Solution(k));
    // After the placement, EmptyCells()[0] is the next empty cell, so the mark goes on a different
    // cell.
    SetPencilMark(game.State, EmptyCells()[0], 4);
    const std::string gameText = GameText(game.State);
    const std::string pencilText = PencilText(game.State);
    ShowSolution1Click(game, true);
    SaveGame(game, SavePath());
    const std::optional<SavedGame> saved = ReadSavedGameFile(SavePath());
    ASSERT_TRUE(saved);
    // The save writes the player's board that was set aside when the solution was shown, not the
    // solution on screen.
    EXPECT_EQ(saved->Game, gameText);
    EXPECT_EQ(saved->Pencil, pencilText);
}

TEST_F(SaveGameTest, OnlyAThemeTheProgramOffersForTheSavedSizeIsLoaded) {
    struct {
        std::string Theme;
        bool Loaded;
    } const cases[] = {
        {ThemeOf(4), true},     {ThemeOf(9), false}, {"Themes/../../../etc/passwd", false},
        {"/etc/passwd", false}, {"", false},
    };
    for (const auto& row : cases) {
        WriteFile(SavePath(), "[Params]\nSeed=4\nSize=4\nTheme=" + row.Theme + "\n");
        window.Log.clear();
        Load();
        EXPECT_EQ(window.Has("theme " + row.Theme), row.Loaded) << row.Theme;
        // A refused theme does not stop the load: the game still loads at size 4.
        EXPECT_EQ(game.State.Labels.StatusText, "Game loaded.") << row.Theme;
        EXPECT_EQ(game.State.Board.BoardSize, 4);
    }
}

TEST_F(SaveGameTest, ALoadThatCannotBeMadeLeavesThePausedGameExactlyAsItWas) {
    struct {
        const char* Name;
        const char* File;  // nullptr: no file
    } const cases[] = {
        {"no file", nullptr},
        {"a pattern of another length", "[Params]\nSize=4\nPattern=100101101\n"},
        {"a pattern of another size", "[Params]\nSize=5\nPattern=1001011001101001\n"},
        {"a pattern with other digits", "[Params]\nSize=4\nPattern=1001011001201001\n"},
        {"a pattern with letters", "[Params]\nSize=4\nPattern=1001011001a01001\n"},
        {"a pattern the engine refuses", "[Params]\nSeed=5\nSize=4\nPattern=0000000000000000\n"},
    };
    ASSERT_TRUE(Start(6, 2, 21));
    Place(EmptyCells()[0], Solution(EmptyCells()[0]));
    // These clock values differ from any saved defaults, so a partial load would show in them.
    game.State.Clock.LoadedSeconds = 40;
    game.State.Clock.Timer = {true, true, true, 900};
    // The game is paused first, so a failed load must not resume it.
    PauseGame1Click(game);
    for (const auto& row : cases) {
        // The file from the previous case is removed, so a nullptr row really has no file.
        std::filesystem::remove(SavePath());
        if (row.File) WriteFile(SavePath(), row.File);
        const std::vector<int> pieces = Pieces();
        const std::vector<int> counts = Counts();
        const PuzzlePart puzzle = game.State.Puzzle;
        const std::string indicator = game.State.Labels.IndicatorText;
        window.Log.clear();
        audio.Effects.clear();

        Load();
        const GameState& state = game.State;
        EXPECT_EQ(state.Labels.StatusText, "Unable to load savegame.") << row.Name;
        EXPECT_TRUE(state.Labels.MessageShown);
        // Only the status line changes. The indicator text stays as it was.
        EXPECT_EQ(state.Labels.IndicatorText, indicator);
        EXPECT_EQ(Pieces(), pieces) << row.Name;
        EXPECT_EQ(Counts(), counts) << row.Name;
        EXPECT_EQ(state.Puzzle.CurrentPuzzleAnswer, puzzle.CurrentPuzzleAnswer) << row.Name;
        EXPECT_EQ(state.Puzzle.PuzzleNumber, 21);
        EXPECT_EQ(state.Puzzle.SelectedSize, 6);
        EXPECT_EQ(state.Board.BoardSize, 6);
        EXPECT_EQ(state.Clock.LoadedSeconds, 40) << row.Name;
        EXPECT_EQ(state.Clock.Timer, (TimerSettings{true, true, true, 900})) << row.Name;
        EXPECT_TRUE(state.Clock.Paused) << row.Name;
        EXPECT_TRUE(window.Checked["PauseGame1"]);
        // No clock call and no sound show that the failed load made no change to the running game.
        EXPECT_FALSE(window.Has("resume clock")) << row.Name;
        EXPECT_FALSE(window.Has("start clock")) << row.Name;
        EXPECT_TRUE(audio.Effects.empty()) << row.Name;
    }
}

// ---------------------------------------------------------------------------------------------
// Faults of the disk and of the file.

TEST_F(SaveGameTest, ASaveInterruptedBeforeTheRenameKeepsTheOldSaveLoadable) {
    ASSERT_TRUE(Start(4, 1, 3));
    Place(EmptyCells()[0], Solution(EmptyCells()[0]));
    SaveGame(game, SavePath());
    const std::string oldSave = Contents(SavePath());
    const std::vector<int> pieces = Pieces();

    ASSERT_TRUE(Start(5, 2, 9));
    // A failed rename leaves the old file untouched. Exactly one entry in the folder shows that
    // the temporary file written before the rename was removed.
    EXPECT_FALSE(WriteSavedGameFile(SavePath(), SavedGameOf(game.State), &FailingRename));
    EXPECT_EQ(Contents(SavePath()), oldSave);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), std::filesystem::directory_iterator()), 1)
        << "the temporary file is gone";

    // The old 4x4 save still loads fully.
    Load();
    EXPECT_EQ(game.State.Labels.StatusText, "Game loaded.");
    EXPECT_EQ(game.State.Board.BoardSize, 4);
    EXPECT_EQ(Pieces(), pieces);
}

TEST_F(SaveGameTest, ATruncatedBinaryOrHugeFileLoadsWithTheDefaultsOrNotAtAll) {
    ASSERT_TRUE(Start(4, 1, 3));
    Place(EmptyCells()[0], Solution(EmptyCells()[0]));
    SaveGame(game, SavePath());
    const std::string whole = Contents(SavePath());

    std::mt19937 bytes(5);
    std::string binary(64 * 1024, '\0');
    for (char& byte : binary) byte = static_cast<char>(bytes());
    // Game holds 5 MiB of '1'. Pencil repeats "511;" until the whole text reaches 10 MiB.
    std::string hugeMarks = "[Params]\nSeed=4\nSize=4\n[Matrix]\nGame=" + std::string(5 << 20, '1') + "\nPencil=";
    while (hugeMarks.size() < (10u << 20)) hugeMarks += "511;";
    std::string hugeBinary(10u << 20, '\0');
    for (char& byte : hugeBinary) byte = static_cast<char>(bytes());

    const struct {
        const char* Name;
        std::string File;
        int Size;  // of the board loaded
    } cases[] = {
        {"cut inside the Game text", whole.substr(0, whole.find("Game=") + 10), 4},
        {"cut inside a key name", whole.substr(0, whole.find("Seed") + 2), 9},
        {"binary", binary, 9},
        {"10 MB of marks", hugeMarks, 4},
        {"10 MB binary", hugeBinary, 9},
    };
    for (const auto& row : cases) {
        WriteFile(SavePath(), row.File);
        // A 5x5 game is started before each row, so the expected size can only come from the file
        // or its defaults.
        ASSERT_TRUE(Start(5, 1, 1));
        Load();
        const GameState& state = game.State;
        EXPECT_EQ(state.Labels.StatusText, "Game loaded.") << row.Name;
        EXPECT_TRUE(state.Screen.GameReady) << row.Name;
        EXPECT_EQ(state.Board.BoardSize, row.Size) << row.Name;
        // Every row loses or never has the Timer section, so the clock settings are the defaults.
        EXPECT_EQ(state.Clock.Timer, SavedGame{}.Timer) << row.Name;
        // No row has a Game text whose length matches the board, so no player piece may be placed.
        for (int k = 0; k < row.Size * row.Size; ++k)
            EXPECT_FALSE(state.Board.Cells[k].Movable) << row.Name << ": a Game text of another length places nothing";
    }
    // The last row left a 9x9 board with no marks.
    EXPECT_EQ(PencilMaskOfCell(game.State, EmptyCells()[0]), 0);
    WriteFile(SavePath(), hugeMarks);
    Load();
    // Every Pencil part is 511, which is cut to the four digits of the board: 15.
    EXPECT_EQ(PencilMaskOfCell(game.State, EmptyCells()[0]), 15) << "the marks of the 10 MB file";
}

// Runs `check` where the save folder's permissions hold: in this process, or, for the
// superuser, whom no permission stops, in a child process that has given up its rights.
// Nothing when the rights cannot be given up.
std::optional<bool> AsOrdinaryUser(const std::function<bool()>& check) {
    // A user other than the superuser is held back by the permissions, so the check runs here,
    // directly.
    if (::geteuid() != 0) return check();
    // The child is a copy of this process and its game. Changes made by the check do not reach the
    // parent, so only the exit code carries the result back.
    const pid_t child = ::fork();
    if (child == 0) {
        // The child gives up its supplementary groups, then the group id, then the user id. The
        // order matters: once the user id is dropped, the process may no longer change its groups.
        const uid_t nobody = 65534;
        // 77 reports that the rights could not be dropped. _exit skips the exit handlers and stdio
        // flushing that the copied process would otherwise run.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
            ::setresuid(nobody, nobody, nobody) != 0)
            ::_exit(77);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    // A failed fork, a failed wait, or a child that did not exit normally is counted as a failed
    // check.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return false;
    if (WEXITSTATUS(status) == 77) return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

TEST_F(SaveGameTest, ASaveIntoAReadOnlyFolderSaysSoAndLosesNothing) {
    ASSERT_TRUE(Start(4, 1, 3));
    // The old 4x4 save must survive the failed save below, byte for byte.
    SaveGame(game, SavePath());
    const std::string oldSave = Contents(SavePath());
    ASSERT_TRUE(Start(5, 2, 9));
    namespace fs = std::filesystem;
    // Readable for the ordinary user the check may run as, writable for no one.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // The file is made read-only as well. Together with the folder, this blocks both writing a
    // temporary file and replacing the old one.
    fs::permissions(SavePath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // The check returns what the child saw. When the check runs as the superuser's child, the game
    // state in the parent is not changed.
    const std::optional<bool> saidSo = AsOrdinaryUser([this] {
        SaveGame(game, SavePath());
        return game.State.Labels.StatusText == "Unable to save the game." && game.State.Labels.MessageShown;
    });
    // If the rights could not be dropped, the folder would not stop the superuser, so the test
    // cannot show anything and is skipped.
    if (!saidSo) GTEST_SKIP() << "the superuser's rights cannot be given up here";
    EXPECT_TRUE(*saidSo) << "the status says the save failed";
    EXPECT_EQ(Contents(SavePath()), oldSave);
    // The folder still holds only the old save, so no temporary file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

}  // namespace
