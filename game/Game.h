// The one game of the program: its state and the window and audio output it talks to.
#pragma once

#include "Gameaudio.h"
#include "Gamestate.h"
#include "Gamewindow.h"

namespace game {

struct Game {
    Game(GameWindow& window, GameAudio& audio) : Window(window), Audio(audio) {}

    GameState State;
    GameWindow& Window;
    GameAudio& Audio;
};

}  // namespace game
