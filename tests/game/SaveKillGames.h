// The two saves the save-kill test and its writer program share: files of different lengths,
// so that a mix of both could not pass for either.
#pragma once

#include "game/Savegame.h"

namespace savekill {

inline game::SavedGame OldSave() {
    game::SavedGame saved;
    saved.Level = 2;
    saved.Seed = 1234;
    saved.Size = 4;
    saved.Game = "0020100000030000";
    saved.Pencil = "0;3;0;0;5;0;0;0;0;0;12;0;0;0;0;1";
    saved.Time = 75;
    return saved;
}

inline game::SavedGame NewSave() {
    game::SavedGame saved;
    saved.Level = 5;
    saved.Seed = 987654321;
    saved.Size = 9;
    saved.Pattern = "101010101010101010101010101010101010101010101010101010101010101010101010101010101";
    saved.Game = std::string(81, '0').replace(10, 3, "123");
    saved.Pencil =
        "511;0;7;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"
        "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;256";
    saved.Timer = {true, true, false, 600};
    saved.Time = 4321;
    saved.ShowErrors = true;
    saved.AutoPencil = true;
    return saved;
}

}  // namespace savekill
