#include "Screens.h"

#include "Boardinput.h"

namespace game {

namespace {

// The check-style commands, all unchecked when the scene is rebuilt and on the end screen.
constexpr CommandId CheckStyle[] = {CommandId::Pause, CommandId::ShowSolution, CommandId::ShowErrors,
                                    CommandId::AutoPencil};

}  // namespace

void ResetCommandsToIdle(Game& game) {
    for (const CommandSpec& command : CommandTable) game.Window.SetCommandEnabled(command.Id, command.EnabledAtStart);
    for (const CommandId command : CheckStyle) game.Window.SetCommandChecked(command, false);
    GameState& state = game.State;
    state.Clock.Paused = false;
    state.Aids.SolutionShown = false;
    state.Aids.ShowErrorsOn = false;
    state.Aids.AutoPencilOn = false;
}

void ShowEndScreen(Game& game) {
    GameState& state = game.State;
    CancelDrag(game);  // a drag left open here would keep the end screen from taking its closing click
    state.Clock.GameOver = false;
    state.Clock.Paused = false;
    game.Window.SetMenusEnabled(false);
    for (const CommandId command : CheckStyle) game.Window.SetCommandChecked(command, false);
    if (!state.Media.EndMusicFile.empty()) {
        state.Media.CurrentMusicFile = state.Media.EndMusicFile;
        game.Audio.StartMusicFade(state.Media.CurrentMusicFile);
    }
    state.Screen.ScreenMode = TScreenMode::End;
    game.Window.Repaint();
}

}  // namespace game
