#include "Dxmaincode.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include "dialogs/Createsudokuform.h"
#include "game/Boardinput.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"
#include "platform/UserFolders.h"

namespace shell {

namespace {

constexpr int VersionMajor = 1;
constexpr int VersionMinor = 3;
constexpr int ButtonWidth = 39;
constexpr int ButtonHeight = 38;
constexpr int ImageSize = 32;

const char* const ShowToolbarSetting = "ShowToolbar";

// One tool button: component name, hint, image index (-1 for a separator), check style, the menu item it runs.
struct ToolButtonSpec {
    const char* Name;
    const char* Hint;
    int Image;
    bool Check;
    bool Enabled;
    const char* MenuItem;
};

const ToolButtonSpec ToolButtons[] = {
    {"ToolButton1", "New Puzzle...", 0, false, true, "CreateSudoku1"},
    {"ToolButton2", "Restart Puzzle", 1, false, false, "Restart1"},
    {"ToolButton3", "Pause", 2, true, false, "PauseGame1"},
    {"ToolButton4", nullptr, -1, false, true, nullptr},
    {"ToolButton8", "Show Solution", 3, true, false, "ShowSolution1"},
    {"ToolButton9", "Solve Desired Cell", 4, false, false, "ShowDesiredCell1"},
    {"ToolButton10", "Solve Random Cell", 5, false, false, "ShowRandomCell1"},
    {"ToolButton11", nullptr, -1, false, true, nullptr},
    {"ToolButton12", "Show Progress", 6, false, false, "ShowProgress1"},
    {"ToolButton13", "Show Errors", 7, true, false, "ShowErrors1"},
    {"ToolButton14", "Auto Pencil", 8, true, false, "AutoPencil1"},
    {"ToolButton15", nullptr, -1, false, true, nullptr},
    {"ToolButton5", "Print this Sudoku...", 9, false, false, "PrintthisSudoku1"},
    {"ToolButton6", "Print a page of Sudokus...", 10, false, true, "PrintapageofSudokus1"},
    {"ToolButton16", nullptr, -1, false, true, nullptr},
    {"ToolButton7", "Help", 11, false, true, "Help2"},
};

// The picture of a tool button: data/Toolbar/<index>.png of the program folder, or a plain
// numbered tile when that file is missing.
QIcon ToolButtonImage(int index, const char* hint) {
    const QString path = QString::fromStdString(platform::ProgramFolder::FullPath("Toolbar/" + std::to_string(index) + ".png"));
    if (QFileInfo(path).isFile()) {
        const QIcon icon(path);
        if (!icon.isNull()) return icon;
    }
    QPixmap tile(ImageSize, ImageSize);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(70, 90, 120));
    painter.setPen(QColor(30, 40, 60));
    painter.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 5, 5);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, ImageSize, ImageSize), Qt::AlignCenter, QString(QChar::fromLatin1(hint[0])));
    painter.end();
    return QIcon(tile);
}

}  // namespace

// The board's name for a mouse button.
game::MouseButton BoardButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return game::MouseButton::Left;
        case Qt::RightButton: return game::MouseButton::Right;
        default: return game::MouseButton::Other;
    }
}

// Shows the part of the last frame below the toolbar strip; the plain window background
// while there is no frame. The mouse on it goes to the window's handlers, at the point of
// the frame it shows there.
class SceneView : public QWidget {
public:
    SceneView(TForm1& window, QWidget* parent) : QWidget(parent), window_(window) {
        setFixedSize(game::SceneWidth, game::SceneHeight);
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        // The board takes the keyboard, so that the menu bar hands it back when a menu closes
        // or a tapped Alt ends: keys the view does not use (Escape) go on to the window.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QImage& frame = window_.Frame();
        if (frame.isNull()) return;
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), frame, QRect(0, window_.Scene().ToolbarOffset, width(), height()));
    }

    void mousePressEvent(QMouseEvent* event) override { window_.FormMouseDown(event->button(), FramePoint(event)); }
    void mouseMoveEvent(QMouseEvent* event) override { window_.FormMouseMove(FramePoint(event)); }
    void mouseReleaseEvent(QMouseEvent* event) override { window_.FormMouseUp(event->button()); }

private:
    QPoint FramePoint(const QMouseEvent* event) const {
        return event->position().toPoint() + QPoint(0, window_.Scene().ToolbarOffset);
    }

    TForm1& window_;
};

