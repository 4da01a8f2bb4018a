/*
 * Applies theme files from the program's Themes folder to the scene and the game state. ListThemes
 * groups the themes by board size. LoadTheme applies one theme: pictures, board geometry, palette,
 * board cells, pencil rectangles, music, sound effects and three labels. It records the file as
 * CurrentThemeFile before calling ResetPencilLayout, which reads its rectangles from that field,
 * so this order matters.
 */
#include "Themefiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "Dxglobalvars.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/Text.h"

namespace shell {

namespace {

bool FileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

bool HasIniExtension(const std::filesystem::path& file) {
    return platform::FoldCase(file.extension().string()) == ".ini";
}

// The full path of a file a theme names (relative to the Themes folder); empty for an empty value.
std::string ThemeValuePath(const std::string& value) {
    return value.empty() ? std::string() : platform::ProgramFolder::FullPath("Themes/" + value);
}

std::string Numbered(const char* before, int number, const char* after) {
    // Numbered("Sprite", 3, "X") gives "Sprite3X", and Numbered("X", 0, "_t") gives "X0_t".
    return before + std::to_string(number) + after;
}

}  // namespace

ThemeLists ListThemes() {
    ThemeLists lists;
    const std::filesystem::path folder = std::filesystem::path(platform::ProgramFolder::FullPath("Themes"));
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return lists;
    // By file name without regard to case, so that every machine lists (and pre-selects) the
    // themes of a size in the same order, whatever order its file system keeps.
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::directory_entry& entry : entries)
        if (!entry.is_directory(error) && HasIniExtension(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end(), [](const std::filesystem::path& a, const std::filesystem::path& b) {
        const std::string x = platform::FoldCase(a.filename().string()), y = platform::FoldCase(b.filename().string());
        // Names equal after folding, such as "a.ini" and "A.ini", fall back to an exact
        // comparison, so their order is still fixed.
        return x != y ? x < y : a.filename() < b.filename();
    });
    for (const std::filesystem::path& file : files) {
        const std::string path = file.string();
        const platform::IniFile ini(path);
        const int size = ini.ReadInteger("General", "Size", 0);
        const std::string name = ini.ReadString("General", "Name", "");
        // A theme with no name, or with a size outside 4 to game::MaxBoardSize, is left out. The
        // list index is the size minus ThemeLists::FirstSize, and names and files share that index
        // position for position.
        if (size < 4 || size > game::MaxBoardSize || name.empty()) continue;
        const auto index = static_cast<std::size_t>(size - ThemeLists::FirstSize);
        lists.NamesBySize[index].push_back(name);
        lists.FilesBySize[index].push_back(path);
    }
    return lists;
}

void LoadTheme(TScene& scene, game::Game& game, const std::string& path) {
    // A missing file changes nothing, not even the current theme file.
    if (!FileExists(path)) return;
    game::GameState& state = game.State;
    // The old value is kept so the music step below can tell whether the theme changed.
    state.Theme.PreviousThemeFile = state.Theme.CurrentThemeFile;
    state.Theme.CurrentThemeFile = path;
    const platform::IniFile ini(path);

    const struct {
        const char* Section;
        const char* Key;
        TexturePtr TScene::*Picture;
    } pictures[] = {
        {"Board", "BackGround", &TScene::BackgroundPicture},     {"Board", "Grid", &TScene::GridPicture},
        {"Paused", "Picture", &TScene::PausedPicture},           {"EndGame", "Picture", &TScene::EndGamePicture},
        {"TimeoutGame", "Picture", &TScene::TimeoutGamePicture}, {"Pieces", "Picture", &TScene::PiecesPicture},
        {"Pencil", "Picture", &TScene::PencilPicture},
    };
    for (const auto& picture : pictures) {
        const std::string file = ThemeValuePath(ini.ReadString(picture.Section, picture.Key, ""));
        // A picture whose file is missing keeps the one already loaded.
        if (!FileExists(file)) continue;
        (scene.*picture.Picture).reset();
        scene.*picture.Picture = LoadPicture(scene, file);
    }

    state.Theme.BoardPosX = ReadPixels(ini, "Board", "PosX", 180);
    state.Theme.BoardPosY = ReadPixels(ini, "Board", "PosY", 60);
    state.Theme.SquareWidth = ReadPixels(ini, "Board", "SquareWidth", 52);
    state.Theme.PieceWidth = ReadPixels(ini, "Pieces", "Width", 52);
    state.Theme.PieceHeight = state.Theme.PieceWidth;
    state.Theme.GridX = ReadPixels(ini, "Board", "GridX", 0);
    state.Theme.GridY = ReadPixels(ini, "Board", "GridY", 0);
    state.Theme.GridW = ReadPixels(ini, "Board", "GridW", 0);
    state.Theme.GridH = ReadPixels(ini, "Board", "GridH", 0);

    LoadPaletteLayout(scene, state, path);
    // Every cell sprite is released first; LayoutBoardCells then creates only those the current
    // board size uses, plus the drag cell.
    for (SpritePtr& sprite : scene.CellSprites) sprite.reset();
    LayoutBoardCells(scene, state);
    ResetPencilLayout(scene, state);

    const std::string music = ThemeValuePath(ini.ReadString("SFX", "Music", ""));
    if (FileExists(music)) {
        state.Media.PreviousMusicFile = state.Media.CurrentMusicFile;
        state.Media.CurrentMusicFile = music;
        // Music restarts with a fade only when the theme or the music file changed, so reapplying
        // the same theme with the same music leaves it playing. A theme that names no existing
        // music leaves both music fields as they were.
        if (state.Theme.PreviousThemeFile != state.Theme.CurrentThemeFile ||
            state.Media.PreviousMusicFile != state.Media.CurrentMusicFile)
            game.Audio.StartMusicFade(state.Media.CurrentMusicFile);
    }
    game.Audio.LoadThemeEffects(state.Theme.CurrentThemeFile);

    // The three labels default to the left edge, 18 pixels high, at Y 544, 584 and 564; the Title
    // label is not read here.
    ReadLabelKeys(ini, "Labels", "Status", scene.Labels[StatusLabel], 0, 544, 18);
    state.Labels.StatusText = state.Texts.PlayText;
    ReadLabelKeys(ini, "Labels", "Timer", scene.Labels[TimerLabel], 0, 584, 18);
    state.Labels.TimerText = state.Texts.TimeWord + ": 00:00:00";
    ReadLabelKeys(ini, "Labels", "Indicator", scene.Labels[IndicatorLabel], 0, 564, 18);
    state.Labels.IndicatorText.clear();
}

game::DeviceAudio::EffectFiles ThemeEffectFiles(const std::string& themeFile) {
    const platform::IniFile ini(themeFile);
    game::DeviceAudio::EffectFiles files;
    for (int slot = 0; slot < game::SoundEffectCount; ++slot)
        files[static_cast<std::size_t>(slot)] =
            ThemeValuePath(ini.ReadString("SFX", game::SoundEffectKey(static_cast<game::SoundEffect>(slot)), ""));
    return files;
}

void LoadPaletteLayout(TScene& scene, game::GameState& state, const std::string& path) {
    if (!FileExists(path)) return;
    const platform::IniFile ini(path);
    scene.PaletteSprite.reset();
    // Without a render device the palette sprite stays empty, and the cell and pencil sprites
    // below are handled the same way.
    if (scene.DX9Vars.Device) scene.PaletteSprite = scene.DX9Vars.Device->CreateSprite();
    for (int i = 0; i < game::MaxBoardSize; ++i) {
        game::TPaletteSlot& slot = state.Board.Palette[static_cast<std::size_t>(i)];
        // The home position is the position read from the file, and slot i always holds value i +
        // 1; the section name "PalleteSprites" is used as written.
        slot.X = slot.HomeX = ReadPixels(ini, "PalleteSprites", Numbered("Sprite", i, "X"), 0);
        slot.Y = slot.HomeY = ReadPixels(ini, "PalleteSprites", Numbered("Sprite", i, "Y"), 0);
        slot.Value = i + 1;
        slot.Look = game::LookGiven;
        slot.Occupied = 1;
        slot.Movable = 0;
        slot.Count = 0;
    }
}

void LayoutBoardCells(TScene& scene, game::GameState& state) {
    // A size above game::MaxBoardSize is cut down in the state itself. A negative size lays out no
    // cells, only the drag cell at index 0.
    state.Board.BoardSize = std::min(state.Board.BoardSize, game::MaxBoardSize);
    const int n = std::max(state.Board.BoardSize, 0);
    // Centres a piece in its square: with SquareWidth 52 and PieceWidth 44 the inset is 4, and an
    // odd difference such as 7 truncates to 3.
    const int inset = (state.Theme.SquareWidth - state.Theme.PieceWidth) / 2;
    platform::RenderDevice* device = scene.DX9Vars.Device.get();
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            const auto k = static_cast<std::size_t>(row * n + column);
            scene.CellSprites[k] = device ? device->CreateSprite() : nullptr;
            game::TPieceSprite& cell = state.Board.Cells[k];
            cell.X = cell.HomeX = state.Theme.BoardPosX + inset + column * state.Theme.SquareWidth;
            // With BoardPosX 180, BoardPosY 60, SquareWidth 52 and inset 4, row 1, column 2 lands
            // at X 180 + 4 + 104 = 288 and Y 60 + 4 + 52 = 116.
            cell.Y = cell.HomeY = state.Theme.BoardPosY + inset + row * state.Theme.SquareWidth;
            cell.Value = 1;
            cell.Look = game::LookWrong;
            cell.Movable = 0;
            cell.Occupied = 0;
        }
    // The cell just after the n by n grid is the drag cell. It gets a sprite but keeps its
    // position, value and look.
    const auto drag = static_cast<std::size_t>(n * n);
    scene.CellSprites[drag] = device ? device->CreateSprite() : nullptr;
    state.Board.Cells[drag].Movable = 0;
    state.Board.Cells[drag].Occupied = 0;
}

