// Render benchmarks through the real main window, headless, on the shipped program folder:
// one RenderFrame of the title screen, of a 9x9 board in each shipped 9x9 theme with every
// empty cell full of pencil marks, and of that board while a piece is dragged; the loading
// of a theme's pictures; then a drag move as the player feels it, from the mouse event on
// the scene view to the flushed view.
//
//   build/bin/kestrova-render-bench                        # scale 1
//   QT_SCALE_FACTOR=2 build/bin/kestrova-render-bench      # a 2x screen
//
// The "dpr" counter is the device pixel ratio the window ran at. The per-user and settings
// folders are temporary, the audio output is the dummy driver.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/Boardinput.h"
#include "game/Newgame.h"
#include "platform/ProgramFolder.h"
#include "shell/Dxmaincode.h"

namespace {

shell::TForm1* window = nullptr;

game::GameState& State() { return window->CurrentGame().State; }

QWidget* View() { return window->findChild<QWidget*>("SceneView"); }

void Report(benchmark::State& state) { state.counters["dpr"] = View()->devicePixelRatioF(); }

// The window's own title screen, as it is after start-up.
void ShowTitle() {
    State().Screen.ScreenMode = game::TScreenMode::Title;
    State().Labels.TitleText = State().Texts.GeneratingText;
}

// A 9x9 game of the theme, the clock held, every empty cell pencilled with every digit.
void ShowBoard(const std::string& theme) {
    game::PuzzleRequest request;
    request.Size = 9;
    request.Level = 1;
    request.PuzzleNumber = 2024;
    request.ThemeFile = platform::ProgramFolder::FullPath("Themes/9x9 " + theme + ".ini");
    State().Puzzle.NextRequest = request;
    game::StartNewGame(window->CurrentGame());
    window->StopClock();
    for (int k = 0; k < 81; ++k)
        if (!State().Board.Cells[static_cast<std::size_t>(k)].Occupied)
            for (int d = 1; d <= 9; ++d) game::SetPencilMark(State(), k, d);
}

// The first palette digit with pieces left, picked up with the left button.
void StartDrag() {
    for (const game::TPaletteSlot& slot : State().Board.Palette)
        if (slot.Movable) {
            window->FormMouseDown(Qt::LeftButton, QPoint(slot.X + 10, slot.Y + 10 + window->Scene().ToolbarOffset));
            break;
        }
    window->FormMouseMove(QPoint(300, 300 + window->Scene().ToolbarOffset));
}

// Drops the piece off the board: the drag is cancelled and the board stays as it was.
void EndDrag() {
    window->FormMouseMove(QPoint(790, 590 + window->Scene().ToolbarOffset));
    window->FormMouseUp(Qt::LeftButton);
}

void Render(benchmark::State& state) {
    for (auto _ : state) shell::RenderFrame(window->Scene(), State());
    Report(state);
}

void TitleFrame(benchmark::State& state) {
    ShowTitle();
    Render(state);
}
BENCHMARK(TitleFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BoardFrame(benchmark::State& state, const std::string& theme) {
    ShowBoard(theme);
    Render(state);
}
BENCHMARK_CAPTURE(BoardFrame, wood, std::string("wood"))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BoardFrame, night, std::string("night"))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void DragFrame(benchmark::State& state) {
    ShowBoard("wood");
    StartDrag();
    Render(state);
    EndDrag();
}
BENCHMARK(DragFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Loading a 9x9 theme, as a new game does: its pictures for the screen's pixel ratio.
void ThemeLoad(benchmark::State& state) {
    ShowBoard("wood");
    int turn = 0;
    for (auto _ : state)
        window->LoadTheme(
            platform::ProgramFolder::FullPath(++turn % 2 ? "Themes/9x9 night.ini" : "Themes/9x9 wood.ini"));
    Report(state);
}
BENCHMARK(ThemeLoad)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The player's drag: a mouse move event on the scene view, then the event loop until the
// view has painted and the window's backing store is flushed.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, event);
    }
};

void DragMoveToFlushed(benchmark::State& state) {
    ShowBoard("wood");
    window->Repaint();
    QApplication::processEvents();
    StartDrag();
    QApplication::processEvents();
    QWidget* view = View();
    PaintWatch watch;
    view->installEventFilter(&watch);
    int step = 0;
    for (auto _ : state) {
        // Back and forth over the board, so every move changes what is shown.
        const QPoint at(120 + (step % 40) * 8, 150 + (step % 23) * 10);
        ++step;
        watch.painted = false;
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        while (!watch.painted) QApplication::processEvents();
    }
    view->removeEventFilter(&watch);
    EndDrag();
    Report(state);
}
BENCHMARK(DragMoveToFlushed)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    const std::string data = home.path().toStdString() + "/data";
    const std::string config = home.path().toStdString() + "/config";
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    QApplication app(argc, argv);

    auto form = std::make_unique<shell::TForm1>(KESTROVA_DATA_DIR);
    form->show();
    QApplication::processEvents();
    window = form.get();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window = nullptr;
    return 0;
}
