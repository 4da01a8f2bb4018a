/*
 * Provides the main window, which owns the game, its clock thread, the sound and the scene, and
 * turns user actions into game calls. Menus and tool buttons are built from the command table, one
 * QAction per command, and every one routes through RunCommand. SceneView shows the scene part of
 * each frame the render device presents through ShowFrame, and sends mouse input back in frame
 * coordinates. Closing takes two steps: the first close only starts the end screen, and only a
 * close made on that screen releases the scene, clock and sound and saves the settings.
 */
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
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

#include "dialogs/Aboutform.h"
#include "dialogs/Createsudokuform.h"
#include "dialogs/Helpfile.h"
#include "dialogs/Mainoptions.h"
#include "dialogs/Newversioncheck.h"
#include "dialogs/Printform.h"
#include "dialogs/Printthemes.h"
#include "game/Gameclock.h"
#include "game/Language.h"
#include "game/Newgame.h"
#include "game/Screens.h"
#include "platform/ProgramFolder.h"
#include "platform/UserFolders.h"
#include "platform/Version.h"

namespace shell {

namespace {

// Tool button size in window pixels, and the icon size inside it.
constexpr int ButtonWidth = 39;
constexpr int ButtonHeight = 38;
constexpr int ImageSize = 32;

// The picture of a tool button: data/Toolbar/<index>.png of the program folder, or a plain
// numbered tile when that file is missing.
QIcon ToolButtonImage(int index, std::string_view hint) {
    const QString path =
        QString::fromStdString(platform::ProgramFolder::FullPath("Toolbar/" + std::to_string(index) + ".png"));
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
    painter.drawText(QRect(0, 0, ImageSize, ImageSize), Qt::AlignCenter,
                     QString(QChar::fromLatin1(hint.empty() ? '?' : hint.front())));
    painter.end();
    return QIcon(tile);
}

// The board's name for a mouse button.
game::MouseButton BoardButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return game::MouseButton::Left;
        case Qt::RightButton: return game::MouseButton::Right;
        default: return game::MouseButton::Other;
    }
}

}  // namespace

// Shows the part of the last frame below the toolbar strip; the plain window background
// while there is no frame. It paints every pixel it shows (the frame is opaque) and only
// where asked: a frame updates the view where it changed. The mouse on it goes to the
// window's handlers, at the point of the frame it shows there.
class SceneView : public QWidget {
public:
    // The view is the scene's size only; the toolbar strip at the top of the frame lies under the
    // real toolbar and is never shown.
    SceneView(TForm1& window, QWidget* parent) : QWidget(parent), window_(window) {
        setFixedSize(game::SceneWidth, game::SceneHeight);
        setAttribute(Qt::WA_OpaquePaintEvent, true);
        // The board takes the keyboard, so that the menu bar hands it back when a menu closes
        // or a tapped Alt ends: keys the view does not use (Escape) go on to the window.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // Each region rectangle is mapped into the frame: shifted down by the toolbar offset, then
    // scaled by the frame's ratio. For example, with ratio 2 and offset 42, area (10, 5, 20, 20)
    // reads frame pixels (20, 94, 40, 40).
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QImage& frame = window_.Frame();
        if (frame.isNull()) {
            painter.fillRect(event->rect(), palette().window());
            return;
        }
        // A frame of another pixel ratio (the window moved to another screen) is shown scaled
        // until the scene is rendered again at the view's ratio.
        if (frame.devicePixelRatio() != devicePixelRatioF())
            QTimer::singleShot(0, this, [this] { window_.ApplyPixelRatio(); });
        const qreal ratio = frame.devicePixelRatio();
        const int offset = window_.Scene().ToolbarOffset;
        for (const QRect& area : event->region())
            painter.drawImage(
                QRectF(area), frame,
                QRectF(area.x() * ratio, (area.y() + offset) * ratio, area.width() * ratio, area.height() * ratio));
    }

