// The engine's call interface: three requests answered as byte strings.
#pragma once

#include <cstdint>
#include <string>

#include "Sudokuengine.h"

namespace sudoku {

// An engine answer: one element per byte.
using ByteString = std::string;

// A standard puzzle of size n (4..16 with a layout), level 1..5 and puzzle number: for each
// cell in row-major order the solution digit, then 1 for a given or 0. Throws
// GenerationError when no puzzle can be made or the limits are reached.
ByteString DLLCreateSudoku(std::int32_t n, std::int32_t level, std::int32_t number, GenerationLimits limits = {});

// A puzzle whose givens lie on the cells a pattern text marks with '1' (N x N digits,
// row-major, N the integer square root of the length; characters past N x N ignored):
// the bytes of DLLCreateSudoku, then the rating 0..5. Throws std::invalid_argument for a
// text shorter than 16 characters or a character that is not a digit, GenerationError as above.
ByteString DLLCreateSudokuPattern(const std::string& pattern, std::int32_t number, GenerationLimits limits = {});

// The candidates of every cell of a grid text (0 = empty), each cell's digits ascending
// and then the byte 58. Uses the layout in force, first installing the default layout of
// the grid's size when that differs. Throws std::invalid_argument as above.
ByteString DLLCandidates(const std::string& grid);

// Reads a pattern or grid text into an N x N grid of its digit values; throws as above.
TSudoku ReadDigitText(const std::string& text);

}  // namespace sudoku
