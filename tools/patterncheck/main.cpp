// kestrova-patterncheck: makes every puzzle number of a range from every pattern of the
// catalogue and reports, per pattern, its shape, its symmetry and its slowest generation.
// A pattern that is malformed, has no symmetry, cannot be generated within the attempt
// bound or is slower than the time limit for some number is rejected (exit status 1).
//
//   kestrova-patterncheck [--first N] [--last N] [--limit-ms MS] [--max-attempts K]
//                         [--min-per-size C] patterns.ini
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <iostream>
#include <map>
#include <string>

#include "PatternCatalogue.h"
#include "engine/Sudokudll.h"

namespace {

// Command-line settings, with these defaults for any option not given. first..last is the range of
// puzzle numbers generated for each pattern, and maxAttempts is passed to the generator as its
// bound. minPerSize is the fewest accepted patterns each size from 4 to 9 must have.
struct Options {
    std::int32_t first = 1;
    std::int32_t last = 100;
    double limitMs = 1000.0;
    std::uint64_t maxAttempts = 2'000'000;
    int minPerSize = 6;
    std::string file;
};

// Prints the usage text to stderr and returns 2, which main passes on as the exit status for bad
// arguments.
int Usage() {
    std::cerr << "usage: kestrova-patterncheck [--first N] [--last N] [--limit-ms MS] [--max-attempts K]\n"
                 "                             [--min-per-size C] patterns.ini\n";
    return 2;
}

// Options may come in any order, and each one consumes the argument after it. The first argument
// not starting with "--" becomes the file. A second such argument, an unknown option, or an option
// with no value after it makes the parse fail.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        try {
            if (arg == "--first" && hasValue)
                options.first = std::stoi(argv[++i]);
            else if (arg == "--last" && hasValue)
                options.last = std::stoi(argv[++i]);
            else if (arg == "--limit-ms" && hasValue)
                options.limitMs = std::stod(argv[++i]);
            else if (arg == "--max-attempts" && hasValue)
                options.maxAttempts = std::stoull(argv[++i]);
            else if (arg == "--min-per-size" && hasValue)
                options.minPerSize = std::stoi(argv[++i]);
            else if (!arg.starts_with("--") && options.file.empty())
                options.file = arg;
            else
                return false;
        } catch (const std::exception&) {
            // std::stoi, std::stod and std::stoull throw on text that is not a number or is out of
            // range, as in "--first abc". Such input counts as a failed parse instead of ending
            // the program.
            return false;
        }
    }
    // The parse also fails when no file was named, when first is below 1, or when the range is
    // empty, as with --first 5 --last 3.
    return !options.file.empty() && options.first >= 1 && options.last >= options.first;
}

// The timing fields cover only the numbers generated before a rejection stopped the loop.
struct Verdict {
    std::string problem;  // empty when the pattern is accepted
    double worstMs = 0;
    std::int32_t worstNumber = 0;
    double totalMs = 0;
    std::array<int, 6> ratings{};  // how many puzzles got each rating 0..5
};

