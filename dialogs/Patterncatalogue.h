// The pattern catalogue "patterns.ini": named masks of given cells, one section per board size.
#pragma once

#include <cstdint>
#include <string>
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

// The patterns `catalogueFile` offers for `size`, in slot order 1..PatternCount. A slot whose
// name or text is empty is skipped and leaves no gap. A missing file or section, or a
// PatternCount of 0 or less, gives an empty list. Texts are passed on unchecked.
std::vector<PatternEntry> ReadPatterns(const std::string& catalogueFile, std::int32_t size);

// ReadPatterns on "patterns.ini" in the program folder.
std::vector<PatternEntry> ReadProgramPatterns(std::int32_t size);

}  // namespace dialogs
