// The layout file "Sudoku.ini": defaults, the colour text rule, label keys, countdown choices.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "shell/Layoutfile.h"

using namespace shell;

namespace {

class LayoutFileTest : public ::testing::Test {
protected:
    // Pointing the program folder at the temporary folder makes relative file names in the layout
    // resolve below it.
    LayoutFileTest() { platform::ProgramFolder::SetProgramFolder(dir.path().toStdString()); }
    // The program folder is reset so that a later test does not inherit this temporary path.
    ~LayoutFileTest() override { platform::ProgramFolder::SetProgramFolder({}); }

    std::string Write(const std::string& text) {
        const std::string path = dir.path().toStdString() + "/Sudoku.ini";
        // The temporary stream flushes and closes at the end of this statement, before the path is
        // returned, and it writes backslashes unchanged.
        std::ofstream(path) << text;
        return path;
    }

    QTemporaryDir dir;
};

}  // namespace

// Upper- or lower-case hex is accepted. A length of seven or nine, or an empty text, gives the
// default passed in. A pair that is not hex, such as "zz", only becomes 0 while the other pairs
// still count, so "80zz0000" gives alpha 128 and black.
TEST(ColorText, EightHexCharactersGiveAlphaRedGreenBlueAndAnythingElseTheDefault) {
    const struct {
        const char* text;
        ArgbColor expected;
    } cases[] = {
        {"FF00FF00", {255, 0, 255, 0}},        {"ff00ff00", {255, 0, 255, 0}}, {"FF00FF0", DefaultTextColor},
        {"FF00FF000", DefaultTextColor},       {"", DefaultTextColor},         {"80zz0000", {128, 0, 0, 0}},
        {"7F1a2B3c", {127, 0x1a, 0x2b, 0x3c}},
    };
    // The second argument is the value returned for rejected text.
    for (const auto& row : cases) EXPECT_EQ(ParseColorText(row.text, DefaultTextColor), row.expected) << row.text;
    // Rejected text with the shadow default gives alpha 100 and black.
    EXPECT_EQ(ParseColorText("oops", DefaultShadowColor), (ArgbColor{100, 0, 0, 0}));
}

TEST_F(LayoutFileTest, AMissingFileGivesTheBuiltInLayout) {
    // No file is written, so Exists is false and every setting keeps its built-in value.
    const LayoutSettings settings = ReadLayoutSettings(dir.path().toStdString() + "/Sudoku.ini");
    EXPECT_FALSE(settings.Exists);
    EXPECT_EQ(settings.FontHeight, 20);
    EXPECT_EQ(settings.FontFace, "Arial");
    EXPECT_EQ(settings.TypeQuality, 1);
    EXPECT_EQ(settings.TitlePicture, "");
    EXPECT_EQ(settings.TitleMusic, "");
    EXPECT_EQ(settings.EndMusic, "");
    EXPECT_EQ(settings.EndPicture, "");
    EXPECT_EQ(settings.HelpFile, "");
    EXPECT_TRUE(settings.CountdownMinutes.empty());
    EXPECT_EQ(settings.PrintDefaultTheme, "Standard Numbers");

    // ReadTitleLabel fills a LabelStyle passed in by reference.
    LabelStyle title;
    ReadTitleLabel(dir.path().toStdString() + "/Sudoku.ini", title);
    EXPECT_EQ(title.X, 340);
    EXPECT_EQ(title.Y, 560);
    EXPECT_EQ(title.H, 18);
    // The default width is 800 minus X: 800 - 340 = 460.
    EXPECT_EQ(title.W, 460);
    EXPECT_EQ(title.Align, 0);
    // By default the text is opaque white and the shadow is black at alpha 100.
    EXPECT_EQ(title.TextAlpha, 255);
    EXPECT_EQ(title.TextColor, (std::array<std::uint8_t, 3>{255, 255, 255}));
    EXPECT_EQ(title.ShadowAlpha, 100);
    EXPECT_EQ(title.ShadowColor, (std::array<std::uint8_t, 3>{0, 0, 0}));
}

// Only choices 1 to OptionsNumber count, in choice order. A choice that is absent is skipped, so
// count 3 with choices 1, 3 and 4 gives {5, 30}. Names must match exactly, so "01" and "2x" are
// ignored, and a length of -1 is dropped.
TEST_F(LayoutFileTest, CountdownLengthsAreTheNumberedChoicesUpToTheirCount) {
    const struct {
        const char* timer;
        std::vector<std::int32_t> minutes;
    } cases[] = {
        {"OptionsNumber=3\nOptionMins3=30\nOptionMins1=5\nOptionMins4=60\n",
         {5, 30}},  // in choice order, none past the count
        {"OptionsNumber=0\nOptionMins1=5\n", {}},
        {"OptionsNumber=2\nOptionMins01=5\nOptionMins2=-1\nOptionMins2x=7\n",
         {}},  // only exact names, only lengths above 0
        // A damaged count in the billions costs no more than the keys that are there.
        {"OptionsNumber=2147483647\nOptionMins1=10\noptionmins2147483647=15\n", {10, 15}},
    };
    for (const auto& c : cases) {
        // Each case gets a "[Timer]" section header so its keys are read in that section.
        const LayoutSettings settings = ReadLayoutSettings(Write(std::string("[Timer]\n") + c.timer));
        EXPECT_EQ(settings.CountdownMinutes, c.minutes) << c.timer;
    }
}