    // FramePoint adds the toolbar offset, and the window's handlers subtract it again, so the
    // board sees scene coordinates. A release carries no position.
    void mousePressEvent(QMouseEvent* event) override { window_.FormMouseDown(event->button(), FramePoint(event)); }
    void mouseMoveEvent(QMouseEvent* event) override { window_.FormMouseMove(FramePoint(event)); }
    void mouseReleaseEvent(QMouseEvent* event) override { window_.FormMouseUp(event->button()); }

private:
    QPoint FramePoint(const QMouseEvent* event) const {
        return event->position().toPoint() + QPoint(0, window_.Scene().ToolbarOffset);
    }

    TForm1& window_;
};

// clock_ takes this window as the thread where its display runs; the clock thread is created
// suspended.
TForm1::TForm1(const std::string& programFolder, QWidget* parent)
    : QMainWindow(parent), game_(*this, audio_.Sound()), clock_(game_, this) {
    // The program folder is set first, because the layout file, toolbar pictures and themes below
    // are all read through it.
    if (!programFolder.empty()) platform::ProgramFolder::SetProgramFolder(programFolder);
    setObjectName("Form1");
    setWindowTitle(ProgramTitle);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    // ToolBar1 must exist before the user settings set its visibility and before
    // ApplyToolbarOffset reads it.
    CreateMenusAndToolBar();
    view_ = new SceneView(*this, this);
    view_->setObjectName("SceneView");
    setCentralWidget(view_);
    view_->setFocus();
    // The window keeps the size of its toolbar, menu bar and view.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The fade timer steps every 40 ms while a fade runs. DelayCreateTimer fires once, 10 ms after
    // ScheduleNewGame.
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
    versionLabel_ = QStringLiteral("Kestrova v%1.%2").arg(platform::VersionMajor).arg(platform::VersionMinor);
    game::GameState& state = game_.State;
    state.Puzzle.ThemeChoice = -1;
    state.Puzzle.PatternChoice = -1;
    state.Clock.ElapsedSeconds = 0;
    state.Clock.StartTick = state.Clock.PauseTick = state.Clock.PausedMs = 0;
    state.Clock.Timer.Countdown = state.Clock.Timer.EndGameOnTimeout = false;
    state.Clock.Timer.TimeoutSeconds = 0;
    setWindowTitle(versionLabel_ + " - " + CaptionSubtitle);

    // The font settings must be in place before BuildScene, which creates the label font from
    // them.
    const LayoutSettings layout = ReadLayoutSettings(LayoutFilePath());
    scene_.FontSettings = {layout.FontHeight, layout.FontFace, layout.TypeQuality};
    helpFileName_ = layout.HelpFile;
    userSettings_ = dialogs::LoadSettings(settings_, dialogs::Today());
    audio_.Sound().SetVolumes(userSettings_.MusicVolume, userSettings_.EffectsVolume);
    ToolBar1->setVisible(userSettings_.ShowToolbar);
    SetCommandChecked(game::CommandId::ShowToolbar, userSettings_.ShowToolbar);

    // The offset must be known before BuildScene, which sizes the device to the scene plus
    // toolbar.
    ApplyToolbarOffset();
    PrepareUserFolder();
    // Without a sound device the game goes on silent once the player has been told.
    const game::AudioStart audio = audio_.Sound().InitAudio();
    if (audio != game::AudioStart::Opened)
        QMessageBox::critical(nullptr, ProgramTitle, QString::fromStdString(game::AudioStartMessage(audio)));
    // Set before BuildScene, because CreateD3DDevice hands this handler to the device.
    scene_.OnPresent = [this](const QImage& frame) { ShowFrame(frame); };
    scene_.PixelRatio = view_->devicePixelRatioF();
    // Before any timer runs: the check waits for its answer (a few seconds at most).
    if (userSettings_.VersionCheckDue) scene_.TitleAnnouncement = dialogs::CheckForNewVersion();
    // Builds the scene at the view's pixel ratio, with the title announcement read above.
    BuildScene(scene_, game_);

    // The dialogs are created only after BuildScene. ShowTexts uses them, and it first runs when
    // the language menu is built on the first show.
    Form2 = new dialogs::TForm2(this);
    Form2->setObjectName("Form2");
    Form3 = new dialogs::TForm3([this](int volume) { audio_.Sound().ChooseMusicVolume(volume); },
                                [this](int volume) { audio_.Sound().ChooseEffectsVolume(volume); }, this);
    Form4 = new dialogs::TForm4(this);
    Form5 = new dialogs::TForm5(this);

    // adjustSize fixes the final size first, so the window is centred on the primary screen's
    // available area.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        adjustSize();
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    Repaint();
}

