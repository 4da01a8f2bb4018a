// The ten sound effects of each theme style, synthesised at 44.1 kHz: Wood from mallets,
// kalimba tines and knocks on wood, Night from glass bells, pings and soft pads. Every
// effect starts sounding at its first sample, fades out cleanly, lasts at most 1.45 s, and
// is levelled to the same momentary loudness.
#pragma once

#include <array>
#include <string>

#include "Dsp.h"

namespace musicgen {

inline constexpr int EffectRate = 44100;
// The loudness every effect is levelled to: K-weighted RMS of its loudest 400 ms, dBFS.
inline constexpr double EffectLoudnessDb = -20.0;
inline constexpr double EffectLongest = 1.45;

// One effect: the theme key it is named by, its file name, and its sound.
struct Effect {
    const char* key;
    const char* file;
    Signal sound;
};

// The ten effects in slot order (PiecePickup, PieceDrop, GameStart, GamePause, GameResume,
// GameEndOK, GameEndError, PieceInErr, PieceOutErr, GameEndTimeout).
std::array<Effect, 10> WoodEffects();
std::array<Effect, 10> NightEffects();

}  // namespace musicgen
