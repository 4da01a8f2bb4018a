/*
 * Reads patterns from an INI catalogue and checks each one's shape and symmetries. ReadCatalogue
 * collects named patterns from the size sections; ShapeProblem requires a pattern to be an n by n
 * text of '0' and '1'; Symmetries, once that check passes, tests six cell maps through Holds and
 * reports the names of those the pattern keeps.
 */
#include "PatternCatalogue.h"

#include "platform/IniSlots.h"
#include "platform/Text.h"

namespace patterncheck {

namespace {

// The cell a symmetry maps (row, column) to.
using CellMap = int (*)(int row, int column, int n);

// True when every cell equals the cell `map` sends it to; the text must already hold n*n
// characters. For n = 2, "1001" holds under rotation 180, since cell 0 maps to 3 and cell 1 to 2.
bool Holds(const std::string& text, int n, CellMap map) {
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
            if (text[static_cast<std::size_t>(row * n + column)] != text[static_cast<std::size_t>(map(row, column, n))])
                return false;
    return true;
}

}  // namespace

std::vector<CataloguePattern> ReadCatalogue(const platform::IniFile& catalogue) {
    std::vector<CataloguePattern> patterns;
    for (const std::string& section : catalogue.ReadSections()) {
        int size = 0;
        // Only sections named 4x4 to 16x16, in any letter case, are read; others are skipped.
        for (int n = 4; n <= 16; ++n)
            if (platform::EqualNoCase(section, std::to_string(n) + "x" + std::to_string(n))) size = n;
        if (size == 0) continue;
        const std::int32_t count = catalogue.ReadInteger(section, "PatternCount", 0);
        // Each slot from PresentSlots is read from the keys PatternN (the cells) and PatternNName.
        for (const std::int32_t slot : platform::PresentSlots(catalogue, section, "Pattern", "Name", count)) {
            const std::string key = "Pattern" + std::to_string(slot);
            CataloguePattern pattern{size, slot, catalogue.ReadString(section, key + "Name", ""),
                                     catalogue.ReadString(section, key, "")};
            // Patterns lacking a name or cells are dropped silently; their shape is not checked
            // here.
            if (!pattern.name.empty() && !pattern.text.empty()) patterns.push_back(pattern);
        }
    }
    return patterns;
}

// Returns an empty string for a well-formed pattern, otherwise a phrase naming the first problem
// found.
std::string ShapeProblem(const std::string& text, int n) {
    if (text.size() != static_cast<std::size_t>(n * n))
        return "has " + std::to_string(text.size()) + " cells, not " + std::to_string(n * n);
    if (text.find_first_not_of("01") != std::string::npos) return "holds a character other than 0 and 1";
    return "";
}

std::vector<std::string> Symmetries(const std::string& text, int n) {
    struct Named {
        const char* name;
        CellMap map;
    };
    // Each map gives the index of the cell that (r, c) lands on: for m = 4, rotation 90 sends (0,
    // 0) to index 3, row 0 column 3.
    static const Named all[] = {
        {"rotation 180", [](int r, int c, int m) { return (m - 1 - r) * m + (m - 1 - c); }},
        {"rotation 90", [](int r, int c, int m) { return c * m + (m - 1 - r); }},
        {"mirror left-right", [](int r, int c, int m) { return r * m + (m - 1 - c); }},
        {"mirror top-bottom", [](int r, int c, int m) { return (m - 1 - r) * m + c; }},
        {"mirror diagonal", [](int r, int c, int m) { return c * m + r; }},
        {"mirror anti-diagonal", [](int r, int c, int m) { return (m - 1 - c) * m + (m - 1 - r); }},
    };
    std::vector<std::string> found;
    // A malformed text reports no symmetries rather than being indexed out of range.
    if (!ShapeProblem(text, n).empty()) return found;
    for (const Named& symmetry : all)
        if (Holds(text, n, symmetry.map)) found.emplace_back(symmetry.name);
    return found;
}

}  // namespace patterncheck
