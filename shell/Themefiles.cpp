#include "Themefiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "Dxglobalvars.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"

namespace shell {

namespace {

bool FileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

bool HasIniExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return extension == ".ini";
}

// The full path of a file a theme names (relative to the Themes folder); empty for an empty value.
std::string ThemeValuePath(const std::string& value) {
    return value.empty() ? std::string() : platform::ProgramFolder::FullPath("Themes/" + value);
}

std::string Numbered(const char* before, int number, const char* after) {
    return before + std::to_string(number) + after;
}

}  // namespace

ThemeLists ListThemes() {
    ThemeLists lists;
    const std::filesystem::path folder = std::filesystem::path(platform::ProgramFolder::FullPath("Themes"));
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return lists;
    for (const std::filesystem::directory_entry& entry : entries) {
        if (entry.is_directory(error) || !HasIniExtension(entry.path())) continue;
        const std::string path = entry.path().string();
        const platform::IniFile ini(path);
        const int size = ini.ReadInteger("General", "Size", 0);
        const std::string name = ini.ReadString("General", "Name", "");
        if (size < 4 || size > game::MaxBoardSize || name.empty()) continue;
        const auto index = static_cast<std::size_t>(size - ThemeLists::FirstSize);
        lists.NamesBySize[index].push_back(name);
        lists.FilesBySize[index].push_back(path);
    }
    return lists;
}

void LoadTheme(TScene& scene, game::Game& game, const std::string& path) {
    if (!FileExists(path)) return;
    game::GameState& state = game.State;
    state.PreviousThemeFile = state.CurrentThemeFile;
    state.CurrentThemeFile = path;
    const platform::IniFile ini(path);

    const struct {
        const char* Section;
        const char* Key;
        TexturePtr TScene::*Picture;
    } pictures[] = {
        {"Board", "BackGround", &TScene::BackgroundPicture}, {"Board", "Grid", &TScene::GridPicture},
        {"Paused", "Picture", &TScene::PausedPicture},      {"EndGame", "Picture", &TScene::EndGamePicture},
        {"TimeoutGame", "Picture", &TScene::TimeoutGamePicture}, {"Pieces", "Picture", &TScene::PiecesPicture},
        {"Pencil", "Picture", &TScene::PencilPicture},
    };
    for (const auto& picture : pictures) {
        const std::string file = ThemeValuePath(ini.ReadString(picture.Section, picture.Key, ""));
        if (!FileExists(file)) continue;
        (scene.*picture.Picture).reset();
        scene.*picture.Picture = LoadPicture(scene, file);
    }

    state.BoardPosX = ReadPixels(ini, "Board", "PosX", 180);
    state.BoardPosY = ReadPixels(ini, "Board", "PosY", 60);
    state.SquareWidth = ReadPixels(ini, "Board", "SquareWidth", 52);
    state.PieceWidth = ReadPixels(ini, "Pieces", "Width", 52);
    state.PieceHeight = state.PieceWidth;
    state.GridX = ReadPixels(ini, "Board", "GridX", 0);
    state.GridY = ReadPixels(ini, "Board", "GridY", 0);
    state.GridW = ReadPixels(ini, "Board", "GridW", 0);
    state.GridH = ReadPixels(ini, "Board", "GridH", 0);

    LoadPaletteLayout(scene, state, path);
    for (SpritePtr& sprite : scene.CellSprites) sprite.reset();
    LayoutBoardCells(scene, state);
    ResetPencilLayout(scene, state);

    const std::string music = ThemeValuePath(ini.ReadString("SFX", "Music", ""));
    if (FileExists(music)) {
        state.PreviousMusicFile = state.CurrentMusicFile;
        state.CurrentMusicFile = music;
        if (state.PreviousThemeFile != state.CurrentThemeFile || state.PreviousMusicFile != state.CurrentMusicFile)
            game.Audio.StartMusicFade(state.CurrentMusicFile);
    }
    game.Audio.LoadThemeEffects(state.CurrentThemeFile);

    ReadLabelKeys(ini, "Labels", "Status", scene.Labels[StatusLabel], 0, 544, 18);
    state.StatusText = state.Texts.PlayText;
    ReadLabelKeys(ini, "Labels", "Timer", scene.Labels[TimerLabel], 0, 584, 18);
    state.TimerText = state.Texts.TimeWord + ": 00:00:00";
    ReadLabelKeys(ini, "Labels", "Indicator", scene.Labels[IndicatorLabel], 0, 564, 18);
    state.IndicatorText.clear();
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
    if (scene.DX9Vars.Device) scene.PaletteSprite = scene.DX9Vars.Device->CreateSprite();
    for (int i = 0; i < game::MaxBoardSize; ++i) {
        game::TPaletteSlot& slot = state.Palette[static_cast<std::size_t>(i)];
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
    state.BoardSize = std::min(state.BoardSize, game::MaxBoardSize);
    const int n = std::max(state.BoardSize, 0);
    const int inset = (state.SquareWidth - state.PieceWidth) / 2;
    platform::RenderDevice* device = scene.DX9Vars.Device.get();
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            const auto k = static_cast<std::size_t>(row * n + column);
            scene.CellSprites[k] = device ? device->CreateSprite() : nullptr;
            game::TPieceSprite& cell = state.Cells[k];
            cell.X = cell.HomeX = state.BoardPosX + inset + column * state.SquareWidth;
            cell.Y = cell.HomeY = state.BoardPosY + inset + row * state.SquareWidth;
            cell.Value = 1;
            cell.Look = game::LookWrong;
            cell.Movable = 0;
            cell.Occupied = 0;
        }
    const auto drag = static_cast<std::size_t>(n * n);
    scene.CellSprites[drag] = device ? device->CreateSprite() : nullptr;
    state.Cells[drag].Movable = 0;
    state.Cells[drag].Occupied = 0;
}

void ResetPencilLayout(TScene& scene, game::GameState& state) {
    for (auto& marks : state.PencilMarks) marks.fill(0);
    for (auto& marks : state.SavedPencilMarks) marks.fill(0);
    if (FileExists(state.CurrentThemeFile)) {
        const platform::IniFile ini(state.CurrentThemeFile);
        for (int d = 0; d < std::min(state.BoardSize, game::MaxBoardSize); ++d) {
            game::TPencilRect& rect = state.PencilRects[static_cast<std::size_t>(d)];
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
