// The shipped language files: UTF-16 with a mark and CR LF line ends, complete, each with its
// own name, every text present and shaped like the English one, the status messages within
// the labels of the shipped themes, and the English file the same as the built-in texts of
// the program's text catalogue.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/Texts.h"
#include "platform/FileBytes.h"
#include "platform/IniFile.h"
#include "platform/RenderDevice.h"
#include "shell/Languagefile.h"

namespace {

const QString DataDir = KESTROVA_DATA_DIR;
const QString LanguagesDir = DataDir + "/Languages";

// Line 0 and the slots 1 ... 115: the format's 104 slots and eleven texts of the game after them.
constexpr std::size_t ShippedLines = 116;
// Slots that must be empty in every file; BuiltInTexts holds an empty string at each of them too.
const std::set<std::size_t> ReservedSlots{10, 25, 26, 60, 90};

// The built-in English text of every slot, as the program shows it; reserved slots are empty.
constexpr std::array<std::string_view, ShippedLines> BuiltInTexts{
    "",
    "Play Kestrova!",
    "Please wait. Generating puzzle...",
    "Please wait. Restarting puzzle...",
    "Please wait. Loading game...",
    "Game loaded.",
    "Unable to load savegame.",
    "Game saved.",
    "Time",
    "Level",
    "",
    "Show Solution",
    "Puzzle number",
    "Well done!",
    "Game timed out.",
    "Sorry, but you still have",
    "errors!",
    "none",
    "Now click on a cell to be solved.",
    "You are doing well",
    "more to go!",
    "You have",
    "error(s).",
    "Print a page of Sudokus",
    "Print this Sudoku",
    "",
    "",
    "Game",
    "New Puzzle...",
    "Restart Puzzle",
    "Pause",
    "Load Puzzle",
    "Save Puzzle",
    "Solve Desired Cell",
    "Solve Random Cell",
    "Show Progress",
    "Show Errors",
    "Auto Pencil",
    "Print this Sudoku...",
    "Print a page of Sudokus...",
    "Exit",
    "Options",
    "Show Toolbar",
    "Sound Options...",
    "Select language",
    "Help",
    "About...",
    "New Puzzle",
    "Size",
    "Theme",
    "Pattern",
    " Timer ",
    "Invisible",
    "Normal",
    "Countdown",
    "When time expires:",
    "Keep playing",
    "Game over",
    "Start",
    "Cancel",
    "",
    "Random (or click to enter)",
    "Sound Options",
    "Music Volume:",
    "Effects Volume:",
    "Puzzles on the page",
    "Refresh",
    "Print",
    "View Solution",
    "Generating...",
    "Finished. Click Print button.",
    "About Kestrova",
    "Time",
    "Level",
    "Level",
    "Show Solution",
    "Puzzle number",
    " Options ",
    " Options ",
    "Help",
    "Size",
    "Theme",
    "Pattern",
    "Cancel",
    "Mixed",
    "Easy",
    "Medium",
    "Hard",
    "Very Hard",
    "Diabolic",
    "",
    "New Puzzle...",
    "Restart Puzzle",
    "Pause",
    "Print this Sudoku...",
    "none",
    "Mixed",
    "Show Solution",
    "Solve Desired Cell",
    "Solve Random Cell",
    "Show Progress",
    "Show Errors",
    "Auto Pencil",
    "Print a page of Sudokus...",
    "Help",
    "The puzzle could not be made:",
    "Unable to save the game.",
    "No printer was found. The page was saved as:",
    "Contact: ",
    "Web: ",
    "OK",
    "The page could not be printed.",
    "Preview",
    "Starts a new mail to this address",
    "Opens this address in the browser",
    "Opens this document",
};

// One file of the Languages folder: its name, its raw bytes and the parse result, which is empty
// when the bytes do not parse.
struct ShippedFile {
    std::string file;  // relative to the Languages folder
    std::string bytes;
    std::optional<shell::Language> language;
};

// Reads each *.txt file in name order; an unreadable file gives empty bytes, which then go to the
// parser like any other.
std::vector<ShippedFile> ShippedFiles() {
    std::vector<ShippedFile> files;
    const QStringList names = QDir(LanguagesDir).entryList({"*.txt"}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const std::string path = (LanguagesDir + "/" + name).toStdString();
        const std::string bytes =
            platform::ReadFileBytes(path, shell::LanguageFileMaxBytes + 1).value_or(std::string());
        files.push_back({name.toStdString(), bytes, shell::ParseLanguageFile(bytes)});
    }
    return files;
}

// The view carries its length, since a string_view need not end in a null.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

bool IsBlank(QChar c) { return c.isSpace() || c == QChar(0x00A0); }

// True for a text that starts with three digits and an equals sign, such as "012=Play"; "12=x" is
// false, since its fourth character is not '='.
bool LooksLikeOverride(std::string_view text) {
    return text.size() >= 4 && text[3] == '=' &&
           std::all_of(text.begin(), text.begin() + 3, [](char c) { return c >= '0' && c <= '9'; });
}

// Each file must parse, ReadLanguageName must read the same name from its path, and the names
// together must be exactly these ten.
TEST(LanguageFiles, TheEnglishReferenceAndNineTranslationsAreShippedEachUnderItsOwnName) {
    std::vector<std::string> names;
    for (const ShippedFile& shipped : ShippedFiles()) {
        ASSERT_TRUE(shipped.language) << shipped.file << " is corrupt";
        names.push_back(shipped.language->Name);
        EXPECT_EQ(shell::ReadLanguageName((LanguagesDir + "/" + QString::fromStdString(shipped.file)).toStdString()),
                  shipped.language->Name);
    }
    // Sorted by UTF-8 bytes, so "Čeština" and "Русский", whose first bytes lie above ASCII, come
    // after all the Latin names.
    std::sort(names.begin(), names.end());
    const std::vector<std::string> expected{"Deutsch",  "English",    "Español", "Français",
                                            "Italiano", "Nederlands", "Polski",  "Português (Brasil)",
                                            "Čeština",  "Русский"};
    EXPECT_EQ(names, expected);
}

TEST(LanguageFiles, EveryFileIsUtf16WithAMarkAndCrLfAfterEveryLine) {
    for (const ShippedFile& shipped : ShippedFiles()) {
        const std::string& bytes = shipped.bytes;
        // Six bytes is the least a file can hold: the two-byte mark and one CR LF pair of two
        // bytes each.
        ASSERT_GE(bytes.size(), 6u) << shipped.file;
        // FF FE is the little-endian UTF-16 mark, so every character is its low byte then its high
        // byte.
        EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE") << shipped.file;
        EXPECT_EQ(bytes.size() % 2, 0u) << shipped.file;
        std::size_t lineEnds = 0;
        // Steps one UTF-16 unit at a time from just past the mark; a CR or LF counts only with a
        // zero high byte.
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const bool cr = bytes[i] == '\r' && bytes[i + 1] == '\0';
            const bool lf = bytes[i] == '\n' && bytes[i + 1] == '\0';
            const bool nextIsLf = i + 3 < bytes.size() && bytes[i + 2] == '\n' && bytes[i + 3] == '\0';
            // At the first unit, i - 2 is the mark itself, so a file whose first unit is an LF
            // fails here.
            const bool afterCr = bytes[i - 2] == '\r' && bytes[i - 1] == '\0';
            EXPECT_TRUE(!cr || nextIsLf) << shipped.file << ": a CR without LF at byte " << i;
            EXPECT_TRUE(!lf || afterCr) << shipped.file << ": an LF without CR at byte " << i;
            if (lf) ++lineEnds;
        }
        EXPECT_EQ(lineEnds, ShippedLines) << shipped.file;
        // The last line ends in CR LF too, not at the end of the file.
        EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\r\0\n\0", 4)) << shipped.file;
    }
}