TForm1::TForm1(const std::string& programFolder, QWidget* parent)
    : QMainWindow(parent), game_(*this, audio_) {
    if (!programFolder.empty()) platform::ProgramFolder::SetProgramFolder(programFolder);
    setObjectName("Form1");
    setWindowTitle(ProgramTitle);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    CreateMenu();
    CreateToolBar();
    view_ = new SceneView(*this, this);
    view_->setObjectName("SceneView");
    setCentralWidget(view_);
    view_->setFocus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    FadeTimer = new QTimer(this);
    FadeTimer->setObjectName("FadeTimer");
    FadeTimer->setInterval(40);
    connect(FadeTimer, &QTimer::timeout, this, &TForm1::FadeTimerTimer);
    DelayCreateTimer = new QTimer(this);
    DelayCreateTimer->setObjectName("DelayCreateTimer");
    DelayCreateTimer->setInterval(10);
    DelayCreateTimer->setSingleShot(true);
    connect(DelayCreateTimer, &QTimer::timeout, this, &TForm1::DelayCreateTimerTimer);

    // Construction proper.
    versionLabel_ = QStringLiteral("Kestrova v%1.%2").arg(VersionMajor).arg(VersionMinor);
    game::GameState& state = game_.State;
    state.Puzzle.ThemeChoice = -1;
    state.Puzzle.PatternChoice = -1;
    state.Clock.ElapsedSeconds = 0;
    state.Clock.StartTick = state.Clock.PauseTick = state.Clock.PausedMs = 0;
    state.Clock.Timer.Countdown = state.Clock.Timer.EndGameOnTimeout = false;
    state.Clock.Timer.TimeoutSeconds = 0;
    setWindowTitle(versionLabel_ + " - " + CaptionSubtitle);

    const LayoutSettings layout = ReadLayoutSettings(LayoutFilePath());
    scene_.FontSettings = {layout.FontHeight, layout.FontFace, layout.TypeQuality};
    const bool toolbarShown = settings_.ReadBool(ShowToolbarSetting, true);
    ToolBar1->setVisible(toolbarShown);
    Command("ShowToolbar1")->setChecked(toolbarShown);

    ApplyToolbarOffset();
    PrepareUserFolder();
    scene_.OnPresent = [this](const QImage& frame) { ShowFrame(frame); };
    BuildScene(scene_, game_);

    // The game clock thread: suspended until the first game starts its clock. It computes the
    // elapsed time on its own thread and has the time display run here.
    clockThread_ = std::make_unique<game::GameTimerThread>([this] { game::ClockTick(game_.State, *clock_); },
                                                           [this] { game::UpdateTimeDisplay(game_); },
                                                           game::queuedInvoker(this));

    Form2 = new dialogs::TForm2(this);
    Form2->setObjectName("Form2");

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        adjustSize();
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    Repaint();
}

TForm1::~TForm1() { clockThread_.reset(); }

QAction* TForm1::AddMenuItem(QMenu* menu, const char* name, const char* caption, bool enabled) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    action->setEnabled(enabled);
    commands_.emplace(name, action);
    return action;
}

