// Reads the pattern catalogue file and judges the shape of its patterns.
#pragma once

#include <string>
#include <vector>

#include "platform/IniFile.h"

namespace patterncheck {

// One offered pattern: a named slot of a size's section whose name and text are both set.
struct CataloguePattern {
    int size = 0;  // n of the section "nxn"
    int slot = 0;  // j of the keys "Pattern<j>Name" and "Pattern<j>"
    std::string name;
    std::string text;
};

// Every named pattern of the sections "4x4" ... "16x16", read as the game reads the file, in
// section order and slot order within a section; a slot with an empty name or text is
// skipped. Texts are not judged here (ShapeProblem does), so a bad one can be reported.
std::vector<CataloguePattern> ReadCatalogue(const platform::IniFile& catalogue);

// What is wrong with the text as a pattern of an n x n board, or "" when nothing is:
// the length must be n * n and every character '0' or '1'.
std::string ShapeProblem(const std::string& text, int n);

// The symmetries a well-formed pattern has, as short words ("rotation 180", "rotation 90",
// "mirror left-right", "mirror top-bottom", "mirror diagonal", "mirror anti-diagonal").
std::vector<std::string> Symmetries(const std::string& text, int n);

}  // namespace patterncheck