// Harmless after closeEvent has already ended the clock: End only resets a pointer that is then
// empty.
TForm1::~TForm1() { clock_.End(); }

// The menus, then every command from the command table: one action each, shown by its menu
// item and, where it has one, by its tool button.
void TForm1::CreateMenusAndToolBar() {
    // menus_ is indexed like game::Menus; File1, Options1 and Help1 take its first three entries.
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    for (std::size_t i = 0; i < game::Menus.size(); ++i) {
        const game::MenuSpec& spec = game::Menus[i];
        QMenu* menu = bar->addMenu(QString());
        const QString name = QString::fromLatin1(spec.Name.data(), static_cast<int>(spec.Name.size()));
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        menus_[i] = menu;
    }
    File1 = menus_[0];
    Options1 = menus_[1];
    Help1 = menus_[2];

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(ImageSize, ImageSize));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setContentsMargins(0, 0, 0, 0);
    ToolBar1->setStyleSheet(
        "QToolBar { border-top: 1px solid palette(mid); border-bottom: 1px solid palette(mid); "
        "spacing: 0px; padding: 0px; }");
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    auto text = [](std::string_view view) { return QString::fromUtf8(view.data(), static_cast<int>(view.size())); };
    // Indexed by picture number, so pictures must stay below CommandCount. A second command with
    // the same picture replaces the first.
    std::array<const game::CommandSpec*, game::CommandCount> byPicture{};
    for (const game::CommandSpec& spec : game::CommandTable) {
        QMenu* menu = nullptr;
        // Finds the menu named by the command; when several menus match, the last one wins.
        for (std::size_t i = 0; i < game::Menus.size(); ++i)
            if (game::Menus[i].Name == spec.Menu) menu = menus_[i];
        if (!spec.SeparatorBefore.empty()) menu->addSeparator()->setObjectName(text(spec.SeparatorBefore));
        QAction* action = nullptr;
        // Language is a submenu, filled on the first show. Its menu action stands in for the
        // command, so it can be enabled and given text like the others; RunCommand ignores it.
        if (spec.Id == game::CommandId::SelectLanguage) {
            Selectlanguage1 = menu->addMenu(QString());
            Selectlanguage1->setObjectName(text(spec.MenuItem));
            action = Selectlanguage1->menuAction();
        } else {
            action = menu->addAction(QString());
            const game::CommandId id = spec.Id;
            connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        }
        action->setObjectName(text(spec.MenuItem));
        action->setCheckable(spec.Checkable);
        action->setEnabled(spec.EnabledAtStart);
        // actions_ is indexed by CommandId, which is how Action finds a command's action.
        actions_[static_cast<std::size_t>(spec.Id)] = action;
        if (spec.Picture >= 0) {
            action->setIcon(ToolButtonImage(spec.Picture, game::BuiltInText(spec.HintSlot)));
            action->setIconVisibleInMenu(false);  // the picture belongs to the tool button only
            byPicture[static_cast<std::size_t>(spec.Picture)] = &spec;
        }
    }
    // The toolbar shows its buttons in the order of their pictures.
    for (const game::CommandSpec* spec : byPicture) {
        if (spec == nullptr) continue;
        // A toolbar gap is an 8-pixel empty widget placed before the button.
        if (!spec->ToolSeparatorBefore.empty()) {
            QWidget* gap = new QWidget(ToolBar1);
            gap->setFixedWidth(8);
            gap->setObjectName(text(spec->ToolSeparatorBefore));
            ToolBar1->addWidget(gap)->setObjectName(text(spec->ToolSeparatorBefore));
        }
        QAction* action = Action(spec->Id);
        ToolBar1->addAction(action);
        if (QWidget* button = ToolBar1->widgetForAction(action)) {
            button->setObjectName(text(spec->ToolButton));
            button->setFixedSize(ButtonWidth, ButtonHeight);
        }
    }
    ToolBar1->setFixedHeight(ToolbarHeight);
    // The built-in texts stay until a language file is loaded on the first show.
    ShowCommandTexts(game::SlotTexts());
}

