// What a change of interface language does to the game in play.
#pragma once

#include "Game.h"

namespace game {

// Writes "Puzzle number: <n> - Level: <name>" into IndicatorText, in the game's words, when
// Level is 1..5; leaves it as it is otherwise.
void ShowIndicator(GameState& state);

// The game takes its messages and words from `texts` from now on. On the board screen the
// status shows the opening text, and the indicator and the word before the clock take the new
// words; the title and end screens keep their labels. Repaints.
void ChangeLanguage(Game& game, GameTexts texts);

}  // namespace game
