// The main window: menu, toolbar, the scene view, the timers, the toolbar toggle and the
// two-step way out through the end screen. It owns the game and the scene and is the
// game's window.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Dxglobalvars.h"
#include "game/Boardinput.h"
#include "game/Game.h"
#include "game/Gameclock.h"
#include "game/Newgame.h"
#include "game/Playaids.h"
#include "game/Timerthread.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"

class QAction;
class QMenu;
class QTimer;
class QToolBar;

namespace dialogs {
class TForm2;
}

namespace shell {

// The window title the program keeps until construction replaces it.
inline constexpr const char* ProgramTitle = "Kestrova";
// What follows the version in the window caption.
inline constexpr const char* CaptionSubtitle = "Sudoku Pieces";
// Height of the toolbar while it is shown, in pixels.
inline constexpr int ToolbarHeight = 42;

// The widget that shows the last presented frame below the toolbar.
class SceneView;

class TForm1 : public QMainWindow, public game::GameWindow {
    Q_OBJECT

public:
    // `programFolder` replaces the folder of the executable as the program folder when not empty.
    explicit TForm1(const std::string& programFolder = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    game::Game& CurrentGame() { return game_; }
    TScene& Scene() { return scene_; }
    // The last frame presented (scene plus toolbar strip), a null image before the first.
    const QImage& Frame() const { return frame_; }
    // "Kestrova v1.3".
    const QString& VersionLabel() const { return versionLabel_; }

    // The game's window.
    void Repaint() override;
    void SetCommandEnabled(std::string_view name, bool enabled) override;
    void SetCommandChecked(std::string_view name, bool checked) override;
    void SetCommandText(std::string_view name, const std::string& text) override;
    void LoadTheme(const std::string& path) override;
    void StartClock() override;
    void StopClock() override;
    void ResumeClock() override;
    void ScheduleNewGame() override;

    // The tick count the game clock reads: the system's unless a test hands in another, which
    // must outlive the window.
    void UseClock(platform::Clock& clock);
    // The game clock thread; none once the close has released it.
    game::GameTimerThread* ClockThread() const { return clockThread_.get(); }

    // A menu item, tool button or menu by its component name; nullptr for an unknown name.
    QAction* Command(std::string_view name) const;

    // Handlers.
    void CreateSudoku1Click();
    void Restart1Click();
    void PauseGame1Click();
    void DelayCreateTimerTimer();
    void ShowToolbar1Click();
    void Exit1Click();
    void FadeIn1Click();
    void FadeOut1Click();
    void FadeTimerTimer();
    void ShowErrors1Click();
    void AutoPencil1Click();
    void ShowProgress1Click();
    void ShowDesiredCell1Click();
    void ShowRandomCell1Click();
    void ShowSolution1Click();
    // The source Solve Random Cell draws its cells from; tests seed it.
    game::CellRandom& RandomCells() { return randomCells_; }
    // Brings the window back when a second start asks for it.
    void RestoreWindow();

    // The mouse on the scene, at a point of the frame (the scene below the toolbar strip),
    // and a typed character: the board's drags and drops, Escape and the closing click.
    void FormMouseDown(Qt::MouseButton button, QPoint at);
    void FormMouseMove(QPoint at);
    void FormMouseUp(Qt::MouseButton button);
    void FormKeyPress(char key);

    // Start-up and toolbar toggle steps.
    void ApplyToolbarOffset();
    void PrepareUserFolder();
    void RebuildScene();
    void ResetCommandsToIdle();
    // The first step of leaving: the end screen, with menus and toolbar disabled.
    void ShowEndScreen();

    // Components.
    QMenu* File1;
    QMenu* Options1;
    QMenu* Help1;
    QToolBar* ToolBar1;
    QTimer* FadeTimer;
    QTimer* DelayCreateTimer;
    dialogs::TForm2* Form2;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QMenu* createPopupMenu() override;

private:
    void CreateMenu();
    void CreateToolBar();
    QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption, bool enabled);
    void ShowFrame(const QImage& frame);
    // Does what a mouse or key handler of the board asks of the window.
    void CarryOut(game::WindowRequest request);
    void SaveSettings();

    game::SilentAudio audio_;
    game::Game game_;
    TScene scene_;
    game::CellRandom randomCells_;
    platform::SettingsStore settings_;
    std::map<std::string, QAction*, std::less<>> commands_;
    SceneView* view_ = nullptr;
    QImage frame_;
    QString versionLabel_;
    std::string userFolder_;
    bool released_ = false;
    platform::SystemClock systemClock_;
    platform::Clock* clock_ = &systemClock_;
    // Declared last: it ticks on the game state and the clock, so it ends before they go.
    std::unique_ptr<game::GameTimerThread> clockThread_;
};

}  // namespace shell