// Returning null means no context menu, so the toolbar cannot be hidden past the ShowToolbar
// command.
QMenu* TForm1::createPopupMenu() { return nullptr; }

QAction* TForm1::Action(game::CommandId command) const { return actions_[static_cast<std::size_t>(command)]; }

// Looks up a command by menu item name or tool button name, then a menu by its name; returns null
// when nothing matches.
QAction* TForm1::Command(std::string_view name) const {
    for (const game::CommandSpec& spec : game::CommandTable)
        if (spec.MenuItem == name || (!spec.ToolButton.empty() && spec.ToolButton == name)) return Action(spec.Id);
    for (std::size_t i = 0; i < game::Menus.size(); ++i)
        if (game::Menus[i].Name == name) return menus_[i]->menuAction();
    return nullptr;
}

// Checkable commands pass the action's state, which Qt has already toggled when triggered fires.
void TForm1::RunCommand(game::CommandId command) {
    using game::CommandId;
    switch (command) {
        case CommandId::NewPuzzle: CreateSudoku1Click(); break;
        case CommandId::Restart: game::AnnounceRestart(game_); break;
        case CommandId::Pause: game::PauseGame1Click(game_); break;
        case CommandId::LoadPuzzle: game::LoadGame(game_, SaveFilePath(), KnownTheme(), randomCells_); break;
        case CommandId::SavePuzzle: game::SaveGame(game_, SaveFilePath()); break;
        case CommandId::ShowSolution: game::ShowSolution1Click(game_, Action(command)->isChecked()); break;
        case CommandId::SolveDesiredCell: game::ShowDesiredCell1Click(game_); break;
        case CommandId::SolveRandomCell: game::ShowRandomCell1Click(game_, randomCells_); break;
        case CommandId::ShowProgress: game::ShowProgress1Click(game_); break;
        case CommandId::ShowErrors: game::ShowErrors1Click(game_, Action(command)->isChecked()); break;
        case CommandId::AutoPencil: game::AutoPencil1Click(game_, Action(command)->isChecked()); break;
        case CommandId::PrintThisSudoku: Print(true); break;
        case CommandId::PrintPage: Print(false); break;
        case CommandId::Exit: game::ShowEndScreen(game_); break;
        case CommandId::SoundOptions:
            Form3->Execute(audio_.Sound().MusicVolume(), audio_.Sound().EffectsVolume());
            break;
        case CommandId::SelectLanguage: break;
        case CommandId::ShowToolbar: ShowToolbar1Click(); break;
        case CommandId::Help: dialogs::OpenHelpFile(helpFileName_); break;
        case CommandId::About: Form4->exec(); break;
    }
}

void TForm1::Repaint() {
    // During a mouse move only the drag piece is redrawn; every other change renders a whole
    // frame.
    if (movingDragPiece_)
        RenderDragMove(scene_, game_.State);
    else
        RenderFrame(scene_, game_.State);
}

void TForm1::SetCommandEnabled(game::CommandId command, bool enabled) { Action(command)->setEnabled(enabled); }

void TForm1::SetCommandChecked(game::CommandId command, bool checked) { Action(command)->setChecked(checked); }

void TForm1::SetCommandText(game::CommandId command, const std::string& text) {
    QAction* action = Action(command);
    action->setText(QString::fromStdString(text));
    // Only commands with a tool button get a tooltip, and it repeats the text.
    if (game::Spec(command).Picture >= 0) action->setToolTip(QString::fromStdString(text));
}

void TForm1::SetMenusEnabled(bool enabled) {
    for (QMenu* menu : menus_) menu->menuAction()->setEnabled(enabled);
    // Disables the top-level menus and the whole toolbar.
    ToolBar1->setEnabled(enabled);
}

void TForm1::LoadTheme(const std::string& path) { shell::LoadTheme(scene_, game_, path); }

