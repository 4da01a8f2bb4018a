// Drawing helpers over the random source.
#pragma once

#include <cstdint>

#include "Sudokuutils.h"

namespace sudoku {

// min(a, b) + xrandom(|b - a|): from min(a, b) up to max(a, b) - 1, or a when a = b.
// Draws exactly one word.
std::int32_t xRandomRange(std::int32_t a, std::int32_t b);

// The element of `list` at index xrandom(last + 1), `last` being the index of its last
// element. Draws exactly one word.
std::int32_t xRandomFrom(const TArray& list, std::int32_t last);

}  // namespace sudoku
