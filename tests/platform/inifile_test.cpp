/*
 * Tests IniFile, which holds an INI file's text and finds sections and keys without regard to
 * case, giving the caller's default for anything missing. WriteString, WriteInteger and WriteBool
 * change or add one line and write the file, keeping its byte-order mark, line ends and all other
 * lines. The Set methods change only the text in memory, returned by Text. A missing file, one
 * that is not a regular file, and one over MaxFileSize all read as empty.
 */
#include "platform/IniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    // dir_.path() is a QString, so the name is appended as a C string and the whole path converted
    // back.
    std::string PathOf(const std::string& name) const { return (dir_.path() + "/" + name.c_str()).toStdString(); }

    std::string Write(const std::string& name, const std::string& content) const {
        const std::string path = PathOf(name);
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    QTemporaryDir dir_;
};

// A layout file as people write it: a byte-order mark, CR LF ends, comments, odd case, blanks.
const char* const LayoutText =
    "\xEF\xBB\xBF; layout of the screens\r\n"
    "[Labels]\r\n"
    "FontHeight = 24 \r\n"
    "fontface=Liberation Sans\r\n"
    "# TypeQuality=2\r\n"
    "\tTitleARGB = FF00FF00\r\n"
    "Empty=\r\n"
    "\r\n"
    "[ Title ]\r\n"
    "TitlePic=Pictures\\title.png\r\n"
    "Music = a=b ; not a comment\r\n"
    "[labels]\r\n"
    "FontHeight=99\r\n"
    "Extra=1\r\n";

TEST_F(IniFileTest, ReadsValuesWithoutRegardToCaseAndGivesDefaultsForWhatIsMissing) {
    const platform::IniFile ini(Write("Sudoku.ini", LayoutText));
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"Labels", "FontHeight", "24"},             // blanks around the value trimmed
        {"LABELS", "FONTFACE", "Liberation Sans"},  // names match in any case
        {"Labels", "TypeQuality", "default"},       // commented out
        {"Labels", "TitleARGB", "FF00FF00"},
        {"Labels", "Empty", ""},                       // present but empty
        {"Title", "TitlePic", "Pictures\\title.png"},  // backslashes kept
        {"title", "music", "a=b ; not a comment"},     // only the first '=' splits
        {"Labels", "Extra", "1"},                      // from the repeated section
        {"Missing", "FontHeight", "default"},
        {"Labels", "Missing", "default"},
    };
    // Each lookup passes "default", so a missing key can be told apart from a present empty value
    // such as Empty=.
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.expected) << c.section << "/" << c.key;
    EXPECT_TRUE(ini.FileExists());
}

TEST_F(IniFileTest, IntegersParseAsDecimalOrGiveTheDefault) {
    const platform::IniFile ini(Write("numbers.ini",
                                      "[N]\nplain=42\nblanks= \t-17 \nplus=+5\nzero=0\nword=abc\ntrailing=12px\n"
                                      "hex=0x10\nhuge=99999999999\nempty=\nmax=2147483647\n"));
    struct Case {
        const char* key;
        int expected;
    };
    // Only plain decimal within int range counts: "12px", "0x10", an empty value and 99999999999
    // (beyond 2147483647) all give -1. A leading plus and blanks around the number are accepted.
    const Case cases[] = {{"plain", 42}, {"blanks", -17},     {"plus", 5},    {"zero", 0},
                          {"word", -1},  {"trailing", -1},    {"hex", -1},    {"huge", -1},
                          {"empty", -1}, {"max", 2147483647}, {"missing", -1}};
    // "n" in lower case finds the [N] section.
    for (const Case& c : cases) EXPECT_EQ(ini.ReadInteger("n", c.key, -1), c.expected) << c.key;

    EXPECT_TRUE(ini.ReadBool("N", "plain", false));  // any non-zero integer is true
    EXPECT_FALSE(ini.ReadBool("N", "zero", true));
    // "abc" is no integer, so ReadBool returns its default, true.
    EXPECT_TRUE(ini.ReadBool("N", "word", true));  // not a number: the default
    EXPECT_FALSE(ini.ReadBool("N", "missing", false));
}

