/*
 * Turns one random word into a value from a range or an element of a list.
 */
#include "Mymiscfunct.h"

#include <algorithm>
#include <cstdlib>

#include "Myrandomfunct.h"

namespace sudoku {

std::int32_t xRandomRange(std::int32_t a, std::int32_t b) {
    const std::int64_t span = std::llabs(static_cast<std::int64_t>(b) - a);
    // For a = 5 and b = 8 the span is 3, so the result is 5, 6 or 7.
    return std::min(a, b) + xrandom(static_cast<std::int32_t>(span));
}

std::int32_t xRandomFrom(const TArray& list, std::int32_t last) {
    return list[static_cast<std::size_t>(xrandom(last + 1))];
}

}  // namespace sudoku
