// The four pieces of the program folder, each a composition with its own instruments,
// looping from its last bar back into its first.
#pragma once

#include "Score.h"

namespace musicgen {

// The title screen: bright and welcoming, D major, 4/4 at 104 beats a minute.
Song TitlePiece();
// The end screen: a slow farewell waltz in F major, music box and soft strings.
Song EndPiece();
// The Wood themes: warm and acoustic, a lilting 6/8 in G major on kalimba, marimba and flute.
Song WoodPiece();
// The Night themes: calm and glassy, A minor's major-seventh colours on bells, electric
// piano and pads at 70 beats a minute.
Song NightPiece();

}  // namespace musicgen