void TForm1::CreateMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    File1 = bar->addMenu("Game");
    File1->setObjectName("File1");
    File1->menuAction()->setObjectName("File1");
    commands_.emplace("File1", File1->menuAction());
    connect(AddMenuItem(File1, "CreateSudoku1", "New Puzzle...", true), &QAction::triggered, this,
            &TForm1::CreateSudoku1Click);
    connect(AddMenuItem(File1, "Restart1", "Restart Puzzle", false), &QAction::triggered, this,
            &TForm1::Restart1Click);
    QAction* pause = AddMenuItem(File1, "PauseGame1", "Pause", false);
    pause->setCheckable(true);
    connect(pause, &QAction::triggered, this, &TForm1::PauseGame1Click);
    File1->addSeparator()->setObjectName("N1");
    AddMenuItem(File1, "LoadPuzzle1", "Load Puzzle", true);
    AddMenuItem(File1, "SavePuzzle1", "Save Puzzle", false);
    File1->addSeparator()->setObjectName("N7");
    QAction* showSolution = AddMenuItem(File1, "ShowSolution1", "Show Solution", false);
    showSolution->setCheckable(true);
    connect(showSolution, &QAction::triggered, this, &TForm1::ShowSolution1Click);
    connect(AddMenuItem(File1, "ShowDesiredCell1", "Solve Desired Cell", false), &QAction::triggered, this,
            &TForm1::ShowDesiredCell1Click);
    connect(AddMenuItem(File1, "ShowRandomCell1", "Solve Random Cell", false), &QAction::triggered, this,
            &TForm1::ShowRandomCell1Click);
    File1->addSeparator()->setObjectName("N4");
    connect(AddMenuItem(File1, "ShowProgress1", "Show Progress", false), &QAction::triggered, this,
            &TForm1::ShowProgress1Click);
    QAction* showErrors = AddMenuItem(File1, "ShowErrors1", "Show Errors", false);
    showErrors->setCheckable(true);
    connect(showErrors, &QAction::triggered, this, &TForm1::ShowErrors1Click);
    QAction* autoPencil = AddMenuItem(File1, "AutoPencil1", "Auto Pencil", false);
    autoPencil->setCheckable(true);
    connect(autoPencil, &QAction::triggered, this, &TForm1::AutoPencil1Click);
    File1->addSeparator()->setObjectName("N3");
    AddMenuItem(File1, "PrintthisSudoku1", "Print this Sudoku...", false);
    AddMenuItem(File1, "PrintapageofSudokus1", "Print a page of Sudokus...", true);
    File1->addSeparator()->setObjectName("N5");
    connect(AddMenuItem(File1, "Exit1", "Exit", true), &QAction::triggered, this, &TForm1::Exit1Click);

    Options1 = bar->addMenu("Options");
    Options1->setObjectName("Options1");
    Options1->menuAction()->setObjectName("Options1");
    commands_.emplace("Options1", Options1->menuAction());
    AddMenuItem(Options1, "SoundOptions1", "Sound Options...", true);
    Options1->addSeparator()->setObjectName("N8");
    QMenu* languages = Options1->addMenu("Select language");
    languages->setObjectName("Selectlanguage1");
    languages->menuAction()->setObjectName("Selectlanguage1");
    commands_.emplace("Selectlanguage1", languages->menuAction());
    Options1->addSeparator()->setObjectName("N9");
    QAction* showToolbar = AddMenuItem(Options1, "ShowToolbar1", "Show Toolbar", true);
    showToolbar->setCheckable(true);
    connect(showToolbar, &QAction::triggered, this, &TForm1::ShowToolbar1Click);

    Help1 = bar->addMenu("Help");
    Help1->setObjectName("Help1");
    Help1->menuAction()->setObjectName("Help1");
    commands_.emplace("Help1", Help1->menuAction());
    AddMenuItem(Help1, "Help2", "Help", true);
    Help1->addSeparator()->setObjectName("N6");
    AddMenuItem(Help1, "About1", "About...", true);
}

void TForm1::CreateToolBar() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(ImageSize, ImageSize));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setContentsMargins(0, 0, 0, 0);
    ToolBar1->setStyleSheet("QToolBar { border-top: 1px solid palette(mid); border-bottom: 1px solid palette(mid); "
                            "spacing: 0px; padding: 0px; }");
    addToolBar(Qt::TopToolBarArea, ToolBar1);
    for (const ToolButtonSpec& spec : ToolButtons) {
        if (spec.Image < 0) {
            QWidget* gap = new QWidget(ToolBar1);
            gap->setFixedWidth(8);
            QAction* separator = ToolBar1->addWidget(gap);
            separator->setObjectName(spec.Name);
            continue;
        }
        QAction* button = new QAction(ToolButtonImage(spec.Image, spec.Hint), QString::fromUtf8(spec.Hint), this);
        button->setObjectName(spec.Name);
        button->setToolTip(QString::fromUtf8(spec.Hint));
        button->setCheckable(spec.Check);
        button->setEnabled(spec.Enabled);
        ToolBar1->addAction(button);
        if (QWidget* widget = ToolBar1->widgetForAction(button)) {
            widget->setObjectName(spec.Name);
            widget->setFixedSize(ButtonWidth, ButtonHeight);
        }
        commands_.emplace(spec.Name, button);
        // Each tool button only clicks its menu item.
        const std::string menuItem = spec.MenuItem;
        connect(button, &QAction::triggered, this, [this, menuItem] {
            if (QAction* item = Command(menuItem)) item->trigger();
        });
    }
    ToolBar1->setFixedHeight(ToolbarHeight);
}

QMenu* TForm1::createPopupMenu() { return nullptr; }

QAction* TForm1::Command(std::string_view name) const {
    const auto found = commands_.find(name);
    return found == commands_.end() ? nullptr : found->second;
}

void TForm1::Repaint() { RenderFrame(scene_, game_.State); }

