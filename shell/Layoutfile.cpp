/*
 * Turns the layout file into LayoutSettings and the Title label, and holds the helpers that theme
 * files share: colour texts become ArgbColor, pixel values are clamped, and a label's keys are
 * read in one pass. Every read goes through IniFile with a default, so a missing file or key
 * yields the defaults of LayoutSettings and LabelStyle.
 */
#include "Layoutfile.h"

#include <algorithm>

#include "platform/IniFile.h"
#include "platform/IniSlots.h"
#include "platform/ProgramFolder.h"

namespace shell {

namespace {

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    // Any other character counts as 0, so a malformed colour text still gives a colour instead of
    // failing.
    return 0;
}

std::uint8_t HexPair(std::string_view text, std::size_t at) {
    return static_cast<std::uint8_t>(HexDigit(text[at]) * 16 + HexDigit(text[at + 1]));
}

std::string Key(std::string_view prefix, std::string_view suffix) { return std::string(prefix) + std::string(suffix); }

// A path key: the full path of a non-empty value, else empty.
std::string PathValue(const platform::IniFile& ini, std::string_view section, std::string_view key) {
    return platform::ProgramFolder::FullPath(ini.ReadString(section, key, ""));
}

}  // namespace

ArgbColor ParseColorText(std::string_view text, ArgbColor def) {
    // The length check comes first, so HexPair never reads past the text; "80FF0000" gives alpha
    // 128, red 255, green 0, blue 0.
    if (text.size() != 8) return def;
    return {HexPair(text, 0), HexPair(text, 2), HexPair(text, 4), HexPair(text, 6)};
}

void ResetLabelStyle(LabelStyle& label) {
    // A default-constructed style, so Sprite, Font, colours, alphas, alignment and ShadowOffset
    // all go back to their defaults; only the rectangle is copied over.
    LabelStyle fresh;
    fresh.X = label.X;
    fresh.Y = label.Y;
    fresh.H = label.H;
    fresh.W = label.W;
    label = fresh;
}

int ReadPixels(const platform::IniFile& ini, std::string_view section, std::string_view key, int def) {
    // The clamp also applies to the default, so 5000000 becomes 1000000 and -2000000 becomes
    // -1000000.
    return std::clamp(ini.ReadInteger(section, key, def), -PixelLimit, PixelLimit);
}

void ReadLabelKeys(const platform::IniFile& ini, std::string_view section, std::string_view prefix, LabelStyle& label,
                   int defaultX, int defaultY, int defaultH) {
    label.X = ReadPixels(ini, section, Key(prefix, "X"), defaultX);
    label.Y = ReadPixels(ini, section, Key(prefix, "Y"), defaultY);
    label.H = ReadPixels(ini, section, Key(prefix, "H"), defaultH);
    // The default uses X as already read and clamped: with X at 340 the width defaults to 460, so
    // the label reaches pixel 800.
    label.W = ReadPixels(ini, section, Key(prefix, "W"), 800 - label.X);
    const int align = ini.ReadInteger(section, Key(prefix, "A"), 0);
    // Any other value, such as 3 or -1, falls back to left alignment.
    label.Align = (align == 1 || align == 2) ? align : 0;
    const ArgbColor text = ParseColorText(ini.ReadString(section, Key(prefix, "ARGB"), ""), DefaultTextColor);
    label.TextAlpha = text.Alpha;
    label.TextColor = {text.Red, text.Green, text.Blue};
    const ArgbColor shadow = ParseColorText(ini.ReadString(section, Key(prefix, "ShadowARGB"), ""), DefaultShadowColor);
    label.ShadowAlpha = shadow.Alpha;
    label.ShadowColor = {shadow.Red, shadow.Green, shadow.Blue};
}

std::string LayoutFilePath() { return platform::ProgramFolder::FullPath(LayoutFileName); }

LayoutSettings ReadLayoutSettings(const std::string& path) {
    const platform::IniFile ini(path);
    LayoutSettings settings;
    settings.Exists = ini.FileExists();
    settings.FontHeight = ReadPixels(ini, "Labels", "FontHeight", settings.FontHeight);
    const std::string face = ini.ReadString("Labels", "FontFace", "");
    // An empty FontFace keeps "Arial"; TypeQuality, unlike the pixel keys, is taken unclamped.
    if (!face.empty()) settings.FontFace = face;
    settings.TypeQuality = ini.ReadInteger("Labels", "TypeQuality", settings.TypeQuality);
    settings.TitlePicture = PathValue(ini, "Title", "TitlePic");
    settings.TitleMusic = PathValue(ini, "Title", "Music");
    settings.EndMusic = PathValue(ini, "End", "Music");
    settings.EndPicture = PathValue(ini, "End", "EndPic");
    settings.HelpFile = ini.ReadString("Help", "HelpFile", "");
    const int choices = ini.ReadInteger("Timer", "OptionsNumber", 0);
    for (const int i : platform::PresentSlots(ini, "Timer", "OptionMins", "", choices)) {
        const int minutes = ini.ReadInteger("Timer", "OptionMins" + std::to_string(i), 0);
        // Lengths of 0 or below are dropped, so the list can be shorter than OptionsNumber.
        if (minutes > 0) settings.CountdownMinutes.push_back(minutes);
    }
    const std::string printTheme = ini.ReadString("Print", "DefaultTheme", "");
    if (!printTheme.empty()) settings.PrintDefaultTheme = printTheme;
    settings.Language = PathValue(ini, "Locale", "Language");
    return settings;
}

void ReadTitleLabel(const std::string& path, LabelStyle& label) {
    ReadLabelKeys(platform::IniFile(path), "Labels", "Title", label, 340, 560, 18);
}

}  // namespace shell
