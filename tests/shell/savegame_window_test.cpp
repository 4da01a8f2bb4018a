// Save Puzzle and Load Puzzle from the real menu of the real window, headless: a game saved,
// another one played, the first loaded back; and a load from the title screen. The save
// folder lies in the temporary per-user folder the test program sets up.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <vector>

#include "ProgramFixture.h"
#include "dialogs/Createsudokuform.h"
#include "game/Savegame.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"
#include "shell/Dxmaincode.h"

using namespace shell;
using namespace shelltest;

namespace {

// The save file lies in the folder SaveFolder(false) returns, under the game's savegame file name.
std::string SaveFile() { return platform::UserFolders::SaveFolder(false) + game::SaveGameFileName; }

class SaveGameWindowTest : public ::testing::Test {
protected:
    SaveGameWindowTest() {
        // Any save left by an earlier test is removed first, so the first load from the title
        // screen finds none.
        std::filesystem::remove(SaveFile());
        platform::SettingsStore().WriteBool("ShowToolbar", true);
        window = std::make_unique<TForm1>(folder.Path());
        window->show();
    }
    ~SaveGameWindowTest() override {
        window.reset();
        platform::ProgramFolder::SetProgramFolder({});
    }

    // A puzzle of a size and number started through the New Puzzle dialog.
    void NewPuzzle(int size, const char* number) {
        QTimer::singleShot(0, window.get(), [this, size, number] {
            dialogs::TForm2* dialog = window->Form2;
            // The size combo box starts at 4, so size 5 is index 1.
            dialog->ComboBox3->setCurrentIndex(size - 4);
            dialog->ComboBox1->setCurrentIndex(0);
            dialog->Edit2->setText(number);
            dialog->Button2->click();
        });
        window->Command("CreateSudoku1")->trigger();
        ASSERT_TRUE(WaitUntil([this] { return !window->DelayCreateTimer->isActive(); }));
        ASSERT_TRUE(State().Screen.GameReady);
        ASSERT_EQ(State().Board.BoardSize, size);
    }

    game::GameState& State() { return window->CurrentGame().State; }

    // The player's piece of digit v on empty cell k, as a drop from the palette leaves it.
    void Place(int k, int v) {
        ASSERT_FALSE(State().Board.Cells[k].Occupied) << "cell " << k;
        game::PutPlayerPiece(State(), k, v);
    }

    std::vector<int> EmptyCells() {
        std::vector<int> cells;
        // Only 16 cells are scanned; the cells are taken from the 4x4 game played first.
        for (int k = 0; k < 16; ++k)
            if (!State().Board.Cells[k].Occupied) cells.push_back(k);
        return cells;
    }

    ::testing::AssertionResult ShowsPiece(int k, int look, int digit) {
        const QImage expected = PiecesSheet().copy(look * PieceWidth, (digit - 1) * PieceWidth, PieceWidth, PieceWidth);
        const QImage& frame = window->Frame();
        const QPoint at(State().Board.Cells[k].X, State().Board.Cells[k].Y + window->Scene().ToolbarOffset);
        if (frame.copy(at.x(), at.y(), PieceWidth, PieceWidth) == expected.convertToFormat(frame.format()))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "cell " << k << " shows no piece of look " << look << " and digit " << digit;
    }

    bool Enabled(const char* name) { return window->Command(name)->isEnabled(); }

