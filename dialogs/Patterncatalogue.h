// The pattern catalogue "patterns.ini": named masks of given cells, one section per board size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// One offered pattern: its display name and its pattern text (N x N digits in row order,
// '1' where the cell receives a given).
struct PatternEntry {
    std::string Name;
    std::string Text;
};

// File name of the catalogue in the program folder.
inline constexpr const char* PatternCatalogueFile = "patterns.ini";

// Section of a board size: "4x4" for 4, "12x12" for 12.
std::string PatternSectionName(std::int32_t size);

// True when `text` is a pattern of a size x size board: exactly size * size characters, each
// '0' or '1'. The engine would take any other length as the largest board that fits it and
// build a game the board of `size` cannot show.
bool IsPatternOfSize(std::string_view text, std::int32_t size);

// The patterns `catalogueFile` offers for `size`, in slot order 1..PatternCount. A slot whose
// name is empty, or whose text is not a pattern of that size, is skipped and leaves no gap.
// A missing file or section, or a PatternCount of 0 or less, gives an empty list.
std::vector<PatternEntry> ReadPatterns(const std::string& catalogueFile, std::int32_t size);

// ReadPatterns on "patterns.ini" in the program folder.
std::vector<PatternEntry> ReadProgramPatterns(std::int32_t size);

}  // namespace dialogs