void TForm1::StartClock() { clock_.Start(); }

void TForm1::StopClock() { clock_.Stop(); }

void TForm1::ResumeClock() { clock_.Resume(); }

void TForm1::UseClock(platform::Clock& clock) { clock_.UseClock(clock); }

// Calling it again while it is pending restarts the 10 ms wait, so the new game starts only once.
void TForm1::ScheduleNewGame() { DelayCreateTimer->start(); }

void TForm1::ShowFrame(const QImage& frame) {
    // The frame is kept for paintEvent. Only the part the device reports as changed is repainted,
    // moved up by the toolbar offset into view coordinates.
    frame_ = frame;
    if (view_ == nullptr) return;
    const platform::RenderDevice* device = scene_.DX9Vars.Device.get();
    if (device != nullptr)
        view_->update(device->Changed().translated(0, -scene_.ToolbarOffset));
    else
        view_->update();
}

void TForm1::CreateSudoku1Click() {
    game::GameState& state = game_.State;
    // The dialog starts from the current board size. A timer set for the next game takes
    // precedence over the running game's timer.
    state.Puzzle.SelectedSize = state.Board.BoardSize;
    dialogs::NewPuzzleRequest request;
    request.ThemeNamesBySize = scene_.Themes.NamesBySize;
    request.ThemeFilesBySize = scene_.Themes.FilesBySize;
    request.CountdownMinutes = ReadLayoutSettings(LayoutFilePath()).CountdownMinutes;
    request.Settings = {state.Puzzle.Level,         state.Puzzle.PuzzleNumber,
                        state.Puzzle.SelectedSize,  state.Puzzle.ThemeChoice,
                        state.Puzzle.PatternChoice, state.Puzzle.PendingTimer.value_or(state.Clock.Timer)};
    const dialogs::NewPuzzleOutcome outcome = Form2->Execute(request);
    const dialogs::NewPuzzleSettings& chosen = outcome.Settings;
    const game::PuzzleRequest puzzle{
        chosen.SelectedSize,       chosen.Level,       chosen.PuzzleNumber, outcome.ChosenThemeFile,
        outcome.ChosenPatternText, chosen.ThemeChoice, chosen.PatternChoice};
    // The outcome is passed on even when the dialog was cancelled; ChooseNewPuzzle is told which
    // through Accepted.
    game::ChooseNewPuzzle(game_, puzzle, chosen.Timer, outcome.Accepted);
}

void TForm1::Print(bool thisSudoku) {
    const game::GameState& state = game_.State;
    dialogs::PrintRequest request;
    request.Mode = thisSudoku ? dialogs::PrintMode::Single : dialogs::PrintMode::Page;
    // Only a single-puzzle print carries the current puzzle; a page print leaves Current empty.
    if (thisSudoku)
        request.Current = {state.Board.BoardSize,
                           state.Puzzle.Level,
                           state.Puzzle.PuzzleNumber,
                           state.Puzzle.CurrentPatternText,
                           {},
                           state.Puzzle.CurrentPuzzleAnswer};
    request.Themes = dialogs::ListPrintThemes();
    request.DefaultTheme = ReadLayoutSettings(LayoutFilePath()).PrintDefaultTheme;
    request.LevelNames.assign(state.Texts.LevelNames.begin(), state.Texts.LevelNames.end());
    Form5->Execute(request);
}

void TForm1::DelayCreateTimerTimer() {
    DelayCreateTimer->stop();
    game::StartNewGame(game_);
}

// SaveFolder is called with true.
std::string TForm1::SaveFilePath() const { return platform::UserFolders::SaveFolder(true) + game::SaveGameFileName; }

game::ThemeCheck TForm1::KnownTheme() const {
    // The closure keeps this window, so it must not outlive it. Sizes outside the theme lists are
    // refused before indexing FilesBySize at size - FirstSize.
    return [this](const std::string& themeFile, int size) {
        if (size < ThemeLists::FirstSize || size >= ThemeLists::FirstSize + static_cast<int>(ThemeLists::Count))
            return false;
        const std::vector<std::string>& files =
            scene_.Themes.FilesBySize[static_cast<std::size_t>(size - ThemeLists::FirstSize)];
        return std::find(files.begin(), files.end(), themeFile) != files.end();
    };
}

