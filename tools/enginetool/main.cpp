// kestrova-engine: the puzzle engine from the command line, for scripts and tests.
//
//   kestrova-engine create SIZE LEVEL NUMBER
//   kestrova-engine pattern PATTERNTEXT NUMBER
//   kestrova-engine candidates GRIDTEXT
//   kestrova-engine batch
//
// --timeout bounds each puzzle by time: a batch line past it answers "error: timed out" and
// the batch goes on with the next line.
//
// Requests run in one process one after another, exactly as the game makes them, so the
// random source and the region layout carry over from one request to the next.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Myrandomfunct.h"
#include "engine/Sudokudll.h"

namespace {

constexpr const char* kUsage =
    "Usage: kestrova-engine [OPTIONS] COMMAND ARGUMENTS\n"
    "\n"
    "Commands:\n"
    "  create SIZE LEVEL NUMBER   a puzzle of SIZE (4-10, 12, 14, 15, 16), LEVEL 1-5 and\n"
    "                             puzzle NUMBER (a negative NUMBER picks one at random)\n"
    "  pattern PATTERN NUMBER     a puzzle whose givens lie where PATTERN (N*N digits,\n"
    "                             row by row) holds 1, with its rating 0-5\n"
    "  candidates GRID            the candidate digits of every cell of GRID (N*N digits,\n"
    "                             row by row, 0 for an empty cell)\n"
    "  batch                      reads such requests from standard input, one a line,\n"
    "                             and answers each on one line as --bytes does\n"
    "                             (or 'error: ' and the reason)\n"
    "\n"
    "Options:\n"
    "  --bytes             print the engine's answer bytes as comma-separated numbers\n"
    "  --count K           create or pattern: K puzzles numbered NUMBER, NUMBER+1, ...\n"
    "  --max-attempts N    give up a generation after N attempts (default 2000000;\n"
    "                      large boards may need more); 0: never give up, however\n"
    "                      long the search takes\n"
    "  --timeout SECONDS   give up a puzzle after SECONDS (decimals allowed): the\n"
    "                      request fails with 'timed out'; in a batch the line\n"
    "                      answers 'error: timed out' and the next line is read\n"
    "  --help              show this text\n"
    "\n"
    "Puzzles print as rows separated by '/', 0 for an empty cell, 10-16 as A-G.\n";

// A bad command line or a request the engine refused: one line on stderr, exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    bool bytes = false;
    long long count = 1;
    sudoku::GenerationLimits limits;
    std::optional<std::chrono::steady_clock::duration> timeout;  // per puzzle
};

// The limits of one puzzle started now.
sudoku::GenerationLimits LimitsFromNow(const Options& options) {
    sudoku::GenerationLimits limits = options.limits;
    if (options.timeout) limits.deadline = std::chrono::steady_clock::now() + *options.timeout;
    return limits;
}

// A timeout in seconds: a decimal number above 0 and at most a day.
std::chrono::steady_clock::duration ParseTimeout(std::string_view text) {
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || !(seconds > 0) || seconds > 86400)
        throw UsageError("--timeout must be a number of seconds above 0 and at most 86400, not '" + std::string(text) +
                         "'");
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

std::int32_t ParseNumber(std::string_view text, const char* what) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < INT32_MIN || value > INT32_MAX)
        throw UsageError(std::string(what) + " must be a whole number, not '" + std::string(text) + "'");
    return static_cast<std::int32_t>(value);
}

// The board sizes the engine has a region layout for.
bool IsSupportedSize(std::int64_t n) { return (n >= 4 && n <= 10) || n == 12 || n == 14 || n == 15 || n == 16; }

constexpr const char* kSizes = "4-10, 12, 14, 15 or 16";

// Checks a request before any work is done, so that a bad one fails at once and says why.
void CheckSize(std::int32_t n) {
    if (!IsSupportedSize(n)) throw UsageError("SIZE must be " + std::string(kSizes) + ", not " + std::to_string(n));
}

void CheckLevel(std::int32_t level) {
    if (level < 1 || level > 5) throw UsageError("LEVEL must be 1-5, not " + std::to_string(level));
}

// A pattern or grid text: N*N characters for a supported N, each a digit from 0 to `maxDigit`
// (at most N and 9; a grid text has one character a cell).
void CheckDigitText(const std::string& text, const char* what, bool grid) {
    std::int64_t n = 0;
    while ((n + 1) * (n + 1) <= static_cast<std::int64_t>(text.size())) ++n;
    if (n * n != static_cast<std::int64_t>(text.size()) || !IsSupportedSize(n))
        throw UsageError(std::string(what) + " must have N*N digits for N = " + kSizes + ", not " +
                         std::to_string(text.size()));
    const char highest = grid ? static_cast<char>('0' + std::min<std::int64_t>(n, 9)) : '9';
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > highest)
            throw UsageError(std::string(what) + " holds '" + std::string(1, text[i]) + "' at position " +
                             std::to_string(i + 1) + "; only digits 0-" + std::string(1, highest) + " are allowed");
}

char DigitChar(int value) { return static_cast<char>(value <= 9 ? '0' + value : 'A' + value - 10); }

std::string Bytes(const sudoku::ByteString& answer) {
    std::string text;
    for (const char c : answer) {
        const auto byte = static_cast<unsigned char>(c);
        if (!text.empty()) text += ',';
        text += std::to_string(byte);
    }
    return text;
}

