// Reading language files: complete and corrupt files, override lines, encodings, and the
// bounds that keep a damaged or hostile file from costing time or memory.
#include "shell/Languagefile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using shell::Language;
using shell::ParseLanguageFile;
using shell::ParseLanguageName;

// The little-endian byte-order mark. Every file built here starts with it unless a test strips it.
const std::string Bom = "\xFF\xFE";

// UTF-16 little-endian bytes of the text.
std::string Utf16(std::u16string_view text) {
    // Each UTF-16 code unit is written low byte first. A character outside the basic plane passes
    // through as its two surrogate units.
    std::string bytes;
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// Widens each char to one code unit, which is meaningful only for ASCII text.
std::u16string Ascii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

// Line 0 "Test", then "text 1", "text 2", ...: `count` lines in all.
std::vector<std::u16string> Lines(std::size_t count) {
    // Line n holds "text n", so Slot(n) can be checked by number. For example, Lines(3) gives
    // "Test", "text 1" and "text 2".
    std::vector<std::u16string> lines{u"Test"};
    for (std::size_t n = 1; n < count; ++n) lines.push_back(Ascii("text " + std::to_string(n)));
    return lines;
}

// A language file: a byte-order mark, then every line followed by `ending`.
std::string File(const std::vector<std::u16string>& lines, std::u16string_view ending = u"\r\n") {
    std::string bytes = Bom;
    for (const std::u16string& line : lines) bytes += Utf16(line) + Utf16(ending);
    return bytes;
}

// Turns a refused file into "<corrupt>", so a failed parse shows up in the comparison instead of
// dereferencing an empty optional.
std::string Slot(const std::optional<Language>& language, std::size_t n) {
    return language ? std::string(language->Slot(n)) : "<corrupt>";
}

TEST(LanguageFile, AFileOf105LinesIsCompleteAndOneOf104IsCorrupt) {
    const std::optional<Language> complete = ParseLanguageFile(File(Lines(105)));
    ASSERT_TRUE(complete);
    EXPECT_EQ(complete->Name, "Test");
    EXPECT_EQ(complete->Slots.size(), 105u);
    EXPECT_EQ(complete->Slot(1), "text 1");
    EXPECT_EQ(complete->Slot(104), "text 104");
    // Slot past the last line returns an empty string instead of failing.
    EXPECT_EQ(complete->Slot(105), "");  // no such line: the built-in text stays

    EXPECT_FALSE(ParseLanguageFile(File(Lines(104))));
    // An empty input, and a file holding only the byte-order mark, both count as too few lines.
    EXPECT_FALSE(ParseLanguageFile(""));
    EXPECT_FALSE(ParseLanguageFile(Bom));

    // The last line needs no line end; an empty line with its own line end still counts.
    std::string noFinalEnd = File(Lines(105));
    // Removes one CR LF: two UTF-16 units of two bytes each.
    noFinalEnd.resize(noFinalEnd.size() - 4);
    EXPECT_EQ(Slot(ParseLanguageFile(noFinalEnd), 104), "text 104");
    std::vector<std::u16string> emptyLast = Lines(104);
    // 104 lines plus an empty 105th line with its own line end make a complete file, and slot 104
    // is empty.
    emptyLast.push_back(u"");
    EXPECT_EQ(Slot(ParseLanguageFile(File(emptyLast)), 104), "");
}

TEST(LanguageFile, LfAndCrAloneEndLinesToo) {
    for (const std::u16string_view ending : {u"\n", u"\r"}) {
        const std::optional<Language> language = ParseLanguageFile(File(Lines(105), ending));
        ASSERT_TRUE(language) << (ending == u"\n" ? "LF" : "CR");
        EXPECT_EQ(language->Slots.size(), 105u);
        EXPECT_EQ(language->Slot(57), "text 57");
    }
}

TEST(LanguageFile, AnOverrideLineSetsItsSlotAndStaysTheTextOfItsOwnPosition) {
    std::vector<std::u16string> lines = Lines(105);
    lines[50] = u"003=Bitte warten. Neustart...";
    const std::optional<Language> language = ParseLanguageFile(File(lines));
    EXPECT_EQ(Slot(language, 3), "Bitte warten. Neustart...");
    EXPECT_EQ(Slot(language, 50), "003=Bitte warten. Neustart...");

    lines[60] = u"003=";  // a later override wins, here with the empty text: the built-in one
    EXPECT_EQ(Slot(ParseLanguageFile(File(lines)), 3), "");

    lines[104] = u"104=last";  // the last line may name itself
    EXPECT_EQ(Slot(ParseLanguageFile(File(lines)), 104), "last");
}

TEST(LanguageFile, OverridesReadTheLinesAsWrittenNotAsEarlierOverridesLeftThem) {
    std::vector<std::u16string> lines = Lines(105);
    lines[3] = u"005=five";
    lines[5] = u"007=seven";
    const std::optional<Language> language = ParseLanguageFile(File(lines));
    EXPECT_EQ(Slot(language, 5), "five");
    EXPECT_EQ(Slot(language, 7), "seven");
}

TEST(LanguageFile, LinesThatOnlyLookLikeOverridesAreTexts) {
    struct Case {
        std::u16string line;
        std::string text;
    };
    // Only exactly three ASCII digits at the line's start, followed directly by '=', and not 000,
    // make an override. These cases are plain text, and slot 0 still holding "Test" shows that
    // nothing touched the name.
    const Case cases[] = {
        {u"0003=x", "0003=x"}, {u"000=x", "000=x"},   {u"03=x", "03=x"},
        {u" 03=x", " 03=x"},   {u"+03=x", "+03=x"},   {u"a03=x", "a03=x"},
        {u"003x=", "003x="},   {u"=003=x", "=003=x"}, {u"\uFF10\uFF10\uFF13=x", "\uFF10\uFF10\uFF13=x"}};
    for (const Case& c : cases) {
        std::vector<std::u16string> lines = Lines(105);
        lines[50] = c.line;
        const std::optional<Language> language = ParseLanguageFile(File(lines));
        EXPECT_EQ(Slot(language, 3), "text 3") << c.text;
        EXPECT_EQ(Slot(language, 0), "Test") << c.text;
        EXPECT_EQ(Slot(language, 50), c.text);
    }
}

// With 105 lines the last slot is 104, so "105=x" names a missing slot and the file is refused.
// One more line makes slot 105 exist.
TEST(LanguageFile, AnOverrideNamingASlotBeyondTheLastLineMakesTheFileCorrupt) {
    std::vector<std::u16string> lines = Lines(105);
    lines[20] = u"105=x";
    EXPECT_FALSE(ParseLanguageFile(File(lines)));
    lines.push_back(u"one more line");
    EXPECT_EQ(Slot(ParseLanguageFile(File(lines)), 105), "x");
    lines[20] = u"999=x";
    EXPECT_FALSE(ParseLanguageFile(File(lines)));
}

TEST(LanguageFile, AnEmptyLineLeavesItsSlotEmptySoTheBuiltInTextIsUsed) {
    std::vector<std::u16string> lines = Lines(105);
    lines[40] = u"";
    EXPECT_EQ(Slot(ParseLanguageFile(File(lines)), 40), "");
    // A nameless file is still a complete file; only its name is empty.
    lines[0] = u"";  // no name: not offered in the menu, but the texts still read
    const std::optional<Language> nameless = ParseLanguageFile(File(lines));
    ASSERT_TRUE(nameless);
    EXPECT_EQ(nameless->Name, "");
    EXPECT_EQ(nameless->Slot(41), "text 41");
}

TEST(LanguageFile, TextsAndTheNameKeepTheirLettersAsUtf8) {
    std::vector<std::u16string> lines = Lines(105);
    lines[0] = u"Русский";
    lines[1] = u"Čeština Français \U0001F600";
    // Each lone surrogate, whether at the start, in the middle or before the line end, becomes one
    // U+FFFD in the UTF-8 result.
    lines[2] =
        u"a\xD800"
        u"b";                 // a high surrogate without its low half
    lines[3] = u"\xDC00";     // a low surrogate alone
    lines[4] = u"end\xD83D";  // a high surrogate before the line end
    const std::optional<Language> language = ParseLanguageFile(File(lines));
    ASSERT_TRUE(language);
    EXPECT_EQ(language->Name, "Русский");
    EXPECT_EQ(language->Slot(0), "Русский");
    EXPECT_EQ(language->Slot(1), "Čeština Français \U0001F600");
    EXPECT_EQ(language->Slot(2), "a\uFFFDb");
    EXPECT_EQ(language->Slot(3), "\uFFFD");
    EXPECT_EQ(language->Slot(4), "end\uFFFD");
    EXPECT_EQ(language->Slot(5), "text 5");
}

TEST(LanguageFile, AStrayLastByteReadsAsAReplacementCharacter) {
    // The single trailing byte forms a 106th line, which reads as one replacement character.
    const std::optional<Language> language = ParseLanguageFile(File(Lines(105)) + "A");
    ASSERT_TRUE(language);
    EXPECT_EQ(language->Slots.size(), 106u);
    EXPECT_EQ(language->Slot(105), "\uFFFD");
}

TEST(LanguageFile, WithoutAByteOrderMarkTheTextsAreUtf16AndTheNameIsUtf8) {
    // UTF-16 without its mark: the texts read as ever.
    const std::string unmarked = File(Lines(105)).substr(Bom.size());
    EXPECT_EQ(Slot(ParseLanguageFile(unmarked), 30), "text 30");

    // A UTF-8 file: its name shows in the menu, but its texts are no UTF-16 lines.
    std::string utf8 =
        "Fran\xC3\xA7"
        "ais\r\n";
    for (int n = 1; n <= 110; ++n) utf8 += "texte " + std::to_string(n) + "\r\n";
    EXPECT_EQ(ParseLanguageName(utf8), "Français");
    EXPECT_EQ(ParseLanguageName("\xEF\xBB\xBF" + utf8), "Français");
    EXPECT_FALSE(ParseLanguageFile(utf8));
    EXPECT_EQ(ParseLanguageName("bad \xC3\x28 \xE0\x80\x80 \xED\xA0\x80 \xF0\x9F\x98"),
              "bad \uFFFD( \uFFFD \uFFFD \uFFFD");

    // A big-endian mark is followed too.
    EXPECT_EQ(ParseLanguageName(std::string("\xFE\xFF\x00N\x00L\x04\x1F\x00\r\x00\n", 12)), "NL\u041F");
}

TEST(LanguageFile, TheNameIsLineZeroOnly) {
    EXPECT_EQ(ParseLanguageName(""), "");
    EXPECT_EQ(ParseLanguageName(Bom), "");
    EXPECT_EQ(ParseLanguageName(Bom + Utf16(u"\r\nDeutsch\r\n")), "");
    EXPECT_EQ(ParseLanguageName(Bom + Utf16(u"Deutsch")), "Deutsch");
    EXPECT_EQ(ParseLanguageName(File(Lines(3))), "Test");  // an incomplete file still has a name
}

TEST(LanguageFile, AFileOverOneMegabyteIsRefusedAndOneOfExactlyOneMegabyteIsRead) {
    // Pad a complete file with lines of 4000 characters up to exactly 1 MB.
    std::vector<std::u16string> lines = Lines(105);
    std::size_t size = File(lines).size();
    // One padding line is 4000 units of two bytes, plus 4 bytes for CR LF.
    const std::size_t padLine = 2 * 4000 + 4;
    while (shell::LanguageFileMaxBytes - size > padLine + 4) {
        lines.push_back(std::u16string(4000, u'x'));
        size += padLine;
    }
    // The last line fills the remaining bytes minus 4 for its line end, halved into units. The
    // ASSERT below confirms the total is exactly LanguageFileMaxBytes.
    lines.push_back(std::u16string((shell::LanguageFileMaxBytes - size - 4) / 2, u'y'));
    const std::string full = File(lines);
    ASSERT_EQ(full.size(), shell::LanguageFileMaxBytes);
    EXPECT_TRUE(ParseLanguageFile(full));
    // A single byte over the limit is refused.
    EXPECT_FALSE(ParseLanguageFile(full + "\r"));

    const std::string twoMegabytes = File(Lines(105)) + std::string(2 * 1024 * 1024, '\0');
    EXPECT_FALSE(ParseLanguageFile(twoMegabytes));
}

TEST(LanguageFile, ALineOver4096CharactersMakesTheFileCorrupt) {
    std::vector<std::u16string> lines = Lines(105);
    // 4096 characters is the longest line accepted; one more makes the file corrupt.
    lines[70] = std::u16string(4096, u'a');
    EXPECT_EQ(Slot(ParseLanguageFile(File(lines)), 70).size(), 4096u);
    lines[70] += u"a";
    EXPECT_FALSE(ParseLanguageFile(File(lines)));

    // A character outside the basic plane counts once.
    std::u16string pairs;
    // Each emoji is two UTF-16 units but counts as one character, so these 8192 units pass.
    for (int i = 0; i < 4096; ++i) pairs += u"\U0001F600";
    lines[70] = pairs;
    EXPECT_TRUE(ParseLanguageFile(File(lines)));

    lines[70] = u"";
    lines[0] = std::u16string(4097, u'n');
    EXPECT_FALSE(ParseLanguageFile(File(lines)));
    EXPECT_EQ(ParseLanguageName(File(lines)), "");
}

TEST(LanguageFile, TheStartOfAFileGivesTheSameNameAsTheWholeFile) {
    // The longest names in the widest encodings, and names one character too long.
    const std::string widest = "\xF0\x9F\x98\x80";
    struct Case {
        std::string file;
        std::size_t nameBytes;
    };
    std::string utf8Longest;
    for (std::size_t i = 0; i < shell::LanguageLineMaxChars; ++i) utf8Longest += widest;
    std::u16string utf16Longest;
    for (std::size_t i = 0; i < shell::LanguageLineMaxChars; ++i) utf16Longest += u"\U0001F600";
    const Case cases[] = {
        {"\xEF\xBB\xBF" + utf8Longest + "\r\n" + std::string(100000, 'z'), utf8Longest.size()},
        {"\xEF\xBB\xBF" + utf8Longest + widest + "\r\n" + std::string(100000, 'z'), 0},
        {Bom + Utf16(utf16Longest) + Utf16(u"\r\n") + std::string(100000, 'z'), utf8Longest.size()},
        {Bom + Utf16(utf16Longest) + Utf16(u"\U0001F600\r\n") + std::string(100000, 'z'), 0},
    };
    for (const Case& c : cases) {
        const std::string whole = ParseLanguageName(c.file);
        EXPECT_EQ(whole.size(), c.nameBytes);
        // Reading only the first LanguageNameReadBytes bytes must give the same name as the whole
        // file, so that prefix must hold the mark, the longest name and its line end in either
        // encoding.
        EXPECT_EQ(ParseLanguageName(c.file.substr(0, shell::LanguageNameReadBytes)), whole);
    }
}

TEST(LanguageFile, TheNameIsReadFromAFileOnDiskAndIsEmptyWithoutOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Deutsch.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Padded past two megabytes, the file still yields its name, since only its start is read for
    // the name.
    const std::string bytes = File(Lines(105)) + std::string(2 * 1024 * 1024, 'x');
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();

    EXPECT_EQ(shell::ReadLanguageName(path.toStdString()), "Test");
    // A missing file, and a folder whose name ends in .txt, both give an empty name.
    EXPECT_EQ(shell::ReadLanguageName(dir.filePath("missing.txt").toStdString()), "");
    ASSERT_TRUE(QDir(dir.path()).mkdir("Folder.txt"));
    EXPECT_EQ(shell::ReadLanguageName(dir.filePath("Folder.txt").toStdString()), "");
}

}  // namespace
