// Measures how many attempts puzzles take: for each size 4..9 and level 1..5, the most
// attempts any puzzle number in 1..LAST needs, which number that is, and the most search
// work any of them needs. The default bounds of the generator are set far above these.
//
//   build/bin/kestrova-attempts [LAST]        (LAST defaults to 1000)
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "engine/Sudokuengine.h"

int main(int argc, char** argv) {
    int last = 1000;
    if (argc > 2) {
        std::fprintf(stderr, "usage: kestrova-attempts [LAST]\n");
        return 2;
    }
    if (argc == 2) {
        const char* text = argv[1];
        const char* end = text + std::strlen(text);
        const auto [stop, error] = std::from_chars(text, end, last);
        if (error != std::errc{} || stop != end || last < 1) {
            std::fprintf(stderr, "usage: kestrova-attempts [LAST]   (LAST: the last puzzle number, 1 or more)\n");
            return 2;
        }
    }
    std::printf("size level  max_attempts  at_number  mean_attempts       max_work\n");
    for (int size = 4; size <= 9; ++size) {
        for (int level = 1; level <= 5; ++level) {
            std::uint64_t most = 0, total = 0, work = 0;
            int where = 0;
            for (int number = 1; number <= last; ++number) {
                sudoku::TSudokuEngine engine;
                engine.GenerateSudoku(size, level, number, sudoku::GenerationLimits::None());
                total += engine.Attempts;
                work = std::max(work, engine.Work);
                if (engine.Attempts > most) {
                    most = engine.Attempts;
                    where = number;
                }
            }
            std::printf("%4d %5d  %12llu  %9d  %13.0f  %13llu\n", size, level, static_cast<unsigned long long>(most),
                        where, static_cast<double>(total) / last, static_cast<unsigned long long>(work));
            std::fflush(stdout);
        }
    }
}
