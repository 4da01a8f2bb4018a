// Saves two games into one file, one after the other, until it is killed: the program the
// save-kill test stops at random moments.
//
//   kestrova-savewriter PATH
#include <cstdio>

#include "SaveKillGames.h"
#include "game/Savegame.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: kestrova-savewriter PATH\n", stderr);
        return 2;
    }
    for (unsigned n = 0;; ++n)
        game::WriteSavedGameFile(argv[1], n % 2 == 0 ? savekill::NewSave() : savekill::OldSave());
}
