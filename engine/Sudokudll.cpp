/*
 * Answers the engine's three requests as byte strings. The two generation calls each build a
 * TSudokuEngine, generate a puzzle, and then write each cell as its solution digit followed by a
 * given flag; the pattern call also appends the rating. The candidates call parses a digit text,
 * makes sure the installed region layout has the grid's size, and lists each cell's candidates.
 * ReadDigitText parses the text for both text calls and throws before any engine work is done.
 */
#include "Sudokudll.h"

#include <stdexcept>

#include "Sudokudata.h"

namespace sudoku {

namespace {

// Counts up to the largest root whose square fits: 16 or 17 characters give 4, and 15 give 3.
int IntegerSquareRoot(std::size_t value) {
    std::size_t root = 0;
    while ((root + 1) * (root + 1) <= value) ++root;
    return static_cast<int>(root);
}

void AppendPuzzle(ByteString& answer, const TSudokuEngine& engine, const TSudoku& puzzle) {
    const int n = engine.Size;
    // Generate returns only after the solver accepted a grid with exactly one solution, so index 0
    // is that solution.
    const TSudokuSolver::Cells& solution = engine.Solver.SolutionCells(0);
    for (int cell = 0; cell < n * n; ++cell) {
        answer.push_back(static_cast<char>(solution[cell]));
        // The solution byte is the digit's value, not a character; this byte is 1 where the puzzle
        // holds a given and 0 where it is empty.
        answer.push_back(puzzle[cell / n][cell % n] != 0 ? 1 : 0);
    }
}

}  // namespace

TSudoku ReadDigitText(const std::string& text) {
    // Characters past n*n are never read: 20 characters give n = 4, and only the first 16 are
    // used.
    const int n = IntegerSquareRoot(text.size());
    if (n < 4)
        throw std::invalid_argument("a grid text needs at least 16 characters, not " + std::to_string(text.size()));
    TSudoku grid;
    DimensionSudoku(n, grid);
    for (int cell = 0; cell < n * n; ++cell) {
        const char ch = text[static_cast<std::size_t>(cell)];
        if (ch < '0' || ch > '9')
            throw std::invalid_argument("'" + std::string(1, ch) + "' at position " + std::to_string(cell + 1) +
                                        " is not a digit");
        grid[cell / n][cell % n] = static_cast<std::uint8_t>(ch - '0');
    }
    return grid;
}

ByteString DLLCreateSudoku(std::int32_t n, std::int32_t level, std::int32_t number, GenerationLimits limits) {
    TSudokuEngine engine;
    const TSudoku puzzle = engine.GenerateSudoku(n, level, number, limits);
    ByteString answer;
    // Two bytes per cell: 162 for a 9 x 9 puzzle.
    answer.reserve(static_cast<std::size_t>(2 * n * n));
    AppendPuzzle(answer, engine, puzzle);
    return answer;
}

ByteString DLLCreateSudokuPattern(const std::string& pattern, std::int32_t number, GenerationLimits limits) {
    const TSudoku marks = ReadDigitText(pattern);
    TSudokuEngine engine;
    const TSudoku puzzle = engine.GenerateSudoku(marks, number, limits);
    ByteString answer;
    AppendPuzzle(answer, engine, puzzle);
    answer.push_back(static_cast<char>(engine.Level));
    return answer;
}

ByteString DLLCandidates(const std::string& text) {
    const TSudoku grid = ReadDigitText(text);
    const int n = static_cast<int>(grid.size());
    TSudokuData& data = Data();
    bool matches = false;
    try {
        // A Table() that throws std::logic_error counts as a mismatch, so the default layout of
        // size n is then installed.
        matches = data.Table().size == n;
    } catch (const std::logic_error&) {
        matches = false;
    }
    if (!matches) {
        data.Dimension = n;
        data.SetDefaultRegions();
    }
    TSudokuEngine engine;
    const TCandidates candidates = engine.Solver.CandidateArray(grid);
    ByteString answer;
    for (int cell = 0; cell < n * n; ++cell) {
        for (std::uint8_t digit : candidates[cell / n][cell % n]) answer.push_back(static_cast<char>(digit));
        // Byte 58 ends each cell's list, so a cell with no candidates yields the separator alone.
        answer.push_back(58);
    }
    return answer;
}

}  // namespace sudoku