TEST_F(IniFileTest, ListsSectionsAndKeysInFileOrderOnce) {
    const platform::IniFile ini(Write("Sudoku.ini", LayoutText));
    // [labels] repeats [Labels] in another case, yet the section is listed once, under the
    // spelling seen first.
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Labels", "Title"}));
    EXPECT_EQ(ini.ReadSection("labels"),
              (std::vector<std::string>{"FontHeight", "fontface", "TitleARGB", "Empty", "Extra"}));
    EXPECT_TRUE(ini.SectionExists("TITLE"));
    EXPECT_FALSE(ini.SectionExists("End"));
    EXPECT_TRUE(ini.ValueExists("Labels", "empty"));
    // A commented-out key does not exist.
    EXPECT_FALSE(ini.ValueExists("Labels", "TypeQuality"));
    EXPECT_TRUE(ini.ReadSection("End").empty());
}

TEST_F(IniFileTest, AMissingFileAndOneThatIsNoRegularFileReadAsEmpty) {
    // A pipe would block a reader for ever; a folder cannot be read.
    ASSERT_EQ(::mkfifo(PathOf("pipe.ini").c_str(), 0600), 0);
    std::filesystem::create_directory(PathOf("folder.ini"));
    for (const char* name : {"absent.ini", "pipe.ini", "folder.ini"}) {
        const platform::IniFile ini(PathOf(name));
        // Each of the three paths, whether missing, a pipe or a folder, behaves like a file with
        // no content.
        EXPECT_FALSE(ini.FileExists()) << name;
        EXPECT_EQ(ini.ReadString("Params", "Theme", "keep"), "keep") << name;
        EXPECT_EQ(ini.ReadInteger("Params", "Size", 9), 9) << name;
        EXPECT_TRUE(ini.ReadSections().empty()) << name;
        EXPECT_FALSE(ini.SectionExists("Params")) << name;
    }
}

TEST_F(IniFileTest, UpdatingAKeyKeepsEveryOtherLineAsItWas) {
    const std::string path = Write("Sudoku.ini", LayoutText);
    platform::IniFile ini(path);
    // Section and key in another case still find the existing line, which keeps its written
    // spelling FontHeight.
    ASSERT_TRUE(ini.WriteInteger("LABELS", "fontheight", 30));
    ASSERT_TRUE(ini.WriteString("Title", "TitlePic", "other.png"));
    ASSERT_TRUE(ini.WriteString("labels", "titleargb", " 80FF0000 "));

    std::string expected = LayoutText;
    // The rewritten line loses the blanks around '=' and after the value: "FontHeight = 24 " (16
    // characters) becomes "FontHeight=30". The value " 80FF0000 " is stored trimmed, behind the
    // kept tab.
    expected.replace(expected.find("FontHeight = 24 "), 16, "FontHeight=30");
    expected.replace(expected.find("TitlePic=Pictures\\title.png"), 27, "TitlePic=other.png");
    expected.replace(expected.find("\tTitleARGB = FF00FF00"), 21, "\tTitleARGB=80FF0000");  // indent kept
    // Every other byte must be unchanged, including the mark, the CR LF ends, the comments and the
    // second [labels] block.
    EXPECT_EQ(Contents(path), expected);
    EXPECT_EQ(platform::IniFile(path).ReadInteger("Labels", "FontHeight", 0), 30);
}

TEST_F(IniFileTest, AddsMissingKeysToTheirSectionAndMissingSectionsAtTheEnd) {
    const std::string path = Write("Savegame.ini", "[Params]\nLevel=3\n\n[Timer]\nTime=5");
    platform::IniFile ini(path);
    ASSERT_TRUE(ini.WriteInteger("Params", "Seed", 1234));
    ASSERT_TRUE(ini.WriteInteger("timer", "Timeout", 300));
    ASSERT_TRUE(ini.WriteBool("Options", "ShowErrors", true));
    // A new key goes after the last key of its section, before the blank line. A new section goes
    // at the end after a blank line, and the missing final line end of Time=5 is added.
    EXPECT_EQ(Contents(path),
              "[Params]\nLevel=3\nSeed=1234\n\n[Timer]\nTime=5\nTimeout=300\n\n[Options]\nShowErrors=1\n");
    EXPECT_EQ(ini.ReadInteger("PARAMS", "seed", 0), 1234);
}

