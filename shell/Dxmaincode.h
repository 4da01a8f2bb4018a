// The main window: menu, toolbar, the scene view, the timers, the toolbar toggle and the
// way out. A thin adapter: its menu and toolbar are built from the game's command table,
// each command runs one game routine or one dialog, and the rules live in game/.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QString>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Clockdriver.h"
#include "Dxglobalvars.h"
#include "Languages.h"
#include "Windowaudio.h"
#include "dialogs/Usersettings.h"
#include "game/Boardinput.h"
#include "game/Commands.h"
#include "game/Game.h"
#include "game/Playaids.h"
#include "game/Savegame.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"

class QAction;
class QMenu;
class QTimer;
class QToolBar;

namespace dialogs {
class TForm2;
class TForm3;
class TForm4;
class TForm5;
}  // namespace dialogs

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
    // The last frame presented (scene plus toolbar strip), a null image before the first. Its
    // pixels are the screen's pixel ratio to a scene pixel: one to one on a screen of ratio 1.
    const QImage& Frame() const { return frame_; }
    // "Kestrova v1.3".
    const QString& VersionLabel() const { return versionLabel_; }

    // The game's window.
    void Repaint() override;
    void SetCommandEnabled(game::CommandId command, bool enabled) override;
    void SetCommandChecked(game::CommandId command, bool checked) override;
    void SetCommandText(game::CommandId command, const std::string& text) override;
    void SetMenusEnabled(bool enabled) override;
    void LoadTheme(const std::string& path) override;
    void StartClock() override;
    void StopClock() override;
    void ResumeClock() override;
    void ScheduleNewGame() override;

    // The tick count the game clock reads: the system's unless a test hands in another, which
    // must outlive the window.
    void UseClock(platform::Clock& clock);
    // The game clock thread; none once the close has released it.
    game::GameTimerThread* ClockThread() const { return clock_.Thread(); }

    // A command by the component name of its menu item or tool button (both name the same
    // action), or a menu by its name; nullptr for an unknown name.
    QAction* Command(std::string_view name) const;
    // The action of a command.
    QAction* Action(game::CommandId command) const;

    // What a command does when its menu item or tool button is clicked: one game routine or
    // one dialog each.
    void RunCommand(game::CommandId command);

    void DelayCreateTimerTimer();
    void FadeIn1Click();
    void FadeOut1Click();
    void FadeTimerTimer();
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

    // The language menu, built at the first showing: one checkable item per language file
    // ("MenuLang" + n), the active language applied and its item checked.
    void BuildLanguageMenu();
    // The player chose item `tag` of the language menu.
    void OnLanguageClick(std::size_t tag);
    // Shows every text from the language file at `path`. A missing file changes nothing; a
    // corrupt one is reported and changes nothing either.
    void ApplyLanguage(const std::string& path);
    // The last language file applied, stored at the final close; empty for the built-in texts.
    const std::string& ActiveLanguageFile() const { return activeLanguageFile_; }

    // Start-up and toolbar toggle steps.
    void ApplyToolbarOffset();
    void PrepareUserFolder();
    void RebuildScene();
    // Renders the scene at the pixel ratio of the screen the view is on, when that changed.
    void ApplyPixelRatio();

    // Components.
    QMenu* File1;
    QMenu* Options1;
    QMenu* Help1;
    QMenu* Selectlanguage1;
    QToolBar* ToolBar1;
    QTimer* FadeTimer;
    QTimer* DelayCreateTimer;
    dialogs::TForm2* Form2;
    dialogs::TForm3* Form3;
    dialogs::TForm4* Form4;
    dialogs::TForm5* Form5;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QMenu* createPopupMenu() override;

private:
    void CreateMenusAndToolBar();
    void ShowFrame(const QImage& frame);
    // Does what a mouse or key handler of the board asks of the window.
    void CarryOut(game::WindowRequest request);
    void CreateSudoku1Click();
    void ShowToolbar1Click();
    // The print dialog for a page of new puzzles, or for the puzzle in play.
    void Print(bool thisSudoku);
    void SaveSettings();
    // Savegame.ini in the per-user save folder, which is made when missing.
    std::string SaveFilePath() const;
    // Whether a theme file is one the theme list offers for a board size.
    game::ThemeCheck KnownTheme() const;
    // The captions of the menus and menu items and the tool buttons' hints.
    void ShowCommandTexts(const game::SlotTexts& texts);
    // The texts of the menus, the toolbar, the dialogs and the game.
    void ShowTexts(const game::SlotTexts& texts);
    // Checks the language menu's item of the active language file, and only that one.
    void CheckActiveLanguage();

    WindowAudio audio_;  // before game_, which plays on it
    game::Game game_;
    TScene scene_;
    game::CellRandom randomCells_;
    platform::SettingsStore settings_;
    dialogs::UserSettings userSettings_;  // read once before the window shows, stored at the final close
    std::array<QAction*, game::CommandCount> actions_{};
    std::array<QMenu*, game::Menus.size()> menus_{};
    SceneView* view_ = nullptr;
    QImage frame_;
    QString versionLabel_;
    std::string userFolder_;
    std::string helpFileName_;  // the layout file's HelpFile, relative to the program folder
    bool released_ = false;
    bool shownBefore_ = false;
    std::vector<LanguageOffer> languageFiles_;  // the language menu's item n is entry n
    std::string activeLanguageFile_;
    bool movingDragPiece_ = false;  // a mouse move is moving the drag piece, and nothing else
    // Declared last: its thread ticks on the game, so it ends before the game goes.
    ClockDriver clock_;
};

}  // namespace shell
