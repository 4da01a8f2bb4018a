/*
 * Turns the print dialog's choices into engine requests: PlanPage draws each puzzle's number,
 * level and pattern, and MakePagePuzzle asks the engine for a standard or a pattern puzzle. Every
 * answer is checked for its expected length and becomes an empty string when the length is wrong
 * or the engine throws. Pattern answers carry one trailing rating byte, which MakePagePuzzle
 * removes and uses as the printed level.
 */
#include "Printchoices.h"

#include <algorithm>
#include <exception>

#include "engine/Sudokudll.h"

namespace dialogs {

std::string RequestStandardPuzzle(std::int32_t size, std::int32_t level, std::int32_t number) {
    // Clamping comes before the request, so the length check below uses the clamped size: a size
    // of 20 asks for 16 and expects 512 bytes.
    size = std::clamp(size, 4, 16);
    level = std::clamp(level, 1, 5);
    number = std::max(number, 1);
    std::string answer;
    try {
        answer = sudoku::DLLCreateSudoku(size, level, number);
    } catch (const std::exception&) {
        return {};
    }
    return answer.size() == static_cast<std::size_t>(2 * size * size) ? answer : std::string();
}

std::string RequestPatternPuzzle(const std::string& patternText, std::int32_t number) {
    if (patternText.empty()) return {};
    std::string answer;
    try {
        answer = sudoku::DLLCreateSudokuPattern(patternText, number);
    } catch (const std::exception&) {
        return {};
    }
    // A 9x9 pattern text has 81 characters, so a valid answer is 163 bytes: 162 board bytes and
    // the rating.
    return answer.size() == 2 * patternText.size() + 1 ? answer : std::string();
}

std::vector<PatternEntry> PrintablePatterns(const std::vector<PatternEntry>& patterns, std::int32_t size) {
    std::vector<PatternEntry> printable;
    for (const PatternEntry& pattern : patterns) {
        const bool binary =
            std::all_of(pattern.Text.begin(), pattern.Text.end(), [](char c) { return c == '0' || c == '1'; });
        if (binary && static_cast<std::int64_t>(pattern.Text.size()) == static_cast<std::int64_t>(size) * size)
            printable.push_back(pattern);
    }
    return printable;
}

bool OffersMixedPatterns(bool pageMode, std::size_t patternCount) { return pageMode && patternCount >= 2; }

int DefaultThemeIndex(const std::vector<std::string>& themes, const std::string& defaultTheme) {
    if (themes.empty()) return -1;
    const auto it = std::find(themes.begin(), themes.end(), defaultTheme);
    // An empty default name selects entry 0, even if the list holds an empty entry.
    return it == themes.end() || defaultTheme.empty() ? 0 : static_cast<int>(it - themes.begin());
}

int PatternListIndex(const std::vector<PatternEntry>& patterns, const std::string& patternText) {
    if (patternText.empty()) return 0;
    const auto it = std::find_if(patterns.begin(), patterns.end(),
                                 [&](const PatternEntry& pattern) { return pattern.Text == patternText; });
    // The + 1 steps over the "none" entry at position 0.
    return it == patterns.end() ? -1 : static_cast<int>(it - patterns.begin()) + 1;
}

std::vector<PlannedPuzzle> PlanPage(const PageChoices& choices, const RandomRange& random) {
    const std::size_t count = PuzzleCount(choices.PuzzlesPerPage);
    const int patternCount = static_cast<int>(choices.Patterns.size());
    std::vector<PlannedPuzzle> planned;
    for (std::size_t i = 0; i < count; ++i) {
        PlannedPuzzle puzzle;
        puzzle.Number = random(1, MaxPuzzleNumber);
        puzzle.Level = choices.LevelIndex >= 1 && choices.LevelIndex <= 5 ? choices.LevelIndex : random(1, 5);
        puzzle.PatternName = choices.NoPatternText;
        const int p = choices.PatternIndex;
        if (p > 0) {
            int k = p - 1;
            // With Mixed offered, entry 1 is Mixed and the patterns start at entry 2; otherwise
            // they start at entry 1. Example: p = 3 selects Patterns[1] with Mixed and Patterns[2]
            // without.
            if (choices.MixedOffered && p == 1)
                k = patternCount > 0 ? random(0, patternCount - 1) : 0;
            else if (choices.MixedOffered)
                k = p - 2;
            // A position past the list leaves the puzzle standard, named NoPatternText.
            if (k >= 0 && k < patternCount) {
                puzzle.PatternText = choices.Patterns[static_cast<std::size_t>(k)].Text;
                puzzle.PatternName = choices.Patterns[static_cast<std::size_t>(k)].Name;
            }
        }
        planned.push_back(std::move(puzzle));
    }
    return planned;
}

MadePuzzle MakePagePuzzle(const PlannedPuzzle& planned, std::int32_t size) {
    MadePuzzle made;
    made.Level = planned.Level;
    if (planned.PatternText.empty()) {
        made.Answer = RequestStandardPuzzle(size, planned.Level, planned.Number);
        return made;
    }
    made.Answer = RequestPatternPuzzle(planned.PatternText, planned.Number);
    if (!made.Answer.empty()) {
        // The last byte, taken as a signed byte value, is the rating; removing it leaves the 2 x N
        // x N board bytes.
        made.Level = static_cast<signed char>(made.Answer.back());
        made.Answer.pop_back();
    }
    return made;
}

}  // namespace dialogs
