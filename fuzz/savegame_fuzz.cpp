// Saved games: Savegame.ini read key by key into a saved game, written back and read again,
// and its Game and Pencil texts laid on a board.
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "FuzzSupport.h"
#include "game/Game.h"
#include "game/Newgame.h"
#include "game/Savegame.h"
#include "platform/IniFile.h"

namespace {

game::SavedGame ReadBack(const platform::IniFile& ini) {
    return game::ReadSavedGame(platform::IniFile::FromText(ini.Text()));
}

// A value read from a line may hold a lone CR (only LF and CR LF end a line); the writer takes
// no line break, so such a text is not written: `over` keeps the line it came from, a new
// file has none, and the theme is written empty.
game::SavedGame Writable(game::SavedGame saved, bool over) {
    const auto unwritable = [](const std::string& text) { return text.find('\r') != std::string::npos; };
    if (unwritable(saved.Theme)) saved.Theme.clear();
    if (over) return saved;
    for (std::string* text : {&saved.Pattern, &saved.Game, &saved.Pencil})
        if (unwritable(*text)) text->clear();
    return saved;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::IniFile file = platform::IniFile::FromText(fuzz::Bytes(data, size));
    const game::SavedGame saved = game::ReadSavedGame(file);
    FUZZ_CHECK(saved.Level >= 1 && saved.Level <= 5 && saved.Size >= 4 && saved.Size <= 9);
    FUZZ_CHECK(saved.Time >= 0 && saved.Time <= game::MaxSavedSeconds);

    // Written into a new file and over the file it came from, it reads back as it was.
    platform::IniFile fresh = platform::IniFile::FromText("");
    game::PutSavedGame(fresh, saved);
    FUZZ_CHECK(ReadBack(fresh) == Writable(saved, false));
    platform::IniFile over = file;
    game::PutSavedGame(over, saved);
    FUZZ_CHECK(ReadBack(over) == Writable(saved, true));

    fuzz::NullWindow window;
    game::SilentAudio audio;
    game::Game game(window, audio);
    game.State.Board.BoardSize = 4;
    game::FillBoardFromAnswer(game, fuzz::Answer4());
    game::PlacePiecesFromText(game, saved.Game);
    game::PencilMarksFromText(game, saved.Pencil);
    FUZZ_CHECK(game::GameText(game.State).size() == 16);
    for (int k = 0; k < 16; ++k) {
        const int mask = game::PencilMaskOfCell(game.State, k);
        FUZZ_CHECK(mask >= 0 && mask < (1 << 4));
    }
    game::PencilText(game.State);
    return 0;
}