void TForm1::SetCommandEnabled(std::string_view name, bool enabled) {
    if (QAction* action = Command(name)) action->setEnabled(enabled);
}

void TForm1::SetCommandChecked(std::string_view name, bool checked) {
    if (QAction* action = Command(name)) action->setChecked(checked);
}

void TForm1::SetCommandText(std::string_view name, const std::string& text) {
    QAction* action = Command(name);
    if (action == nullptr) return;
    if (name.rfind("ToolButton", 0) == 0)
        action->setToolTip(QString::fromStdString(text));
    else
        action->setText(QString::fromStdString(text));
}

void TForm1::LoadTheme(const std::string& path) { shell::LoadTheme(scene_, game_, path); }

// The clock thread is held suspended while the window thread writes what its tick reads. Its
// suspends are counted: StopClock adds one, StartClock and ResumeClock take one off again
// (none when the clock runs already).
void TForm1::StartClock() {
    if (!clockThread_) return;
    clockThread_->suspend();
    game::StartClock(game_.State, *clock_);
    clockThread_->resume();
    clockThread_->resume();
}

void TForm1::StopClock() {
    if (!clockThread_) return;
    clockThread_->suspend();
    game::StopClock(game_.State, *clock_);
}

void TForm1::ResumeClock() {
    if (!clockThread_) return;
    clockThread_->suspend();
    game::ResumeClock(game_.State, *clock_);
    clockThread_->resume();
    clockThread_->resume();
}

void TForm1::UseClock(platform::Clock& clock) {
    if (clockThread_) clockThread_->suspend();
    clock_ = &clock;
    if (clockThread_) clockThread_->resume();
}

void TForm1::ScheduleNewGame() { DelayCreateTimer->start(); }

void TForm1::ShowFrame(const QImage& frame) {
    frame_ = frame;
    if (view_ != nullptr) view_->update();
}

void TForm1::CreateSudoku1Click() {
    game::GameState& state = game_.State;
    state.Puzzle.SelectedSize = state.Board.BoardSize;
    dialogs::NewPuzzleRequest request;
    request.ThemeNamesBySize = scene_.Themes.NamesBySize;
    request.ThemeFilesBySize = scene_.Themes.FilesBySize;
    request.CountdownMinutes = ReadLayoutSettings(LayoutFilePath()).CountdownMinutes;
    request.Settings = {state.Puzzle.Level,       state.Puzzle.PuzzleNumber,  state.Puzzle.SelectedSize,
                        state.Puzzle.ThemeChoice, state.Puzzle.PatternChoice,
                        state.Puzzle.PendingTimer.value_or(state.Clock.Timer)};
    const dialogs::NewPuzzleOutcome outcome = Form2->Execute(request);
    const dialogs::NewPuzzleSettings& chosen = outcome.Settings;
    const game::PuzzleRequest puzzle{chosen.SelectedSize,     chosen.Level,
                                     chosen.PuzzleNumber,     outcome.ChosenThemeFile,
                                     outcome.ChosenPatternText, chosen.ThemeChoice,
                                     chosen.PatternChoice};
    game::ChooseNewPuzzle(game_, puzzle, chosen.Timer, outcome.Accepted);
}

void TForm1::Restart1Click() { game::AnnounceRestart(game_); }

void TForm1::DelayCreateTimerTimer() {
    DelayCreateTimer->stop();
    game::StartNewGame(game_);
}

void TForm1::PauseGame1Click() { game::PauseGame1Click(game_); }

void TForm1::ApplyToolbarOffset() {
    scene_.ToolbarOffset = ToolBar1->isVisibleTo(this) ? ToolbarHeight : 0;
}

void TForm1::PrepareUserFolder() { userFolder_ = platform::UserFolders::PrepareUserFolder(); }

void TForm1::ShowToolbar1Click() {
    ToolBar1->setVisible(!ToolBar1->isVisibleTo(this));
    Command("ShowToolbar1")->setChecked(ToolBar1->isVisibleTo(this));
    RebuildScene();
}

void TForm1::RebuildScene() {
    ApplyToolbarOffset();
    ReleaseScene(scene_);
    ResetCommandsToIdle();
    BuildScene(scene_, game_);
    Repaint();
}