TEST_F(IniFileTest, WritingCreatesTheFileAndKeepsTheFilesLineEnds) {
    const std::string fresh = PathOf("new.ini");
    platform::IniFile created(fresh);
    ASSERT_TRUE(created.WriteString("Params", "Pattern", "1001"));
    ASSERT_TRUE(created.WriteString("Params", "Theme", "Themes\\9x9 wood.ini"));
    EXPECT_TRUE(created.FileExists());
    // A file that did not exist is created with "\n" line ends, and the backslash in the value is
    // written as is.
    EXPECT_EQ(Contents(fresh), "[Params]\nPattern=1001\nTheme=Themes\\9x9 wood.ini\n");

    const std::string windows = Write("crlf.ini", "\xEF\xBB\xBF[A]\r\nx=1\r\n");
    platform::IniFile crlf(windows);
    ASSERT_TRUE(crlf.WriteString("A", "y", "2"));
    ASSERT_TRUE(crlf.WriteString("B", "z", "3"));
    // In a file with CR LF ends, new lines get CR LF too, and the mark stays at the front.
    EXPECT_EQ(Contents(windows), "\xEF\xBB\xBF[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");

    // No temporary file is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_.path().toStdString())) ++files;
    // Only new.ini and crlf.ini are in the folder.
    EXPECT_EQ(files, 2);
}

TEST_F(IniFileTest, RefusesWritesThatWouldCorruptTheFile) {
    const std::string path = Write("Savegame.ini", "[Params]\nLevel=3\n");
    platform::IniFile ini(path);
    // A value containing a line end would add a section of its own when read back.
    EXPECT_FALSE(ini.WriteString("Params", "Theme", "a\n[Evil]\nx=1"));
    EXPECT_FALSE(ini.WriteString("Params", "Le=vel", "1"));
    EXPECT_FALSE(ini.WriteString("Par]ams", "Level", "1"));
    // A key of blanks would trim to nothing.
    EXPECT_FALSE(ini.WriteString("Params", " ", "1"));
    // Keys that would read back as a comment, a section header or another key.
    for (const char* key : {";Level", "#Level", "[x", "Le]vel"})
        EXPECT_FALSE(ini.WriteString("Params", key, "y]")) << key;
    // Every refused write leaves the file exactly as it was.
    EXPECT_EQ(Contents(path), "[Params]\nLevel=3\n");
    EXPECT_FALSE(ini.SectionExists("Evil"));
}

TEST_F(IniFileTest, ATwentyThousandSlotSectionReadsEverySlotAndKeepsTheFirstOfEachName) {
    std::string text = "[9x9]\nPatternCount=20000\n";
    for (int j = 1; j <= 20000; ++j)
        text += "Pattern" + std::to_string(j) + "Name=P" + std::to_string(j) + "\nPattern" + std::to_string(j) + "=1\n";
    // The repeated [9X9] block adds only Extra, because pattern5name repeats an existing key:
    // 40002 keys in all.
    text += "[9X9]\npattern5name=late\nExtra=1\n";
    const platform::IniFile ini(Write("patterns.ini", text));
    EXPECT_EQ(ini.ReadString("9x9", "Pattern19999Name", ""), "P19999");
    EXPECT_EQ(ini.ReadString("9x9", "PATTERN5NAME", ""), "P5");  // the first of two wins
    EXPECT_EQ(ini.ReadString("9x9", "extra", ""), "1");          // a second block of the section counts
    const std::vector<std::string> keys = ini.ReadSection("9x9");
    ASSERT_EQ(keys.size(), 40002u);
    EXPECT_EQ(keys.front(), "PatternCount");
    EXPECT_EQ(keys.back(), "Extra");
}

TEST_F(IniFileTest, AFileLargerThanTheLimitReadsAsMissing) {
    std::string text = "[A]\nKey=1\n;";
    // One byte over the limit is enough for the whole file to read as missing.
    text.resize(platform::IniFile::MaxFileSize + 1, 'x');
    const platform::IniFile ini(Write("huge.ini", text));
    EXPECT_FALSE(ini.FileExists());
    EXPECT_EQ(ini.ReadInteger("A", "Key", 7), 7);
}

