// The shipped program folder in the real window: every theme plays, its givens and palette
// drawn from its own pieces picture at its own positions.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs/Createsudokuform.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "shell/Dxmaincode.h"
#include "shell/Programentry.h"

using namespace shell;

namespace {

// The opaque pixels of a piece image appear unchanged in the frame at `at`.
::testing::AssertionResult ShowsPiece(const QImage& frame, const QImage& sheet, QPoint at, int look, int digit,
                                      int width) {
    // Only fully opaque sheet pixels are compared, because blended edge pixels take on the colour
    // behind them in the frame. opaque counts how many were compared.
    int opaque = 0;
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x) {
            // The sheet is a grid of width-sized squares, with the column chosen by look and the
            // row by digit minus one. For example, look 2, digit 3 and width 40 start at sheet
            // pixel (80, 80).
            const QRgb expected = sheet.pixel(look * width + x, (digit - 1) * width + y);
            if (qAlpha(expected) != 255) continue;
            ++opaque;
            if (frame.pixel(at.x() + x, at.y() + y) != expected)
                return ::testing::AssertionFailure()
                       << "look " << look << " digit " << digit << " differs at (" << x << ", " << y
                       << ") of the piece at (" << at.x() << ", " << at.y() << ")";
        }
    // Fails when fewer than half the piece's pixels are opaque, so a nearly empty piece image
    // cannot pass by having little to compare.
    if (opaque < width * width / 2) return ::testing::AssertionFailure() << "a piece image that is mostly clear";
    return ::testing::AssertionSuccess();
}

}  // namespace

// For each board size from 4 to 9 and each theme listed for that size, the test creates a puzzle
// through the create dialog. It then checks the drawn frame, pixel by pixel, against the pieces
// sheet for every given and every palette slot.
TEST(ShippedData, EveryThemePlaysWithItsPiecesWhereTheThemePutsThem) {
    // Written before the window is built, so the window starts with the toolbar shown.
    platform::SettingsStore().WriteBool("ShowToolbar", true);
    TForm1 window(KESTROVA_DATA_DIR);
    window.show();
    EXPECT_EQ(window.CurrentGame().State.Screen.ScreenMode, game::TScreenMode::Title);
    const game::GameState& state = window.CurrentGame().State;
    int themes = 0;
    for (int size = 4; size <= 9; ++size) {
        const std::vector<std::string>& names = window.Scene().Themes.NamesBySize[size - 4];
        // Each size needs at least one theme, and size 9 needs at least two.
        EXPECT_GE(names.size(), size == 9 ? 2u : 1u) << size;
        for (std::size_t index = 0; index < names.size(); ++index, ++themes) {
            SCOPED_TRACE(names[index] + " " + std::to_string(size));
            // Queued before the command is triggered, so it fills the dialog once it is up and
            // presses Button2. It uses this iteration's size and index.
            QTimer::singleShot(0, &window, [&window, size, index] {
                window.Form2->ComboBox3->setCurrentIndex(size - 4);
                window.Form2->ComboBox4->setCurrentIndex(static_cast<int>(index));
                window.Form2->ComboBox1->setCurrentIndex(1);  // the first pattern of the size
                window.Form2->Edit2->setText("3");
                window.Form2->Button2->click();
            });
            window.Command("CreateSudoku1")->trigger();
            // Polls in 5 ms steps, for at most 20000 ms, until the delayed-create timer has
            // stopped.
            for (int waited = 0; window.DelayCreateTimer->isActive() && waited < 20000; waited += 5) QTest::qWait(5);
            ASSERT_TRUE(state.Screen.GameReady);
            ASSERT_EQ(state.Board.BoardSize, size);
            EXPECT_EQ(state.Theme.CurrentThemeFile, window.Scene().Themes.FilesBySize[size - 4][index]);
            EXPECT_FALSE(state.Puzzle.CurrentPatternText.empty());

            const platform::IniFile theme(state.Theme.CurrentThemeFile);
            const QImage sheet =
                window.Scene().PiecesPicture->Image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QImage frame = window.Frame().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const int width = state.Theme.PieceWidth;
            // Centres the piece in its square with integer division; for example, a square of 44
            // and a piece of 40 give 2.
            const int inset = (state.Theme.SquareWidth - width) / 2;
            for (int k = 0; k < size * size; ++k) {
                // Only givens are checked, and for a given the solution value is the digit drawn.
                if (!state.Board.GivenFlags[k]) continue;
                // Cell k is at column k % size and row k / size. PosX and PosY fall back to 180
                // and 60 when the theme lacks them, and 42 is added to every y.
                const QPoint at(
                    theme.ReadInteger("Board", "PosX", 180) + inset + (k % size) * state.Theme.SquareWidth,
                    theme.ReadInteger("Board", "PosY", 60) + inset + (k / size) * state.Theme.SquareWidth + 42);
                EXPECT_TRUE(ShowsPiece(frame, sheet, at, game::LookGiven, state.Board.SolutionValues[k], width)) << k;
            }
            for (int slot = 0; slot < size; ++slot) {
                const std::string key = "Sprite" + std::to_string(slot);
                const QPoint at(theme.ReadInteger("PalleteSprites", key + "X", 0),
                                theme.ReadInteger("PalleteSprites", key + "Y", 0) + 42);
                // Slot s shows digit s+1 at the theme's Sprite position; the look is 2 when that
                // slot's palette count is above zero, and 0 otherwise.
                EXPECT_TRUE(ShowsPiece(frame, sheet, at, state.Board.Palette[slot].Count > 0 ? 2 : 0, slot + 1, width))
                    << "slot " << slot;
            }
        }
    }
    // A lower bound on the number of themes tried across all sizes.
    EXPECT_GE(themes, 7);
    // Clears the global program folder so that later tests do not inherit it.
    platform::ProgramFolder::SetProgramFolder({});
}

TEST(ShippedData, TheWindowIconCarriesEverySizeOfTheProgramFolder) {
    // ProgramIcon is read while the global program folder points at the shipped data, and the
    // folder is cleared before any check runs.
    platform::ProgramFolder::SetProgramFolder(KESTROVA_DATA_DIR);
    const QList<QSize> sizes = ProgramIcon().availableSizes();
    platform::ProgramFolder::SetProgramFolder({});
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
}