void TForm1::ResetCommandsToIdle() {
    using namespace game::commands;
    game::GameState& state = game_.State;
    for (const game::GameCommand& command : {NewPuzzle, LoadPuzzle, PrintPage, SoundOptions, Exit})
        game::SetCommandEnabled(*this, command, true);
    for (const game::GameCommand& command : {Restart, Pause, SavePuzzle, ShowSolution, SolveDesiredCell,
                                             SolveRandomCell, ShowProgress, ShowErrors, AutoPencil, PrintThisSudoku})
        game::SetCommandEnabled(*this, command, false);
    for (const game::GameCommand& command : {Pause, ShowSolution, ShowErrors, AutoPencil})
        game::SetCommandChecked(*this, command, false);
    state.Clock.Paused = false;
    state.Aids.SolutionShown = false;
    state.Aids.ShowErrorsOn = false;
    state.Aids.AutoPencilOn = false;
}

void TForm1::ShowEndScreen() {
    game::GameState& state = game_.State;
    game::CancelDrag(game_);  // a drag left open here would keep the end screen from taking its closing click
    state.Clock.GameOver = false;
    state.Clock.Paused = false;
    for (QMenu* menu : {File1, Options1, Help1}) menu->menuAction()->setEnabled(false);
    ToolBar1->setEnabled(false);
    for (const char* button : {"ToolButton3", "ToolButton8", "ToolButton13", "ToolButton14"})
        SetCommandChecked(button, false);
    if (!state.Media.EndMusicFile.empty()) {
        state.Media.CurrentMusicFile = state.Media.EndMusicFile;
        audio_.StartMusicFade(state.Media.CurrentMusicFile);
    }
    state.Screen.ScreenMode = game::TScreenMode::End;
    Repaint();
}

void TForm1::Exit1Click() { ShowEndScreen(); }

void TForm1::FadeIn1Click() {
    shell::FadeIn1Click(scene_);
    FadeTimer->start();
}

void TForm1::FadeOut1Click() {
    shell::FadeOut1Click(scene_);
    FadeTimer->start();
}

void TForm1::FadeTimerTimer() {
    const FadeStepResult result = FadeStep(scene_);
    if (result != FadeStepResult::Continue) FadeTimer->stop();
    if (result == FadeStepResult::FinishedClose) {
        close();
        return;
    }
    Repaint();
}

// The aids; a check-style menu item has flipped its check mark before its handler runs.
void TForm1::ShowErrors1Click() { game::ShowErrors1Click(game_, Command("ShowErrors1")->isChecked()); }

void TForm1::AutoPencil1Click() { game::AutoPencil1Click(game_, Command("AutoPencil1")->isChecked()); }

void TForm1::ShowProgress1Click() { game::ShowProgress1Click(game_); }

void TForm1::ShowDesiredCell1Click() { game::ShowDesiredCell1Click(game_); }

void TForm1::ShowRandomCell1Click() { game::ShowRandomCell1Click(game_, randomCells_); }

void TForm1::ShowSolution1Click() { game::ShowSolution1Click(game_, Command("ShowSolution1")->isChecked()); }

void TForm1::RestoreWindow() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TForm1::FormMouseDown(Qt::MouseButton button, QPoint at) {
    const int y = at.y() - scene_.ToolbarOffset;
    CarryOut(game::FormMouseDown(game_, BoardButton(button), at.x(), y, scene_.SceneAlpha));
}

void TForm1::FormMouseMove(QPoint at) {
    game::FormMouseMove(game_, at.x(), at.y() - scene_.ToolbarOffset, scene_.SceneAlpha);
}

void TForm1::FormMouseUp(Qt::MouseButton button) { game::FormMouseUp(game_, BoardButton(button), scene_.SceneAlpha); }

void TForm1::FormKeyPress(char key) { CarryOut(game::FormKeyPress(game_.State, key)); }

void TForm1::CarryOut(game::WindowRequest request) {
    switch (request) {
        case game::WindowRequest::None: break;
        case game::WindowRequest::ShowEndScreen: ShowEndScreen(); break;
        case game::WindowRequest::Close: close(); break;
    }
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        FormKeyPress(27);
    else
        QMainWindow::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (game_.State.Screen.ScreenMode != game::TScreenMode::End) {
        ShowEndScreen();
        event->ignore();
        return;
    }
    if (!released_) {
        released_ = true;
        FadeTimer->stop();
        DelayCreateTimer->stop();
        ReleaseScene(scene_);
        clockThread_.reset();  // terminates the clock thread and waits for it, wherever it waits
        audio_.Release();
        SaveSettings();
    }
    event->accept();
}

void TForm1::SaveSettings() { settings_.WriteBool(ShowToolbarSetting, ToolBar1->isVisibleTo(this)); }

}  // namespace shell
