// Print benchmarks: a page of six 9x9 puzzles of the default print theme made, built into
// its two pages, previewed and written as a PDF, step by step and as a whole.
//
//   build/bin/kestrova-print-bench
//
// Runs without a display and with a temporary per-user folder, so it never prints on paper
// and never touches the player's print folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QUrl>

#include <array>
#include <cstdlib>
#include <string>

#include "dialogs/Printchoices.h"
#include "dialogs/Printthemes.h"
#include "platform/ProgramFolder.h"
#include "platform/WebView.h"

namespace {

constexpr std::array<std::int32_t, 6> Numbers{11, 222, 3333, 44444, 555555, 6666666};

dialogs::PageDescription SixPuzzlePage() {
    dialogs::PageDescription page{.ThemeName = "Standard Numbers", .PuzzlesPerPage = "6", .PrintSize = 9};
    page.LevelNames = {"Easy", "Medium", "Hard", "Very Hard", "Diabolic"};
    for (std::size_t i = 0; i < Numbers.size(); ++i) {
        page.PagePuzzleNumbers[i] = Numbers[i];
        page.PageLevels[i] = static_cast<std::int32_t>(i % 5) + 1;
        page.PagePatternNames[i] = std::string("none");
    }
    return page;
}

void MakePuzzles(dialogs::PageDescription& page) {
    for (std::size_t i = 0; i < Numbers.size(); ++i)
        page.PagePuzzles[i] = dialogs::RequestStandardPuzzle(9, page.PageLevels[i], page.PagePuzzleNumbers[i]);
}

void BuildPages(const dialogs::PageDescription& page, const std::string& folder) {
    dialogs::ClearPrintFolder(folder);
    dialogs::CopyThemeFiles(page.ThemeName, folder);
    dialogs::BuildPrintPage(page, false, folder);
    dialogs::BuildPrintPage(page, true, folder);
}

void Preview(platform::WebView& view, const std::string& folder) {
    view.Navigate(QUrl::fromLocalFile(QString::fromStdString(folder + dialogs::PuzzlePageFile)).toString());
    view.document()->size();  // the layout the view paints from
}

int WritePdf(const std::string& folder) {
    return platform::PrintPage({folder + dialogs::PuzzlePageFile, folder + "print.pdf", true}).Pages;
}

void MakeSixPuzzles(benchmark::State& state) {
    dialogs::PageDescription page = SixPuzzlePage();
    for (auto _ : state) MakePuzzles(page);
}
BENCHMARK(MakeSixPuzzles)->Unit(benchmark::kMillisecond);

void BuildBothPages(benchmark::State& state) {
    dialogs::PageDescription page = SixPuzzlePage();
    MakePuzzles(page);
    const std::string folder = dialogs::PrintFolder();
    for (auto _ : state) BuildPages(page, folder);
}
BENCHMARK(BuildBothPages)->Unit(benchmark::kMillisecond);

void PreviewPage(benchmark::State& state) {
    dialogs::PageDescription page = SixPuzzlePage();
    MakePuzzles(page);
    const std::string folder = dialogs::PrintFolder();
    BuildPages(page, folder);
    platform::WebView view;
    view.resize(660, 340);
    for (auto _ : state) Preview(view, folder);
}
BENCHMARK(PreviewPage)->Unit(benchmark::kMillisecond);

void WritePagePdf(benchmark::State& state) {
    dialogs::PageDescription page = SixPuzzlePage();
    MakePuzzles(page);
    const std::string folder = dialogs::PrintFolder();
    BuildPages(page, folder);
    for (auto _ : state) benchmark::DoNotOptimize(WritePdf(folder));
}
BENCHMARK(WritePagePdf)->Unit(benchmark::kMillisecond);

// What a player waits for: Refresh (make, build, preview), then Print without a printer.
void WholePage(benchmark::State& state) {
    const std::string folder = dialogs::PrintFolder();
    platform::WebView view;
    view.resize(660, 340);
    for (auto _ : state) {
        dialogs::PageDescription page = SixPuzzlePage();
        MakePuzzles(page);
        BuildPages(page, folder);
        Preview(view, folder);
        benchmark::DoNotOptimize(WritePdf(folder));
    }
}
BENCHMARK(WholePage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    setenv("XDG_DATA_HOME", home.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    platform::ProgramFolder::SetProgramFolder(KESTROVA_DATA_DIR);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