// A file cut between the CR and the LF of its last line keeps that CR in the last value; a
// write that ends the line must not turn the CR into part of a line end.
TEST_F(IniFileTest, AWriteChangesNoOtherKeyWhenTheFileEndsInALoneCr) {
    // Three cut files: LF ends, CR LF ends, and the cut key in a later section than another.
    for (const char* text : {"[A]\nKey=v\r", "[A]\r\nKey=v\r", "[B]\nOther=1\n[A]\nKey=v\r"}) {
        platform::IniFile ini(Write("cut.ini", text));
        const std::string before = ini.ReadString("A", "Key", "");
        // A new key in the same section, then a new section at the end. Each is read back through
        // a fresh IniFile and must leave Key's value as it read before.
        for (const auto& [section, key] : {std::pair{"A", "New"}, std::pair{"C", "Key"}}) {
            ASSERT_TRUE(ini.WriteString(section, key, "1"));
            EXPECT_EQ(platform::IniFile(ini.Path()).ReadString("A", "Key", ""), before) << text << " " << section;
            EXPECT_EQ(platform::IniFile(ini.Path()).ReadString(section, key, ""), "1") << text;
        }
    }
}

TEST_F(IniFileTest, AFileOfExactlyTheLimitIsReadWhole) {
    std::string text = "[A]\nKey=1\n;";
    text.resize(platform::IniFile::MaxFileSize - 8, 'x');
    // The 8 bytes "\n[B]\nK=2" bring the text to exactly MaxFileSize, and K=2 sits in the very
    // last bytes.
    text += "\n[B]\nK=2";
    ASSERT_EQ(text.size(), platform::IniFile::MaxFileSize);
    const platform::IniFile ini(Write("limit.ini", text));
    EXPECT_TRUE(ini.FileExists());
    EXPECT_EQ(ini.ReadInteger("A", "Key", 7), 1);
    EXPECT_EQ(ini.ReadInteger("B", "K", 7), 2) << "the last bytes of the file are read";
}

TEST_F(IniFileTest, AFailedWriteChangesNothing) {
    platform::IniFile ini(PathOf("no such folder/Savegame.ini"));
    // The folder does not exist, so the write fails, and the key is not kept in memory either.
    EXPECT_FALSE(ini.WriteInteger("Params", "Level", 2));
    EXPECT_FALSE(ini.ValueExists("Params", "Level"));
    EXPECT_FALSE(ini.FileExists());
}

TEST_F(IniFileTest, KeysSetInMemoryLeaveTheFileAloneUntilItsTextIsWritten) {
    const std::string path = Write("Savegame.ini", LayoutText);
    platform::IniFile ini(path);
    ASSERT_TRUE(ini.SetInteger("Labels", "FontHeight", 30));
    ASSERT_TRUE(ini.SetBool("Options", "ShowErrors", true));
    // A setter refuses the same values a write refuses.
    EXPECT_FALSE(ini.SetString("Params", "Theme", "a\n[Evil]"));
    EXPECT_EQ(Contents(path), LayoutText) << "nothing is written by a setter";
    EXPECT_EQ(ini.ReadInteger("labels", "fontheight", 0), 30);

    std::string expected = LayoutText;
    expected.replace(expected.find("FontHeight = 24 "), 16, "FontHeight=30");
    // The new section follows in the file's own CR LF style, after a blank line.
    expected += "\r\n[Options]\r\nShowErrors=1\r\n";
    EXPECT_EQ(ini.Text(), expected) << "the mark, the line ends and every other line as they were";

    platform::IniFile fromText = platform::IniFile::FromText(ini.Text());
    EXPECT_EQ(fromText.Text(), expected);
    EXPECT_TRUE(fromText.ReadBool("OPTIONS", "showerrors", false));
    // An IniFile made from text has no file, so a write fails.
    EXPECT_FALSE(fromText.WriteInteger("A", "b", 1)) << "a text has no file to write";
}

}  // namespace