// isVisibleTo gives the toolbar's own visibility even before the window is shown.
void TForm1::ApplyToolbarOffset() { scene_.ToolbarOffset = ToolBar1->isVisibleTo(this) ? ToolbarHeight : 0; }

void TForm1::PrepareUserFolder() { userFolder_ = platform::UserFolders::PrepareUserFolder(); }

void TForm1::ShowToolbar1Click() {
    ToolBar1->setVisible(!ToolBar1->isVisibleTo(this));
    SetCommandChecked(game::CommandId::ShowToolbar, ToolBar1->isVisibleTo(this));
    // Showing or hiding the toolbar changes the device height, so the whole scene is rebuilt.
    RebuildScene();
}

void TForm1::RebuildScene() {
    // The offset and ratio are set before the release and build, because CreateD3DDevice reads
    // both. Commands go back to idle, since BuildScene leaves the game on the title or board
    // screen afresh.
    ApplyToolbarOffset();
    scene_.PixelRatio = view_->devicePixelRatioF();
    ReleaseScene(scene_);
    game::ResetCommandsToIdle(game_);
    BuildScene(scene_, game_);
    Repaint();
}

void TForm1::ApplyPixelRatio() {
    // Does nothing once the scene has been released on close, or when the ratio has not changed.
    if (released_ || view_->devicePixelRatioF() == scene_.PixelRatio) return;
    SetPixelRatio(scene_, view_->devicePixelRatioF());
    Repaint();
}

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
    // The timer stops on any finished fade. FinishedClose closes the window without rendering
    // another frame.
    if (result != FadeStepResult::Continue) FadeTimer->stop();
    if (result == FadeStepResult::FinishedClose) {
        close();
        return;
    }
    Repaint();
}

void TForm1::RestoreWindow() {
    // Clears the minimized state and keeps the other state flags.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TForm1::FormMouseDown(Qt::MouseButton button, QPoint at) {
    // The view added the toolbar offset; the board works in scene coordinates.
    const int y = at.y() - scene_.ToolbarOffset;
    CarryOut(game::FormMouseDown(game_, BoardButton(button), at.x(), y, scene_.SceneAlpha));
}

void TForm1::FormMouseMove(QPoint at) {
    // A move changes nothing but where the drag piece is: its frame draws only the piece.
    const QScopedValueRollback<bool> moving(movingDragPiece_, true);
    game::FormMouseMove(game_, at.x(), at.y() - scene_.ToolbarOffset, scene_.SceneAlpha);
}

void TForm1::FormMouseUp(Qt::MouseButton button) { game::FormMouseUp(game_, BoardButton(button), scene_.SceneAlpha); }

void TForm1::FormKeyPress(char key) { CarryOut(game::FormKeyPress(game_.State, key)); }

void TForm1::CarryOut(game::WindowRequest request) {
    switch (request) {
        case game::WindowRequest::None: break;
        case game::WindowRequest::ShowEndScreen: game::ShowEndScreen(game_); break;
        case game::WindowRequest::Close: close(); break;
    }
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Escape reaches the board as character 27; every other key goes to the main window's default
    // handling.
    if (event->key() == Qt::Key_Escape)
        FormKeyPress(27);
    else
        QMainWindow::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Outside the end screen, a close request starts the end screen and the window stays open.
    if (game_.State.Screen.ScreenMode != game::TScreenMode::End) {
        game::ShowEndScreen(game_);
        event->ignore();
        return;
    }
    // released_ makes the release happen once, even when several closes arrive.
    if (!released_) {
        released_ = true;
        // The timers stop first, so no fade step or new game runs on the released scene.
        FadeTimer->stop();
        DelayCreateTimer->stop();
        ReleaseScene(scene_);
        clock_.End();              // terminates the clock thread and waits for it, wherever it waits
        audio_.Sound().Release();  // the music, the effects, then the output
        SaveSettings();
    }
    event->accept();
}

