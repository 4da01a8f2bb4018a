// Engine benchmarks: puzzle generation per size and level over a fixed list of puzzle
// numbers, the two large boards the dialogs never offer, and solves of fixed grids.
//
//   build/bin/kestrova-bench                          all of them
//   build/bin/kestrova-bench --benchmark_filter=Generate/9/   one size
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/Sudokudata.h"
#include "engine/Sudokuengine.h"
#include "engine/Sudokusolver.h"

namespace {

// Puzzle numbers 1..kNumbers, each generated once per iteration and timed on its own;
// the counters give the median and the slowest puzzle and the mean attempts.
constexpr int kNumbers = 200;

void Generate(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const int level = static_cast<int>(state.range(1));
    std::vector<double> millis;
    double attempts = 0;
    for (auto _ : state) {
        millis.clear();
        attempts = 0;
        for (int number = 1; number <= kNumbers; ++number) {
            const auto start = std::chrono::steady_clock::now();
            sudoku::TSudokuEngine engine;
            benchmark::DoNotOptimize(engine.GenerateSudoku(size, level, number));
            millis.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            attempts += static_cast<double>(engine.Attempts);
        }
    }
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["max_ms"] = millis.back();
    state.counters["mean_attempts"] = attempts / kNumbers;
}
BENCHMARK(Generate)->ArgsProduct({{4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5}})->Unit(benchmark::kMillisecond)->Iterations(1);

// One large puzzle, number 1, level 1.
void GenerateLarge(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    double attempts = 0;
    for (auto _ : state) {
        sudoku::TSudokuEngine engine;
        benchmark::DoNotOptimize(engine.GenerateSudoku(size, 1, 1));
        attempts = static_cast<double>(engine.Attempts);
    }
    state.counters["attempts"] = attempts;
}
BENCHMARK(GenerateLarge)->Arg(10)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(1);

// Solving fixed grids: a generated 9x9 puzzle (singles only), the 4x4 and 9x9 empty grids
// (the search at its deepest).
void Solve(benchmark::State& state, std::string rows) {
    sudoku::TSudoku grid(1);
    for (char ch : rows) {
        if (ch == '/')
            grid.emplace_back();
        else
            grid.back().push_back(static_cast<std::uint8_t>(ch - '0'));
    }
    sudoku::Data().Dimension = static_cast<int>(grid.size());
    sudoku::Data().SetDefaultRegions();
    sudoku::TSudokuSolver solver;
    for (auto _ : state) benchmark::DoNotOptimize(solver.SolveSudoku(grid, 1));
}
BENCHMARK_CAPTURE(Solve, nine_level5,
                  "000000701/005000020/090000400/810300650/000207000/304006070/700008030/009600007/100095080")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solve, four_empty, "0000/0000/0000/0000")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solve, nine_empty,
                  "000000000/000000000/000000000/000000000/000000000/000000000/000000000/000000000/000000000")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