int SizeOf(std::size_t cells) {
    int n = 0;
    while (static_cast<std::size_t>((n + 1) * (n + 1)) <= cells) ++n;
    return n;
}

// "puzzle: " and "solution: " lines of a standard or pattern answer of size n.
std::string Readable(const sudoku::ByteString& answer, int n, std::int32_t number, bool rated) {
    std::string puzzle, solution;
    for (int cell = 0; cell < n * n; ++cell) {
        if (cell > 0 && cell % n == 0) {
            puzzle += '/';
            solution += '/';
        }
        const int digit = static_cast<unsigned char>(answer[static_cast<std::size_t>(2 * cell)]);
        const bool given = answer[static_cast<std::size_t>(2 * cell + 1)] != 0;
        solution += DigitChar(digit);
        puzzle += given ? DigitChar(digit) : '0';
    }
    std::string text = "number: " + std::to_string(number) + "\npuzzle: " + puzzle + "\nsolution: " + solution + "\n";
    if (rated) text += "rating: " + std::to_string(static_cast<unsigned char>(answer.back())) + "\n";
    return text;
}

std::string ReadableCandidates(const sudoku::ByteString& answer) {
    std::string text;
    for (const char c : answer) {
        const auto byte = static_cast<unsigned char>(c);
        text += byte == 58 ? ',' : DigitChar(byte);
    }
    if (!text.empty()) text.pop_back();  // the last cell's separator
    return text + "\n";
}

// Runs one request; `arguments` excludes the command word.
std::string Run(const std::string& command, const std::vector<std::string>& arguments, const Options& options) {
    auto expect = [&](std::size_t count, const char* form) {
        if (arguments.size() != count) throw UsageError(std::string("usage: kestrova-engine ") + form);
    };
    std::string output;
    if (command == "create" || command == "pattern") {
        const bool pattern = command == "pattern";
        expect(pattern ? 2 : 3, pattern ? "pattern PATTERNTEXT NUMBER" : "create SIZE LEVEL NUMBER");
        std::int32_t number = ParseNumber(arguments.back(), "NUMBER");
        std::int32_t level = 0;
        if (pattern) {
            CheckDigitText(arguments[0], "PATTERNTEXT", false);
        } else {
            CheckSize(ParseNumber(arguments[0], "SIZE"));
            level = ParseNumber(arguments[1], "LEVEL");
            CheckLevel(level);
        }
        if (number < 0) number = sudoku::RandomPuzzleNumber();  // as the engine would draw it
        for (long long i = 0; i < options.count; ++i, ++number) {
            sudoku::ByteString answer;
            int n = 0;
            if (pattern) {
                answer = sudoku::DLLCreateSudokuPattern(arguments[0], number, LimitsFromNow(options));
                n = SizeOf(arguments[0].size());
            } else {
                n = ParseNumber(arguments[0], "SIZE");
                answer = sudoku::DLLCreateSudoku(n, level, number, LimitsFromNow(options));
            }
            output += options.bytes ? Bytes(answer) + "\n" : Readable(answer, n, number, pattern);
            if (number == INT32_MAX) break;
        }
    } else if (command == "candidates") {
        expect(1, "candidates GRIDTEXT");
        CheckDigitText(arguments[0], "GRIDTEXT", true);
        const sudoku::ByteString answer = sudoku::DLLCandidates(arguments[0]);
        output = options.bytes ? Bytes(answer) + "\n" : ReadableCandidates(answer);
    } else {
        throw UsageError("unknown command '" + command + "' (try --help)");
    }
    return output;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (char ch : line + " ") {
        if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += ch;
        }
    }
    return words;
}

int Batch(const Options& options) {
    Options each = options;
    each.bytes = true;
    each.count = 1;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        const std::string command = words.front();
        words.erase(words.begin());
        try {
            std::cout << Run(command, words, each);
        } catch (const std::exception& error) {
            std::cout << "error: " << error.what() << "\n";
        }
        std::cout.flush();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options options;
        std::vector<std::string> words;
        for (int i = 1; i < argc; ++i) {
            const std::string word = argv[i];
            auto value = [&]() -> std::string {
                if (i + 1 >= argc) throw UsageError(word + " needs a value");
                return argv[++i];
            };
            if (word == "--help" || word == "-h") {
                std::cout << kUsage;
                return 0;
            } else if (word == "--bytes") {
                options.bytes = true;
            } else if (word == "--count") {
                options.count = ParseNumber(value(), "--count");
                if (options.count < 1) throw UsageError("--count must be at least 1");
            } else if (word == "--max-attempts") {
                const std::int32_t attempts = ParseNumber(value(), "--max-attempts");
                if (attempts < 0) throw UsageError("--max-attempts must be 0 or more");
                if (attempts == 0)
                    options.limits = sudoku::GenerationLimits::None();
                else
                    options.limits.maxAttempts = static_cast<std::uint64_t>(attempts);
            } else if (word == "--timeout") {
                options.timeout = ParseTimeout(value());
            } else if (word.size() > 2 && word.rfind("--", 0) == 0) {
                throw UsageError("unknown option '" + word + "' (try --help)");
            } else {
                words.push_back(word);
            }
        }
        if (words.empty()) throw UsageError("no command given (try --help)");
        const std::string command = words.front();
        words.erase(words.begin());
        if (command == "batch") {
            if (!words.empty()) throw UsageError("usage: kestrova-engine batch");
            return Batch(options);
        }
        std::cout << Run(command, words, options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kestrova-engine: " << error.what() << "\n";
        return 2;
    }
}