TEST(LanguageFiles, EveryFileHasEveryTextOnOneLineAndNoneByAccident) {
    for (const ShippedFile& shipped : ShippedFiles()) {
        ASSERT_TRUE(shipped.language) << shipped.file;
        const shell::Language& language = *shipped.language;
        // Every file has all 116 slots, the name line included.
        EXPECT_EQ(language.Slots.size(), ShippedLines) << shipped.file;
        EXPECT_FALSE(language.Name.empty()) << shipped.file;
        EXPECT_EQ(language.Name, language.Slot(0)) << shipped.file;
        for (std::size_t slot = 1; slot < ShippedLines; ++slot) {
            const std::string_view raw = language.Slot(slot);
            const QString text = Text(raw);
            const std::string where = shipped.file + " slot " + std::to_string(slot) + " \"" + std::string(raw) + "\"";
            // Reserved slots must stay empty and skip the other checks.
            if (ReservedSlots.contains(slot)) {
                EXPECT_TRUE(text.isEmpty()) << where;
                continue;
            }
            // ASSERT ends the test on the first empty text, since the checks after it read its
            // first and last characters.
            ASSERT_FALSE(text.isEmpty()) << where;
            EXPECT_FALSE(LooksLikeOverride(raw)) << where;
            // No control character and no Unicode line or paragraph separator, any of which would
            // break the one-line rule.
            for (const QChar c : text)
                EXPECT_TRUE(c.category() != QChar::Other_Control && c != QChar::LineSeparator &&
                            c != QChar::ParagraphSeparator)
                    << where;
            EXPECT_FALSE(IsBlank(text.front())) << where;
            // The captions of the two links end in one blank like the built-in ones; the group
            // box captions get theirs from the program.
            const bool endsInBlank = slot == 108 || slot == 109;
            EXPECT_EQ(IsBlank(text.back()), endsInBlank) << where;
            if (endsInBlank) {
                EXPECT_FALSE(IsBlank(text[text.size() - 2])) << where;
            }
        }
    }
}