// The checks run cheapest first: shape, then symmetry, then generation of each number in the
// range. The first failure sets problem and returns at once, so later numbers are never timed.
Verdict Judge(const patterncheck::CataloguePattern& pattern, const Options& options) {
    Verdict verdict;
    verdict.problem = patterncheck::ShapeProblem(pattern.text, pattern.size);
    if (!verdict.problem.empty()) return verdict;
    if (patterncheck::Symmetries(pattern.text, pattern.size).empty()) {
        verdict.problem = "is not symmetric";
        return verdict;
    }
    const std::size_t cells = pattern.text.size();
    for (std::int32_t number = options.first; number <= options.last; ++number) {
        const auto start = std::chrono::steady_clock::now();
        sudoku::ByteString answer;
        try {
            // Any exception from the generator rejects the pattern, reporting the number and the
            // exception's message.
            answer = sudoku::DLLCreateSudokuPattern(pattern.text, number, {options.maxAttempts});
        } catch (const std::exception& error) {
            verdict.problem = "number " + std::to_string(number) + ": " + error.what();
            return verdict;
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        verdict.totalMs += ms;
        if (ms > verdict.worstMs) {
            verdict.worstMs = ms;
            verdict.worstNumber = number;
        }
        // The answer must be 2 * cells + 1 bytes long, and its last byte is read as the rating. A
        // 9x9 pattern has 81 cells, so it needs 163 bytes; any other length rejects the pattern.
        if (answer.size() != 2 * cells + 1) {
            verdict.problem =
                "number " + std::to_string(number) + ": answer of " + std::to_string(answer.size()) + " bytes";
            return verdict;
        }
        const int rating = static_cast<unsigned char>(answer.back());
        // A rating above 5 is not counted, so the six counts can add up to less than the numbers
        // generated.
        if (rating >= 0 && rating <= 5) ++verdict.ratings[static_cast<std::size_t>(rating)];
    }
    // Only the worst time is compared with the limit, and only after every number has succeeded.
    // The cast truncates, so a worst time of 1234.7 ms against a 1000 ms limit reports "took 1234
    // ms".
    if (verdict.worstMs > options.limitMs)
        verdict.problem = "number " + std::to_string(verdict.worstNumber) + " took " +
                          std::to_string(static_cast<long>(verdict.worstMs)) + " ms";
    return verdict;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return Usage();
    const platform::IniFile catalogue(options.file);
    if (!catalogue.FileExists()) {
        std::cerr << "kestrova-patterncheck: cannot read " << options.file << "\n";
        return 2;
    }
    const auto patterns = patterncheck::ReadCatalogue(catalogue);

    std::printf("numbers %d..%d, limit %.0f ms, at most %llu attempts\n", options.first, options.last, options.limitMs,
                static_cast<unsigned long long>(options.maxAttempts));
    std::printf("%-5s %-4s %-22s %-9s %9s %8s %8s  %-17s %s\n", "size", "slot", "name", "givens", "worst ms",
                "(number)", "mean ms", "ratings 0..5", "symmetry / verdict");
    int rejected = 0;
    // Counts accepted patterns per size. operator[] in the check below inserts a zero for a size
    // with no accepted pattern.
    std::map<int, int> accepted;
    for (const auto& pattern : patterns) {
        const Verdict verdict = Judge(pattern, options);
        // The givens column shows the count of '1' cells and their share of n * n. For example, 32
        // of 81 prints as "32  40%".
        const auto marked = std::count(pattern.text.begin(), pattern.text.end(), '1');
        const int numbers = options.last - options.first + 1;
        std::string ratings;
        for (int count : verdict.ratings) {
            if (!ratings.empty()) ratings += '/';
            ratings += std::to_string(count);
        }
        std::string symmetry;
        for (const auto& word : patterncheck::Symmetries(pattern.text, pattern.size)) {
            if (!symmetry.empty()) symmetry += ", ";
            symmetry += word;
        }
        // An accepted pattern shows its symmetries; a rejected one shows the reason instead.
        const std::string remark = verdict.problem.empty() ? symmetry : "REJECTED: " + verdict.problem;
        char givens[32];
        std::snprintf(givens, sizeof givens, "%ld %3.0f%%", static_cast<long>(marked),
                      100.0 * static_cast<double>(marked) / static_cast<double>(pattern.size * pattern.size));
        std::printf("%dx%-3d %-4d %-22s %-9s %9.1f %8d %8.1f  %-17s %s\n", pattern.size, pattern.size, pattern.slot,
                    pattern.name.c_str(), givens, verdict.worstMs, verdict.worstNumber, verdict.totalMs / numbers,
                    ratings.c_str(), remark.c_str());
        // Each row is flushed at once, so results appear while slow generations are still running.
        std::fflush(stdout);
        if (verdict.problem.empty())
            ++accepted[pattern.size];
        else
            ++rejected;
    }
    int thinSizes = 0;
    // Only sizes 4 to 9 are checked for enough accepted patterns. Each size that falls short makes
    // the exit status 1, even when no pattern was rejected.
    for (int size = 4; size <= 9; ++size) {
        if (accepted[size] < options.minPerSize) {
            std::printf("size %dx%d: %d accepted patterns, fewer than %d\n", size, size, accepted[size],
                        options.minPerSize);
            ++thinSizes;
        }
    }
    std::printf("%zu patterns, %d rejected\n", patterns.size(), rejected);
    return rejected == 0 && thinSizes == 0 ? 0 : 1;
}
