/*
 * Tests the choice logic behind the New Puzzle dialog without any widgets: formatting and
 * filtering countdown lengths, reading the puzzle-number field, keeping a theme across size
 * changes, and turning control states into an outcome. StartChoices receives plain control values,
 * theme file lists by size, pattern entries, time choices, the current settings and a random
 * source whose draws are recorded. The outcome either starts a puzzle or, when no theme file is
 * found, keeps the current level, number and size while still writing the list positions and the
 * timer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "DialogTestSupport.h"
#include "dialogs/Newpuzzlechoices.h"

namespace {

using namespace dialogs;

// Hours are minutes / 60 and the minutes the remainder, each two digits, so 90 gives 01:30:00;
// from 6000 on only the text is capped at 99:00:00, and zero or less gives "".
TEST(TimeChoices, TextsArePaddedHoursAndMinutesAndClampOnlyTheText) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {15, "00:15:00"},   {90, "01:30:00"},         {1, "00:01:00"}, {5999, "99:59:00"},
        {6000, "99:00:00"}, {2147483647, "99:00:00"}, {0, ""},         {-5, ""},
    };
    for (const auto& [minutes, text] : cases) EXPECT_EQ(FormatTimeChoice(minutes), text) << minutes;

    // The entries 0 and -1 are dropped with the order kept, and the stored Minutes of 6000 stays
    // uncapped.
    const std::vector<TimeChoice> choices = BuildTimeChoices({5, 0, 6000, -1, 15});
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[1].Text, "99:00:00");
    EXPECT_EQ(choices[1].Minutes, 6000);
    EXPECT_EQ(choices[2].Minutes, 15);
}

// Only a 32-bit value parses; a leading minus is accepted and bit 31 then cleared, so -5,
// 0xFFFFFFFB, becomes 0x7FFFFFFB, 2147483643, and -2147483648 becomes 0.
TEST(PuzzleNumberField, TextBecomesA31BitNumberOrZero) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"42", 42},
        {"007", 7},
        {"0", 0},
        {"", 0},
        {"Random (or click to enter)", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},  // not a 32-bit number
        {"9999999999", 0},
        {"12a", 0},
        {"-5", 2147483643},  // bit 31 cleared
        {"-2147483648", 0},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(PuzzleNumberFromText(text), number) << text;
}

TEST(ThemeSelection, SizeChangeKeepsAThemeOfTheSameNameElseTheFirst) {
    const std::vector<std::string> names{"Marble", "Wood", "wood night"};
    EXPECT_EQ(KeptThemeIndex(names, "Wood"), 1);
    EXPECT_EQ(KeptThemeIndex(names, "WOOD"), 0);  // names compare case-sensitively
    EXPECT_EQ(KeptThemeIndex(names, "Glass"), 0);
    // An empty list gives -1, no selection.
    EXPECT_EQ(KeptThemeIndex({}, "Wood"), -1);
}

// Start over a fixture of theme files for 4x4 and 9x9, two patterns and a countdown list.
class StartChoicesTest : public ::testing::Test {
protected:
    // Size index 5 is 9x9 with two theme files and level index 2 means level 3; the current timer
    // holds non-default values, so an outcome with other timer values shows that Start wrote them.
    StartChoicesTest() {
        files[0] = {"/t/4 wood.ini"};
        files[5] = {"/t/9 wood.ini", "/t/9 night.ini"};
        controls.LevelIndex = 2;
        controls.NumberText = "77";
        controls.SizeIndex = 5;
        controls.ThemeIndex = 1;
        controls.ThemeCount = 2;
        current.Timer.TimeoutSeconds = 123;
        current.Timer.Countdown = true;
        current.Timer.EndGameOnTimeout = true;
    }

    NewPuzzleOutcome Start() {
        // The source answers its upper bound, so a drawn level is 5 and a drawn number is
        // MaxPuzzleNumber.
        return StartChoices(controls, files, patterns, times, current, [this](std::int32_t low, std::int32_t high) {
            draws.emplace_back(low, high);
            return high;
        });
    }

    ThemeLists files;
    // Pattern index 0 is "none", so 1 selects Cross and 2 selects Ring.
    std::vector<PatternEntry> patterns{{"Cross", "0110111111110110"}, {"Ring", "1111100110011111"}};
    // 6000 minutes give 360000 seconds, while 2147483647 × 60 would overflow and is expected as
    // the int32 maximum.
    std::vector<TimeChoice> times = BuildTimeChoices({15, 6000, 2147483647});
    NewPuzzleSettings current;
    NewPuzzleControls controls;
    std::vector<std::pair<std::int32_t, std::int32_t>> draws;
};

TEST_F(StartChoicesTest, StartWritesTheChosenPuzzle) {
    controls.PatternIndex = 2;
    const NewPuzzleOutcome outcome = Start();
    EXPECT_TRUE(outcome.Accepted);
    EXPECT_EQ(outcome.Settings.Level, 3);
    EXPECT_EQ(outcome.Settings.PuzzleNumber, 77);
    EXPECT_EQ(outcome.Settings.SelectedSize, 9);
    EXPECT_EQ(outcome.ChosenThemeFile, "/t/9 night.ini");
    EXPECT_EQ(outcome.ChosenPatternText, "1111100110011111");
    EXPECT_EQ(outcome.Settings.ThemeChoice, 1);
    EXPECT_EQ(outcome.Settings.PatternChoice, 2);
    // A typed number and a listed level need no draw.
    EXPECT_TRUE(draws.empty());
}

TEST_F(StartChoicesTest, NoNumberAndNoLevelAreDrawnAtRandom) {
    controls.LevelIndex = -1;
    controls.NumberText = "Random (or click to enter)";
    const NewPuzzleOutcome outcome = Start();
    ASSERT_EQ(draws.size(), 2u);
    // The level is drawn first, over 1 to 5, then the number.
    EXPECT_EQ(draws[0], std::make_pair(1, 5));
    EXPECT_EQ(draws[1], std::make_pair(1, MaxPuzzleNumber));
    EXPECT_EQ(outcome.Settings.Level, 5);
    EXPECT_EQ(outcome.Settings.PuzzleNumber, MaxPuzzleNumber);
}

TEST_F(StartChoicesTest, TimerModes) {
    const struct {
        const char* what;
        TimerMode mode;
        int timeIndex;
        bool keepPlaying;
        bool showTimer, countdown, endGame;
        std::int32_t seconds;
    } cases[] = {
        {"15 minutes, keep playing", TimerMode::Countdown, 0, true, true, true, false, 900},
        {"15 minutes, game over", TimerMode::Countdown, 0, false, true, true, true, 900},
        {"6000 minutes count in full", TimerMode::Countdown, 1, false, true, true, true, 360000},
        {"a length past any clock", TimerMode::Countdown, 2, false, true, true, true,
         std::numeric_limits<std::int32_t>::max()},
        {"countdown without a length", TimerMode::Countdown, -1, false, true, false, false, 0},
        {"invisible ignores the countdown controls", TimerMode::Invisible, 0, true, false, false, false, 0},
        {"normal", TimerMode::Normal, 0, false, true, false, false, 0},
    };
    // Only the timer controls change per case; the 9x9 theme stays, so every case has a theme
    // file.
    for (const auto& c : cases) {
        controls.Timer = c.mode;
        controls.TimeIndex = c.timeIndex;
        controls.KeepPlaying = c.keepPlaying;
        const NewPuzzleSettings s = Start().Settings;
        EXPECT_EQ(s.Timer.ShowTimer, c.showTimer) << c.what;
        EXPECT_EQ(s.Timer.Countdown, c.countdown) << c.what;
        EXPECT_EQ(s.Timer.EndGameOnTimeout, c.endGame) << c.what;
        EXPECT_EQ(s.Timer.TimeoutSeconds, c.seconds) << c.what;
    }
}

// A size without a list, a theme position past the two 9x9 files, or no selected theme: level,
// number and size stay as current, while the positions and the Invisible timer are still written.
TEST_F(StartChoicesTest, WithoutAThemeFileNothingStartsButPositionsAndTimerAreWritten) {
    const struct {
        const char* what;
        int sizeIndex, themeIndex, themeCount;
    } cases[] = {
        {"size without themes", 1, -1, 0},
        {"more names than files", 5, 2, 3},
        {"no theme selected", 5, -1, 2},
    };
    for (const auto& c : cases) {
        controls.SizeIndex = c.sizeIndex;
        controls.ThemeIndex = c.themeIndex;
        controls.ThemeCount = c.themeCount;
        controls.PatternIndex = 1;
        controls.Timer = TimerMode::Invisible;
        const NewPuzzleOutcome outcome = Start();
        EXPECT_FALSE(outcome.Accepted) << c.what;
        EXPECT_TRUE(outcome.ChosenThemeFile.empty()) << c.what;
        EXPECT_EQ(outcome.Settings.Level, current.Level) << c.what;
        EXPECT_EQ(outcome.Settings.PuzzleNumber, current.PuzzleNumber) << c.what;
        EXPECT_EQ(outcome.Settings.SelectedSize, current.SelectedSize) << c.what;
        EXPECT_EQ(outcome.Settings.ThemeChoice, c.themeIndex) << c.what;
        EXPECT_EQ(outcome.Settings.PatternChoice, 1) << c.what;
        EXPECT_FALSE(outcome.Settings.Timer.ShowTimer) << c.what;
    }
}

}  // namespace