void TForm1::SaveSettings() {
    // The volumes are read from the sound after Release.
    userSettings_.MusicVolume = audio_.Sound().MusicVolume();
    userSettings_.EffectsVolume = audio_.Sound().EffectsVolume();
    userSettings_.ShowToolbar = ToolBar1->isVisibleTo(this);
    userSettings_.ActiveLanguage = activeLanguageFile_;
    dialogs::SaveSettings(settings_, userSettings_);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Built only on the first show, after the dialogs that ShowTexts updates exist.
    if (shownBefore_) return;
    shownBefore_ = true;
    BuildLanguageMenu();
}

// The language menu.

void TForm1::BuildLanguageMenu() {
    languageFiles_ = FindLanguageFiles(platform::ProgramFolder::FullPath("Languages"));
    // Each item's tag is its index in languageFiles_, and OnLanguageClick uses it to find the file
    // again.
    for (std::size_t tag = 0; tag < languageFiles_.size(); ++tag) {
        QAction* item = Selectlanguage1->addAction(QString::fromStdString(languageFiles_[tag].Name));
        item->setObjectName(QStringLiteral("MenuLang%1").arg(tag));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, tag] { OnLanguageClick(tag); });
    }
    // The starting language comes from the saved setting and the layout file's language.
    ApplyLanguage(ActiveLanguagePath(userSettings_.ActiveLanguage, ReadLayoutSettings(LayoutFilePath()).Language));
}

void TForm1::OnLanguageClick(std::size_t tag) {
    // A tag outside the list does nothing.
    if (tag < languageFiles_.size()) ApplyLanguage(languageFiles_[tag].Path);
}

void TForm1::ApplyLanguage(const std::string& path) {
    const LanguageLoad load = LoadLanguageFile(path);
    // Only a loaded file becomes active. A file that fails leaves the current language and texts
    // as they were.
    if (load.Status == LanguageLoadStatus::Loaded) {
        activeLanguageFile_ = path;
        ShowTexts(load.Texts);
    }
    // Runs in every case, so a clicked item that failed to load loses the check Qt gave it, and
    // the active language is checked again.
    CheckActiveLanguage();
    if (load.Status == LanguageLoadStatus::Corrupt)
        QMessageBox::critical(this, QStringLiteral("Error"), QStringLiteral("Language file corrupted!"));
}

void TForm1::ShowCommandTexts(const game::SlotTexts& texts) {
    for (std::size_t i = 0; i < game::Menus.size(); ++i)
        menus_[i]->setTitle(QString::fromStdString(texts[game::Menus[i].CaptionSlot]));
    for (const game::CommandSpec& spec : game::CommandTable) {
        QAction* action = Action(spec.Id);
        action->setText(QString::fromStdString(texts[spec.CaptionSlot]));
        // A hint replaces the tooltip SetCommandText set from the caption.
        if (spec.HintSlot != game::TextSlot::None) action->setToolTip(QString::fromStdString(texts[spec.HintSlot]));
    }
}

void TForm1::ShowTexts(const game::SlotTexts& texts) {
    ShowCommandTexts(texts);
    Form2->ApplyTexts(dialogs::NewPuzzleTexts(texts));
    Form3->ApplyTexts(dialogs::SoundOptionsTexts(texts));
    Form4->ApplyTexts(dialogs::AboutTexts(texts));
    Form5->ApplyTexts(dialogs::PrintTexts(texts));
    ApplyToolbarOffset();
    // The game's own texts change last, after the menus and dialogs.
    game::ChangeLanguage(game_, game::GameTexts(texts));
}

void TForm1::CheckActiveLanguage() {
    const std::optional<std::size_t> active = OfferedIndex(languageFiles_, activeLanguageFile_);
    const QList<QAction*> items = Selectlanguage1->actions();
    // Items were added in the same order as languageFiles_, so an item's index is its tag. Nothing
    // is checked when the active file is not among those offered.
    for (qsizetype tag = 0; tag < items.size(); ++tag)
        items[tag]->setChecked(active && *active == static_cast<std::size_t>(tag));
}

}  // namespace shell
