/*
 * Swaps in a new set of interface words and rewrites the board screen's labels in them; the title
 * and end screens keep their labels.
 */
#include "Language.h"

#include <utility>

namespace game {

void ShowIndicator(GameState& state) {
    const std::int32_t level = state.Puzzle.Level;
    // LevelNames is indexed by level - 1, so only levels 1..5 name an entry.
    if (level < 1 || level > 5) return;
    state.Labels.IndicatorText = state.Texts.PuzzleNumberWord + ": " + std::to_string(state.Puzzle.PuzzleNumber) +
                                 " - " + state.Texts.LevelWord + ": " +
                                 state.Texts.LevelNames[static_cast<std::size_t>(level - 1)];
}

void ChangeLanguage(Game& game, GameTexts texts) {
    GameState& state = game.State;
    const std::string oldTimePrefix = state.Texts.TimeWord + ":";
    state.Texts = std::move(texts);
    if (state.Screen.ScreenMode == TScreenMode::Board) {
        state.Labels.StatusText = state.Texts.PlayText;
        ShowIndicator(state);
        // A stopped clock keeps its time on show until the next game: its word follows too.
        std::string& timer = state.Labels.TimerText;
        // Only the word is replaced and the colon kept: with the time word going from "Time" to
        // "Tid", "Time: 02:15" becomes "Tid: 02:15".
        if (timer.starts_with(oldTimePrefix)) timer.replace(0, oldTimePrefix.size() - 1, state.Texts.TimeWord);
    }
    game.Window.Repaint();
}

}  // namespace game