TEST_F(LayoutFileTest, PixelValuesOutOfAnyScenesReachAreBroughtWithinTheLimit) {
    // INT_MAX, INT_MIN and 1000001 all lie outside PixelLimit, while -5 lies within it.
    const std::string path = Write("[Labels]\nFontHeight=2147483647\nTitleX=-2147483648\nTitleY=1000001\nTitleH=-5\n");
    const LayoutSettings settings = ReadLayoutSettings(path);
    EXPECT_EQ(settings.FontHeight, PixelLimit);

    LabelStyle title;
    ReadTitleLabel(path, title);
    EXPECT_EQ(title.X, -PixelLimit);
    // The width is derived as 800 - (-PixelLimit) = 800 + PixelLimit, which is then clamped to
    // PixelLimit.
    EXPECT_EQ(title.W, PixelLimit) << "the default width 800 - X is kept within the limit too";
    EXPECT_EQ(title.Y, PixelLimit);
    EXPECT_EQ(title.H, -5) << "values within the limit stand as written";
}

TEST_F(LayoutFileTest, KeysAreReadWithTheirRules) {
    // Section and key names appear here in lower case, and the paths use backslashes.
    const std::string path = Write(
        "[labels]\nfontheight=16\nFontFace=DejaVu Sans\nTypeQuality=2\nTitleX=100\nTitleA=3\nTitleARGB=FF00FF00\n"
        "TitleShadowARGB=80zz0000\n[Title]\nTitlePic=Pictures\\title.png\nMusic=\n[End]\nMusic=end.mod\n"
        "EndPic=end.png\n[Help]\nHelpFile=Help\\index.html\n[Timer]\nOptionsNumber=3\nOptionMins1=15\n"
        "OptionMins2=0\nOptionMins3=90\n[Print]\nDefaultTheme=Big\n[Locale]\nLanguage=Languages\\de.txt\n");
    const LayoutSettings settings = ReadLayoutSettings(path);
    const std::string folder = dir.path().toStdString();
    EXPECT_EQ(settings.FontHeight, 16) << "names match without regard to case";
    EXPECT_EQ(settings.FontFace, "DejaVu Sans");
    EXPECT_EQ(settings.TypeQuality, 2);
    // A picture path is joined to the program folder, and its backslash becomes a slash.
    EXPECT_EQ(settings.TitlePicture, folder + "/Pictures/title.png");
    EXPECT_EQ(settings.TitleMusic, "") << "an empty value counts as absent";
    EXPECT_EQ(settings.EndMusic, folder + "/end.mod");
    EXPECT_EQ(settings.EndPicture, folder + "/end.png");
    // The help file is kept exactly as written, backslash and all, without being joined to the
    // folder.
    EXPECT_EQ(settings.HelpFile, "Help\\index.html");
    EXPECT_EQ(settings.CountdownMinutes, (std::vector<std::int32_t>{15, 90})) << "a choice of 0 is skipped";
    EXPECT_EQ(settings.PrintDefaultTheme, "Big");
    // The language path is resolved against the program folder like the picture paths.
    EXPECT_EQ(settings.Language, folder + "/Languages/de.txt");

    LabelStyle title;
    ReadTitleLabel(path, title);
    EXPECT_EQ(title.X, 100);
    // The width is 800 - 100 = 700.
    EXPECT_EQ(title.W, 700) << "the width reaches the right edge by default";
    // The out-of-range alignment 3 gives the left alignment 0.
    EXPECT_EQ(title.Align, 0) << "an alignment of 3 is left";
    EXPECT_EQ(title.TextAlpha, 255);
    // "FF00FF00" gives alpha 255 and the colour (0, 255, 0).
    EXPECT_EQ(title.TextColor, (std::array<std::uint8_t, 3>{0, 255, 0}));
    // "80zz0000" gives shadow alpha 128, with the pair "zz" read as 0.
    EXPECT_EQ(title.ShadowAlpha, 128);
    EXPECT_EQ(title.ShadowColor, (std::array<std::uint8_t, 3>{0, 0, 0}));
}

// ResetLabelStyle keeps the X, Y, H and W rectangle and returns every other field to its default.
TEST_F(LayoutFileTest, ResettingALabelKeepsOnlyItsRectangle) {
    LabelStyle label;
    label.X = 5;
    label.Y = 6;
    label.H = 7;
    label.W = 8;
    label.Align = 2;
    label.TextAlpha = 3;
    label.ShadowOffset = 4;
    label.TextColor = {1, 2, 3};
    ResetLabelStyle(label);
    EXPECT_EQ(label.X, 5);
    EXPECT_EQ(label.W, 8);
    EXPECT_EQ(label.Align, 0);
    EXPECT_EQ(label.TextAlpha, 255);
    EXPECT_EQ(label.ShadowOffset, 1);
    EXPECT_EQ(label.TextColor, (std::array<std::uint8_t, 3>{255, 255, 255}));
}