    ProgramFolder folder;
    std::unique_ptr<TForm1> window;
};

TEST_F(SaveGameWindowTest, SaveAnotherGameAndLoadFromTheMenuBringTheBoardBack) {
    // Before any game there is nothing to save, yet loading is already offered.
    EXPECT_FALSE(Enabled("SavePuzzle1")) << "nothing to save before a game";
    EXPECT_TRUE(Enabled("LoadPuzzle1"));
    NewPuzzle(4, "5");
    EXPECT_TRUE(Enabled("SavePuzzle1"));
    const std::vector<int> empty = EmptyCells();
    const int right = empty[0];
    const int wrong = empty[1];
    // solution % 4 + 1 always differs from the solution: 4 becomes 1 and 2 becomes 3.
    const int wrongDigit = State().Board.SolutionValues[wrong] % 4 + 1;
    Place(right, State().Board.SolutionValues[right]);
    Place(wrong, wrongDigit);
    game::SetPencilMark(State(), empty[2], 2);
    window->Command("ShowErrors1")->trigger();
    const std::string answer = State().Puzzle.CurrentPuzzleAnswer;

    // The game is paused before saving to show that saving works while paused; it is resumed
    // before the next puzzle.
    window->Command("PauseGame1")->trigger();
    EXPECT_TRUE(Enabled("SavePuzzle1")) << "a paused game can be saved";
    window->Command("SavePuzzle1")->trigger();
    EXPECT_EQ(State().Labels.StatusText, "Game saved.");
    ASSERT_TRUE(std::filesystem::is_regular_file(SaveFile()));
    window->Command("PauseGame1")->trigger();

    // The second puzzle, 5x5 with number 6, switches to the 5x5 theme. Show errors is still on
    // from the first game, so triggering it turns it off, and the load must turn it back on.
    NewPuzzle(5, "6");
    ASSERT_EQ(State().Theme.CurrentThemeFile, folder.ThemeFile(5));
    window->Command("ShowErrors1")->trigger();
    ASSERT_FALSE(State().Aids.ShowErrorsOn);

    // The load restores the size, number, answer, theme, show errors state with its tool button,
    // the pieces in their looks and the pencil mark. Index 1 of the marks is digit 2.
    window->Command("LoadPuzzle1")->trigger();
    EXPECT_EQ(State().Labels.StatusText, "Game loaded.");
    EXPECT_EQ(State().Board.BoardSize, 4);
    EXPECT_EQ(State().Puzzle.PuzzleNumber, 5);
    EXPECT_EQ(State().Puzzle.CurrentPuzzleAnswer, answer);
    EXPECT_EQ(State().Theme.CurrentThemeFile, folder.ThemeFile(4));
    EXPECT_TRUE(State().Aids.ShowErrorsOn);
    EXPECT_TRUE(window->Command("ToolButton13")->isChecked());
    EXPECT_TRUE(ShowsPiece(right, game::LookPlayer, State().Board.SolutionValues[right]));
    EXPECT_TRUE(ShowsPiece(wrong, game::LookWrong, wrongDigit));
    EXPECT_EQ(State().Board.PencilMarks[empty[2]][1], 1);
    EXPECT_TRUE(Enabled("SavePuzzle1"));
}

TEST_F(SaveGameWindowTest, LoadingOnTheTitleScreenEndsOnTheBoard) {
    ASSERT_EQ(State().Screen.ScreenMode, game::TScreenMode::Title);
    window->Command("LoadPuzzle1")->trigger();
    // With no save, the load failure is written to the title text and the title screen stays.
    EXPECT_EQ(State().Labels.TitleText, "Unable to load savegame.") << "no save yet";
    EXPECT_EQ(State().Screen.ScreenMode, game::TScreenMode::Title);

    // A minimal save with only a seed, size and theme is written directly; its folder may not
    // exist yet, so it is created first.
    game::SavedGame saved;
    saved.Seed = 5;
    saved.Size = 4;
    saved.Theme = folder.ThemeFile(4);
    std::filesystem::create_directories(platform::UserFolders::SaveFolder(false));
    ASSERT_TRUE(game::WriteSavedGameFile(SaveFile(), saved));

    window->Command("LoadPuzzle1")->trigger();
    EXPECT_EQ(State().Screen.ScreenMode, game::TScreenMode::Board);
    EXPECT_EQ(State().Labels.TitleText, "");
    EXPECT_EQ(State().Labels.StatusText, "Game loaded.");
    EXPECT_EQ(State().Board.BoardSize, 4);
    // Below the 42-pixel toolbar strip, the frame no longer equals the plain title picture,
    // because the board is drawn.
    EXPECT_NE(window->Frame().copy(0, 42, 800, 600), Plain(TitleColor).convertToFormat(window->Frame().format()));
    EXPECT_TRUE(Enabled("SavePuzzle1"));
    EXPECT_TRUE(Enabled("Restart1"));
}

}  // namespace
