// Small text helpers shared by the readers and formatters: ASCII case folding and two-digit numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The text with ASCII letters in lower case; other bytes (UTF-8 included) unchanged.
std::string FoldCase(std::string_view text);
// True when the two texts are equal without regard to ASCII case.
bool EqualNoCase(std::string_view a, std::string_view b);
// A whole number in decimal, padded on the left with "0" to at least two digits ("07", "123").
std::string TwoDigits(std::int64_t value);

}  // namespace platform