TEST(LanguageFiles, TheEnglishFileHoldsTheBuiltInTexts) {
    const std::string bytes =
        platform::ReadFileBytes((LanguagesDir + "/English.txt").toStdString(), shell::LanguageFileMaxBytes + 1)
            .value_or(std::string());
    const std::optional<shell::Language> english = shell::ParseLanguageFile(bytes);
    ASSERT_TRUE(english);
    EXPECT_EQ(english->Name, "English");
    // The catalogue must have as many slots as a file has lines, so the loop covers all of it.
    ASSERT_EQ(game::TextSlotCount, ShippedLines);
    for (std::size_t slot = 1; slot < ShippedLines; ++slot) {
        const auto textSlot = static_cast<game::TextSlot>(slot);
        EXPECT_EQ(game::BuiltInText(textSlot), BuiltInTexts[slot]) << "slot " << slot;
        // SlotText given the English file's text must also give the built-in text, so loading the
        // English file changes nothing shown.
        EXPECT_EQ(game::SlotText(textSlot, english->Slot(slot)), BuiltInTexts[slot]) << "slot " << slot;
    }
}

TEST(LanguageFiles, TranslationsKeepTheShapeOfTheEnglishTexts) {
    for (const ShippedFile& shipped : ShippedFiles()) {
        ASSERT_TRUE(shipped.language) << shipped.file;
        const shell::Language& language = *shipped.language;
        for (std::size_t slot = 1; slot < ShippedLines; ++slot) {
            // Both are trimmed, so the padding of " Timer " and " Options " does not count.
            const QString english = Text(BuiltInTexts[slot]).trimmed();
            const QString text = Text(language.Slot(slot)).trimmed();
            const std::string where =
                shipped.file + " slot " + std::to_string(slot) + " \"" + text.toStdString() + "\"";
            // Commands that open a dialog and texts that announce a wait end in "...".
            EXPECT_EQ(text.endsWith("..."), english.endsWith("...")) << where;
            // Labels and captions followed by a value end in a colon (a message may add one
            // before its number where the language counts that way).
            if (english.endsWith(':')) {
                EXPECT_TRUE(text.endsWith(':')) << where;
            }
            // The program's name is never translated.
            if (english.contains("Kestrova")) {
                EXPECT_TRUE(text.contains("Kestrova")) << where;
            }
        }
        std::set<std::string_view> levels;
        // Slots 84 to 89 are the six level names, Mixed to Diabolic; a repeated name collapses in
        // the set and drops the count below six.
        for (std::size_t slot = 84; slot <= 89; ++slot) levels.insert(language.Slot(slot));
        EXPECT_EQ(levels.size(), 6u) << shipped.file << ": the level list repeats a name";
    }
}

