// The layout file "Sudoku.ini" in the program folder: the label font, the title and end
// screens, the Title label, the help file, the countdown lengths, the print theme and the
// default language; and the label record that this file and the theme files fill.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class IniFile;
class Font;
class Sprite;
}  // namespace platform

namespace shell {

inline constexpr const char* LayoutFileName = "Sudoku.ini";

// A colour with its alpha, as a colour text gives it.
struct ArgbColor {
    std::int32_t Alpha = 255;
    std::uint8_t Red = 255;
    std::uint8_t Green = 255;
    std::uint8_t Blue = 255;

    bool operator==(const ArgbColor&) const = default;
};

inline constexpr ArgbColor DefaultTextColor{255, 255, 255, 255};
inline constexpr ArgbColor DefaultShadowColor{100, 0, 0, 0};

// Reads a colour text: exactly 8 characters, four hexadecimal pairs alpha, red, green, blue
// (a character that is not a hexadecimal digit counts as 0); any other length gives `def`.
ArgbColor ParseColorText(std::string_view text, ArgbColor def);

// One on-screen label. Its text is the game's label text of the same index.
struct LabelStyle {
    std::shared_ptr<platform::Sprite> Sprite;  // always the shared label sprite
    std::shared_ptr<platform::Font> Font;      // always the label font
    std::int32_t X = 0;                        // text rectangle in scene pixels
    std::int32_t Y = 0;
    std::int32_t H = 0;
    std::int32_t W = 0;
    std::int32_t ShadowOffset = 1;  // shadow displacement right and down
    std::int32_t ShadowAlpha = 100;
    std::int32_t TextAlpha = 255;
    std::int32_t Align = 0;  // 0 left, 1 centred, 2 right
    std::array<std::uint8_t, 3> TextColor{255, 255, 255};
    std::array<std::uint8_t, 3> ShadowColor{0, 0, 0};
};

// Positions of the labels in the label array.
enum LabelIndex { StatusLabel = 0, TimerLabel = 1, TitleLabel = 2, IndicatorLabel = 3 };
using LabelArray = std::array<LabelStyle, 4>;

// Puts a label back to its state before any file is read, keeping its rectangle.
void ResetLabelStyle(LabelStyle& label);

// A pixel position or size from the layout file or a theme file, kept within
// +-PixelLimit so that the scene's arithmetic on it cannot overflow; no scene comes near it.
inline constexpr int PixelLimit = 1'000'000;
int ReadPixels(const platform::IniFile& ini, std::string_view section, std::string_view key, int def);

// Reads the seven keys prefix + X, Y, H, W, A, ARGB, ShadowARGB of `section` into `label`:
// X, Y and H with the defaults given, W with the default 800 - X, A keeping only 1 and 2,
// the colours by the colour text rule.
void ReadLabelKeys(const platform::IniFile& ini, std::string_view section, std::string_view prefix, LabelStyle& label,
                   int defaultX, int defaultY, int defaultH);

// Everything the layout file says, with the defaults of a missing file or key. Paths are
// full paths under the program folder, empty when the key is absent.
struct LayoutSettings {
    std::int32_t FontHeight = 20;
    std::string FontFace = "Arial";
    std::int32_t TypeQuality = 1;  // 1 ClearType-like, 2 antialiased, else the system default
    std::string TitlePicture;
    std::string TitleMusic;
    std::string EndMusic;
    std::string EndPicture;
    std::string HelpFile;                        // as written in the file
    std::vector<std::int32_t> CountdownMinutes;  // lengths above 0, in choice order
    std::string PrintDefaultTheme = "Standard Numbers";
    std::string Language;
    bool Exists = false;  // the file was found
};

// Reads the layout file at `path` (normally LayoutFilePath()).
LayoutSettings ReadLayoutSettings(const std::string& path);
// The layout file of the program folder.
std::string LayoutFilePath();

// Reads the Title label keys of the layout file at `path` into `label` (defaults 340, 560, 18).
void ReadTitleLabel(const std::string& path, LabelStyle& label);

}  // namespace shell
