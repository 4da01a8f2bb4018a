// Benchmarks of the files the program folder holds, at sizes a player can give them: a
// patterns.ini of 10 000 patterns (about 1 MB) read as New Puzzle reads it, a Sudoku.ini
// with 10 000 countdown lengths read as start-up, New Puzzle and the toolbar toggle read it,
// and a theme file of the size shipped (about 1.5 KB), which every scene build reads for
// each theme: the cost of one small read.
//
//   build/bin/kestrova-files-bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "dialogs/Patterncatalogue.h"
#include "platform/IniFile.h"
#include "shell/Layoutfile.h"

namespace {

constexpr int kEntries = 10000;

std::string TempFile(const char* name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

void PatternCatalogue(benchmark::State& state) {
    const std::string row = std::string(81, '0').replace(0, 9, "111111111");
    std::string text = "[9x9]\r\nPatternCount=" + std::to_string(kEntries) + "\r\n";
    for (int j = 1; j <= kEntries; ++j)
        text += "Pattern" + std::to_string(j) + "Name=Pattern number " + std::to_string(j) + "\r\nPattern" +
                std::to_string(j) + "=" + row + "\r\n";
    const std::string file = TempFile("kestrova-bench-patterns.ini", text);
    for (auto _ : state) benchmark::DoNotOptimize(dialogs::ReadPatterns(file, 9));
    state.counters["file_bytes"] = static_cast<double>(text.size());
    std::remove(file.c_str());
}
BENCHMARK(PatternCatalogue)->Unit(benchmark::kMillisecond);

void LayoutFileWithManyCountdowns(benchmark::State& state) {
    std::string text = "[Labels]\r\nFontHeight=20\r\n[Timer]\r\nOptionsNumber=" + std::to_string(kEntries) + "\r\n";
    for (int i = 1; i <= kEntries; ++i) text += "OptionMins" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    const std::string file = TempFile("kestrova-bench-Sudoku.ini", text);
    for (auto _ : state) benchmark::DoNotOptimize(shell::ReadLayoutSettings(file));
    state.counters["file_bytes"] = static_cast<double>(text.size());
    std::remove(file.c_str());
}
BENCHMARK(LayoutFileWithManyCountdowns)->Unit(benchmark::kMillisecond);

void SmallThemeFile(benchmark::State& state) {
    std::string text = "[General]\r\nSize=9\r\nName=Wood\r\n[PalleteSprites]\r\n";
    const auto entry = [&text](const char* key, int i, const char* suffix, int value) {
        text.append(key).append(std::to_string(i)).append(suffix).append(std::to_string(value)).append("\r\n");
    };
    for (int i = 0; i < 16; ++i) {
        entry("Sprite", i, "X=", 700 + i);
        entry("Sprite", i, "Y=", 40 * i);
    }
    text += "[Pencil]\r\n";
    for (int d = 0; d < 9; ++d) {
        entry("X", d, "_t=", 0);
        entry("Y", d, "_t=", 0);
        entry("X", d, "_b=", 16);
        entry("Y", d, "_b=", 16);
    }
    const std::string file = TempFile("kestrova-bench-theme.ini", text);
    for (auto _ : state) benchmark::DoNotOptimize(platform::IniFile(file).ReadInteger("General", "Size", 0));
    state.counters["file_bytes"] = static_cast<double>(text.size());
    std::remove(file.c_str());
}
BENCHMARK(SmallThemeFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