// The narrowest Status, Indicator and Timer labels of the shipped themes.
struct LabelWidths {
    // 800 is both the start and the default for a theme that lacks the key, so only a narrower
    // label lowers it.
    int status = 800;
    int indicator = 800;
    int timer = 800;
};

// Takes the minimum of each width over every theme file, so a text that fits here fits every
// theme.
LabelWidths ShippedLabelWidths() {
    LabelWidths widths;
    const QStringList themes = QDir(DataDir + "/Themes").entryList({"*.ini"}, QDir::Files, QDir::Name);
    for (const QString& theme : themes) {
        const platform::IniFile ini((DataDir + "/Themes/" + theme).toStdString());
        widths.status = std::min(widths.status, ini.ReadInteger("Labels", "StatusW", 800));
        widths.indicator = std::min(widths.indicator, ini.ReadInteger("Labels", "IndicatorW", 800));
        widths.timer = std::min(widths.timer, ini.ReadInteger("Labels", "TimerW", 800));
    }
    return widths;
}

TEST(LanguageFiles, StatusIndicatorAndTimerTextsFitTheirLabelsOnOneLine) {
    const platform::IniFile layout((DataDir + "/Sudoku.ini").toStdString());
    // The label font comes from the Labels section of Sudoku.ini, with 20, Arial and 2 where a key
    // is missing.
    const platform::Font font(layout.ReadInteger("Labels", "FontHeight", 20),
                              QString::fromStdString(layout.ReadString("Labels", "FontFace", "Arial")),
                              layout.ReadInteger("Labels", "TypeQuality", 2));
    const QFontMetrics metrics(font.QtFont());
    const LabelWidths widths = ShippedLabelWidths();
    const QString most = "81";  // wrong or empty cells on the largest board the dialogs offer

    for (const ShippedFile& shipped : ShippedFiles()) {
        ASSERT_TRUE(shipped.language) << shipped.file;
        // Falls back to the English text where the file leaves a slot empty.
        const auto slot = [&](std::size_t n) {
            const QString text = Text(shipped.language->Slot(n));
            return text.isEmpty() ? Text(BuiltInTexts[n]) : text;
        };
        QString longestLevel;
        // The widest of the five level names in slots 85 to 89, measured in pixels; Mixed, slot
        // 84, is left out, and the empty start loses to any name.
        for (std::size_t n = 85; n <= 89; ++n)
            if (metrics.horizontalAdvance(slot(n)) > metrics.horizontalAdvance(longestLevel)) longestLevel = slot(n);

        // Each entry is a text as a label shows it, paired with its width; the counts are filled
        // in, so slot 15, "81" and slot 16 give "Sorry, but you still have 81 errors!" in English.
        const std::vector<std::pair<QString, int>> shown{
            {slot(1), widths.status},
            {slot(2), widths.status},
            {slot(3), widths.status},
            {slot(4), widths.status},
            {slot(5), widths.status},
            {slot(6), widths.status},
            {slot(7), widths.status},
            {slot(13), widths.status},
            {slot(14), widths.status},
            {slot(15) + " " + most + " " + slot(16), widths.status},
            {slot(18), widths.status},
            {slot(19) + ", " + most + " " + slot(20), widths.status},
            {slot(21) + " " + most + " " + slot(22), widths.status},
            {slot(105), widths.status},
            {slot(106), widths.status},
            {slot(12) + ": 2147483647 - " + slot(9) + ": " + longestLevel, widths.indicator},
            {slot(8) + ": -23:59:59", widths.timer},
        };
        // 2147483647, the largest 32-bit int, gives the longest puzzle number and "-23:59:59" a
        // long timer text; each text must fit the narrowest label of its kind.
        for (const auto& [text, width] : shown)
            EXPECT_LE(metrics.horizontalAdvance(text), width) << shipped.file << ": " << text.toStdString();
    }
}

}  // namespace
