// What the print dialog turns its controls into, apart from any widget: the puzzles a page
// asks the engine for, the pattern list with its "Mixed" entry, and what the main window
// hands the dialog.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Newpuzzlechoices.h"
#include "Patterncatalogue.h"
#include "Printpages.h"

namespace dialogs {

// The two ways the dialog is opened.
enum class PrintMode {
    Page,   // "Print a page of Sudokus...": new puzzles
    Single  // "Print this Sudoku...": the puzzle being played
};

// The puzzle being played, as "Print this Sudoku..." prints it.
struct PrintedPuzzle {
    std::int32_t Size = 9;
    std::int32_t Level = 1;  // 1..5 (a pattern puzzle's rating)
    std::int32_t PuzzleNumber = 1;
    std::string PatternText;  // empty for a standard puzzle
    std::string PatternName;  // the pattern's name when known; found in the catalogue otherwise
    std::string Answer;       // the engine answer the board was filled from (2 x Size x Size bytes)
};

// What the main window hands the print dialog at every showing.
struct PrintRequest {
    PrintMode Mode = PrintMode::Page;
    PrintedPuzzle Current;                          // used in single mode
    std::vector<std::string> Themes;                // the print themes (ListPrintThemes)
    std::string DefaultTheme = "Standard Numbers";  // the layout file's [Print] DefaultTheme
    std::vector<std::string> LevelNames;            // names of the levels 1..5; empty keeps the dialog's own
};

// What a showing did.
struct PrintOutcome {
    bool Printed = false;  // a page went to the printer or into PdfFile
    std::string PdfFile;   // the PDF written in place of a printout; empty when printed on paper
};

// The puzzles-per-page entries of the dialog.
inline constexpr std::array<const char*, 4> PuzzlesPerPageChoices{"1", "2", "4", "6"};

// The engine's standard puzzle (size brought into 4..16, level into 1..5, a number below 1
// made 1), or empty when the answer is not 2 x size x size bytes or the engine gives up.
std::string RequestStandardPuzzle(std::int32_t size, std::int32_t level, std::int32_t number);
// The engine's pattern puzzle with its rating byte, or empty for an empty pattern text, an
// answer that is not 2 x (text length) + 1 bytes, or a request the engine refuses.
std::string RequestPatternPuzzle(const std::string& patternText, std::int32_t number);

// The catalogue's patterns that can be printed at `size`: exactly size x size characters,
// each '0' or '1'.
std::vector<PatternEntry> PrintablePatterns(const std::vector<PatternEntry>& patterns, std::int32_t size);

// True when the pattern list offers "Mixed" (as entry 1): in page mode, with two patterns or more.
bool OffersMixedPatterns(bool pageMode, std::size_t patternCount);

// The position in `themes` of `defaultTheme` (exact comparison), else 0; -1 for no themes.
int DefaultThemeIndex(const std::vector<std::string>& themes, const std::string& defaultTheme);

// The pattern list entry (0 "none", k the pattern k - 1, no "Mixed") of a puzzle made from
// `patternText`: 0 for an empty text, -1 when the list does not hold it.
int PatternListIndex(const std::vector<PatternEntry>& patterns, const std::string& patternText);

// The state of the dialog's option lists when a page is built.
struct PageChoices {
    std::string PuzzlesPerPage = "6";  // text of the puzzles-per-page entry
    int LevelIndex = 0;                // 0 "Mixed" (or -1, nothing), k level k
    int PatternIndex = 0;              // pattern list: 0 "none", then "Mixed" when offered, then the patterns
    bool MixedOffered = false;
    std::vector<PatternEntry> Patterns;  // the patterns the list offers, in list order
    std::string NoPatternText = "none";
};

// One puzzle a page asks for.
struct PlannedPuzzle {
    std::int32_t Number = 1;
    std::int32_t Level = 1;
    std::string PatternText;  // empty for a standard puzzle
    std::string PatternName;  // printed under the grid
};

// The puzzles of a page, each drawing in turn its number (1..MaxPuzzleNumber), its level
// when the level is "Mixed" (1..5), and its pattern when the pattern is "Mixed".
std::vector<PlannedPuzzle> PlanPage(const PageChoices& choices, const RandomRange& random);

// One puzzle of a page made by the engine: its answer without the rating (empty when the
// engine gave none) and the level printed, which for a pattern puzzle is its rating.
struct MadePuzzle {
    std::string Answer;
    std::int32_t Level = 1;
};
MadePuzzle MakePagePuzzle(const PlannedPuzzle& planned, std::int32_t size);

}  // namespace dialogs
