// Theme files: the theme list and a whole theme loaded from any bytes, then the board input
// that works on the theme's geometry (hit tests and a drag over the board and the palette).
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzGame.h"
#include "FuzzSupport.h"
#include "game/Boardinput.h"
#include "game/Game.h"
#include "game/Newgame.h"
#include "platform/ProgramFolder.h"
#include "shell/Dxglobalvars.h"
#include "shell/Themefiles.h"

namespace {

void PlayOver(game::Game& game) {
    const game::GameState& state = game.State;
    const int left = state.Theme.BoardPosX, top = state.Theme.BoardPosY;
    const int step = state.Theme.SquareWidth;
    for (const int x : {left - 1, left, left + step / 2, left + 3 * step, left + 4 * step, 0, 799})
        for (const int y : {top - 1, top, top + step / 2, top + 3 * step, top + 4 * step, 0, 599}) {
            const int cell = game::CellAt(state, x, y);
            FUZZ_CHECK(cell >= 0 && cell < 16);
            game::IsOnBoard(state, x, y);
            const int slot = game::PaletteSlotAt(state, x, y);
            FUZZ_CHECK(slot >= -1 && slot < 4);
        }
    // A piece and a pencil mark dragged from each palette slot onto the board.
    for (int slot = 0; slot < 4; ++slot) {
        const game::TPaletteSlot& piece = state.Board.Palette[static_cast<std::size_t>(slot)];
        for (const game::MouseButton button : {game::MouseButton::Left, game::MouseButton::Right}) {
            game::FormMouseDown(game, button, piece.X, piece.Y, 255);
            game::FormMouseMove(game, left + step / 2, top + step / 2, 255);
            game::DropCell(state);
            game::DropIsOnBoard(state);
            game::FormMouseUp(game, button, 255);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string themes = [] {
        const std::string folder = fuzz::ScratchFolder();
        platform::ProgramFolder::SetProgramFolder(folder);
        std::filesystem::create_directories(folder + "/Themes");
        return folder + "/Themes";
    }();
    const std::string path = themes + "/fuzz.ini";
    fuzz::WriteFile(path, fuzz::Bytes(data, size));

    const shell::ThemeLists lists = shell::ListThemes();
    for (std::size_t i = 0; i < shell::ThemeLists::Count; ++i)
        FUZZ_CHECK(lists.NamesBySize[i].size() == lists.FilesBySize[i].size());
    shell::ThemeEffectFiles(path);

    fuzz::NullWindow window;
    game::SilentAudio audio;
    game::Game game(window, audio);
    shell::TScene scene;
    game.State.Board.BoardSize = 4;
    shell::LoadTheme(scene, game, path);
    FUZZ_CHECK(game.State.Theme.CurrentThemeFile == path);
    game.State.Screen.ScreenMode = game::TScreenMode::Board;
    game.State.Screen.GameReady = true;
    game::FillBoardFromAnswer(game, fuzz::Answer4());
    PlayOver(game);
    return 0;
}
