// Printed pages as text: a page description poured into the templates of a print theme.
// Nothing here touches a file; Printthemes.h reads the templates and writes the pages.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// The most puzzles a page holds.
inline constexpr std::size_t MaxPagePuzzles = 6;

// What one page shows.
struct PageDescription {
    std::string ThemeName;                                  // folder name of the print theme
    std::string PuzzlesPerPage = "1";                       // "1", "2", "4" or "6": names the middle template
    std::int32_t PrintSize = 4;                             // board size: names the table template
    std::array<std::string, MaxPagePuzzles> PagePuzzles{};  // engine answers: digit, given flag per cell
    std::array<std::int32_t, MaxPagePuzzles> PagePuzzleNumbers{};
    std::array<std::int32_t, MaxPagePuzzles> PageLevels{};  // 1..5; another value prints no name
    std::array<std::string, MaxPagePuzzles> PagePatternNames{};
    std::vector<std::string> LevelNames{};  // names of the levels 1..5 (UTF-8)
};

// The templates of one theme for one page, as read (empty when missing).
struct ThemeTemplates {
    std::string Html;                  // "html.htm": the page frame
    std::string Middle;                // "middle" + puzzles per page + ".htm": the tables' arrangement
    std::string Table;                 // "table" + size + ".htm": one grid
    std::vector<std::string> Numbers;  // lines of "numbers.htm": line 0 empty cell, line d digit d
};

// File names of a theme's templates.
inline constexpr const char* PageTemplateFile = "html.htm";
inline constexpr const char* NumbersFile = "numbers.htm";
std::string MiddleTemplateFile(std::string_view puzzlesPerPage);
std::string TableTemplateFile(std::int32_t size);

// Largest template read, and the lines of numbers.htm used (0 .. 15).
inline constexpr std::size_t MaxTemplateBytes = 1u << 20;
inline constexpr std::size_t MaxNumberLines = 16;
// Largest page built. A page of six 9 x 9 puzzles of the shipped themes is about 60 KB; a theme
// whose lines or tables multiply past this (each numbers line and table may be a megabyte, and
// each cell and puzzle repeats them) builds no page instead of gigabytes.
inline constexpr std::size_t MaxPageBytes = 16u << 20;

// The number of puzzles a puzzles-per-page text stands for: the text read as a decimal
// number (1 when it is none), brought into 1..6.
std::size_t PuzzleCount(std::string_view puzzlesPerPage);

// `text` with the first occurrence of `placeholder` replaced by `value`; unchanged when
// the text is empty or has no such occurrence.
std::string ReplaceFirst(std::string text, std::string_view placeholder, std::string_view value);

// The lines of numbers.htm as UTF-8: a UTF-8 byte-order mark is dropped, a UTF-16 one (either
// byte order) selects UTF-16, anything else is taken as UTF-8 as it stands. Lines end at
// CR LF, LF or CR; at most MaxNumberLines are kept.
std::vector<std::string> NumbersLines(std::string_view bytes);

// `text` with & < > and " written as character references, for names put into a page.
std::string EscapeHtml(std::string_view text);

// `text` with every line ending (CR LF, LF or CR) written as CR LF and a CR LF after the
// last line; empty for an empty text.
std::string WithCrLf(std::string_view text);

// The filled page: "print.html" (solution false: givens only, other cells take numbers line
// 0) or "print_solution.html" (every digit). Each table's "[%NUM%]" are filled in order from
// the puzzle's cells (a digit brought into 1..15 picks its numbers line; a line the theme
// lacks shows as line 0, or nothing), then "[%TABSEED%]", "[%TABSIZE%]", "[%TABLEVEL%]" and
// "[%TABPATTERN%]"; the tables fill the middle's "[%TABLE%]" in order, the middle fills
// "[%MIDDLE%]", and the theme name "[%THEMENAME%]". Names are escaped as HTML. "[%NUM%]" and
// "[%TABLE%]" are filled in one pass from the start, so a numbers line or a table that holds
// one is not filled again. A puzzle without an answer keeps its "[%NUM%]". Line ends are CR LF.
// Nothing when the page, or any table or middle on the way to it, would pass MaxPageBytes.
std::optional<std::string> BuildPageText(const PageDescription& page, const ThemeTemplates& templates, bool solution);

}  // namespace dialogs