void ResetPencilLayout(TScene& scene, game::GameState& state) {
    // Both the current and the saved pencil marks are cleared, whether or not a theme file is
    // found.
    for (auto& marks : state.Board.PencilMarks) marks.fill(0);
    for (auto& marks : state.Board.SavedPencilMarks) marks.fill(0);
    if (FileExists(state.Theme.CurrentThemeFile)) {
        const platform::IniFile ini(state.Theme.CurrentThemeFile);
        // Only the first BoardSize rectangles are read, from keys such as X0_t and Y0_b.
        // Rectangles past the board size keep their values, and so do all of them when the theme
        // file is missing.
        for (int d = 0; d < std::min(state.Board.BoardSize, game::MaxBoardSize); ++d) {
            game::TPencilRect& rect = state.Theme.PencilRects[static_cast<std::size_t>(d)];
            rect.Left = ReadPixels(ini, "Pencil", Numbered("X", d, "_t"), 0);
            rect.Top = ReadPixels(ini, "Pencil", Numbered("Y", d, "_t"), 0);
            rect.Right = ReadPixels(ini, "Pencil", Numbered("X", d, "_b"), 0);
            rect.Bottom = ReadPixels(ini, "Pencil", Numbered("Y", d, "_b"), 0);
        }
    }
    scene.PencilSprite.reset();
    if (scene.DX9Vars.Device) scene.PencilSprite = scene.DX9Vars.Device->CreateSprite();
}

}  // namespace shell
