// The text inputs of the engine's call interface: region layouts, pattern texts and grid texts.
//
// Input: a mode byte, then the text. Mode 0 reads a grid text for its candidates, mode 1 makes
// a pattern puzzle under tight limits, mode 2 installs a region layout text of the size given
// by the next byte and asks for the candidates of an empty grid under it.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "engine/Sudokudata.h"
#include "engine/Sudokudll.h"

namespace {

// A pattern request ends within a few milliseconds under these, whatever the text.
constexpr sudoku::GenerationLimits Tight{20, 20'000};

void Candidates(const std::string& text) {
    const sudoku::ByteString answer = sudoku::DLLCandidates(text);
    std::size_t separators = 0;
    for (const char byte : answer) separators += byte == 58 ? 1u : 0u;
    const sudoku::TSudoku grid = sudoku::ReadDigitText(text);
    FUZZ_CHECK(separators == grid.size() * grid.size());
}

void Pattern(const std::string& text) {
    if (text.size() > 100) return;  // sizes 4 to 10; larger boards only repeat the same paths slower
    const sudoku::ByteString answer = sudoku::DLLCreateSudokuPattern(text, 1, Tight);
    const sudoku::TSudoku marks = sudoku::ReadDigitText(text);
    FUZZ_CHECK(answer.size() == 2 * marks.size() * marks.size() + 1);
    FUZZ_CHECK(static_cast<unsigned char>(answer.back()) <= 5);
}

void Regions(int n, const std::string& text) {
    sudoku::TSudokuData& data = sudoku::Data();
    data.Dimension = n;
    data.SetCustomRegions(text);
    FUZZ_CHECK(data.Table().size == n);
    Candidates(std::string(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), '0'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int mode = data[0] % 3;
    try {
        if (mode == 0) {
            Candidates(std::string(fuzz::Bytes(data + 1, size - 1)));
        } else if (mode == 1) {
            Pattern(std::string(fuzz::Bytes(data + 1, size - 1)));
        } else {
            Regions(data[1] % 20, std::string(fuzz::Bytes(data + 2, size - 2)));
        }
    } catch (const std::invalid_argument&) {
    } catch (const sudoku::GenerationError&) {
    }
    return 0;
}
