/*
 * Turns the New Puzzle dialog's control state into settings without touching any widget.
 * StartChoices starts from the current settings, applies the timer controls, and resolves the
 * level, size, theme, number and pattern. It accepts only when a theme file is found. The helpers
 * format countdown lengths, parse the typed number and map sizes and indexes to list entries.
 */
#include "Newpuzzlechoices.h"

#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace dialogs {

namespace {

// The seconds of a countdown of `minutes`, kept within 32 bits for lengths a file may
// state but no clock can hold.
std::int32_t CountdownSeconds(std::int32_t minutes) {
    // For example, 40000000 minutes gives 2400000000 seconds, which is above 2147483647, so the
    // result is 2147483647.
    const std::int64_t seconds = static_cast<std::int64_t>(minutes) * 60;
    return static_cast<std::int32_t>(std::min<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::max()));
}

void ApplyTimerControls(const NewPuzzleControls& controls, const std::vector<TimeChoice>& times,
                        NewPuzzleSettings& settings) {
    settings.Timer.ShowTimer = controls.Timer != TimerMode::Invisible;
    // A countdown whose chosen length is not positive returns here with the earlier timeout,
    // countdown and time-out fields left as they were; only ShowTimer changes.
    if (controls.Timer == TimerMode::Countdown && controls.TimeIndex >= 0 &&
        controls.TimeIndex < static_cast<int>(times.size())) {
        const std::int32_t minutes = times[static_cast<std::size_t>(controls.TimeIndex)].Minutes;
        if (minutes > 0) {
            settings.Timer.TimeoutSeconds = CountdownSeconds(minutes);
            settings.Timer.Countdown = true;
            settings.Timer.EndGameOnTimeout = !controls.KeepPlaying;
        }
        return;
    }
    settings.Timer.TimeoutSeconds = 0;
    settings.Timer.Countdown = false;
    settings.Timer.EndGameOnTimeout = false;
}

}  // namespace

std::string FormatTimeChoice(std::int32_t minutes) {
    if (minutes <= 0) return {};
    // 5999 minutes shows as 99:59:00; anything longer shows as 5940 minutes, 99:00:00, while the
    // TimeChoice keeps the real length.
    if (minutes > 5999) minutes = 5940;
    return platform::TwoDigits(minutes / 60) + ":" + platform::TwoDigits(minutes % 60) + ":00";
}

std::vector<TimeChoice> BuildTimeChoices(const std::vector<std::int32_t>& minutes) {
    std::vector<TimeChoice> choices;
    for (const std::int32_t m : minutes) {
        std::string text = FormatTimeChoice(m);
        // Non-positive lengths give empty text and are left out, so list positions can differ from
        // the file's order.
        if (!text.empty()) choices.push_back({std::move(text), m});
    }
    return choices;
}

std::int32_t PuzzleNumberFromText(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only an optional sign followed by digits counts; "12a", a lone "-" or empty text give 0,
    // which StartChoices replaces with a random number.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    std::int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc{} || end != text.data() + text.size()) return 0;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) return 0;
    // The mask clears the sign bit, so negatives become large positives: -5 gives 2147483643, and
    // -2147483648 gives 0.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) & 0x7FFFFFFFu);
}

int DialogSizeIndex(std::int32_t size) {
    const auto it = std::find(DialogSizes.begin(), DialogSizes.end(), size);
    return it == DialogSizes.end() ? 0 : static_cast<int>(it - DialogSizes.begin());
}

const std::vector<std::string>& ListOfSize(const ThemeLists& lists, std::int32_t size) {
    static const std::vector<std::string> none;
    // Lists are indexed from FirstThemeSize; a size outside them gets the shared empty list rather
    // than an error.
    const std::int64_t index = static_cast<std::int64_t>(size) - FirstThemeSize;
    if (index < 0 || index >= static_cast<std::int64_t>(lists.size())) return none;
    return lists[static_cast<std::size_t>(index)];
}

int KeptThemeIndex(const std::vector<std::string>& names, const std::string& keptName) {
    // Returns -1 when there is no theme to select, and the first theme when the kept name is
    // absent.
    if (names.empty()) return -1;
    const auto it = std::find(names.begin(), names.end(), keptName);
    return it == names.end() ? 0 : static_cast<int>(it - names.begin());
}

int RestoredIndex(std::int32_t remembered, int count, int fallback) {
    return remembered >= 0 && remembered < count ? remembered : fallback;
}

NewPuzzleOutcome StartChoices(const NewPuzzleControls& controls, const ThemeLists& themeFiles,
                              const std::vector<PatternEntry>& patterns, const std::vector<TimeChoice>& times,
                              const NewPuzzleSettings& current, const RandomRange& random) {
    NewPuzzleOutcome outcome;
    outcome.Settings = current;
    ApplyTimerControls(controls, times, outcome.Settings);

    const std::int32_t level =
        controls.LevelIndex >= 0 && controls.LevelIndex < 5 ? controls.LevelIndex + 1 : random(1, 5);
    const std::int32_t size = DialogSizes[static_cast<std::size_t>(
        RestoredIndex(controls.SizeIndex, static_cast<int>(DialogSizes.size()), 0))];

    const std::vector<std::string>& files = ListOfSize(themeFiles, size);
    if (controls.ThemeCount > 0 && controls.ThemeIndex >= 0 && controls.ThemeIndex < static_cast<int>(files.size()))
        outcome.ChosenThemeFile = files[static_cast<std::size_t>(controls.ThemeIndex)];

    std::int32_t number = PuzzleNumberFromText(controls.NumberText);
    if (number == 0) number = random(1, MaxPuzzleNumber);

    outcome.Settings.ThemeChoice = controls.ThemeIndex;
    outcome.Settings.PatternChoice = controls.PatternIndex;
    // Entry 0 of the pattern list is "none", so entry k reads patterns[k - 1].
    if (controls.PatternIndex > 0 && controls.PatternIndex <= static_cast<int>(patterns.size()))
        outcome.ChosenPatternText = patterns[static_cast<std::size_t>(controls.PatternIndex - 1)].Text;

    // Without a theme file, Accepted stays false and the level, number and size keep their current
    // values, although the timer, theme and pattern choices were already written.
    if (!outcome.ChosenThemeFile.empty()) {
        outcome.Settings.Level = level;
        outcome.Settings.PuzzleNumber = number;
        outcome.Settings.SelectedSize = size;
        outcome.Accepted = true;
    }
    return outcome;
}

}  // namespace dialogs
