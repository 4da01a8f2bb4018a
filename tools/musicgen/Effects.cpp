/*
 * Synthesises the two themes' sound effects by layering a few note voices built on the Dsp
 * helpers. Each voice adds a struck tone, noise burst, sweep or pad into a Signal at a start time
 * given in seconds. The theme functions combine several voices into each effect, and Finish cuts,
 * fades and levels every result before it takes its slot. Every noise burst gets a fixed seed or
 * one derived from its note, so each run produces the same samples.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace musicgen {

namespace {

// Every voice and every offset below works at this one rate, so a length in seconds maps straight
// to samples: 0.22 s is 9702 samples.
constexpr double Rate = EffectRate;

// Equal-tempered pitch with note 69 at 440 Hz: note 81 gives 880 Hz and note 57 gives 220 Hz.
double Hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Higher notes of struck bars and tines ring shorter.
double RingScale(double hertz) { return std::sqrt(261.63 / hertz); }

// Voices of the Wood effects.

void MarimbaNote(Signal& s, double at, int midi, double gain, double ring = 1.0) {
    const double f = Hz(midi);
    // Decays shrink with pitch and with `ring`. Note 84 (1046.5 Hz) has RingScale 0.5, so at ring
    // 1 its fundamental falls to 1/e in 0.21 s.
    const double r = ring * RingScale(f);
    // Partials sit at 1, 4 and 9.9 times the fundamental; the upper ones start softer and die far
    // faster, leaving the fundamental to ring.
    const std::vector<Partial> bar = {{1.0, 1.0, 0.42 * r}, {4.0, 0.30, 0.07 * r}, {9.9, 0.08, 0.018 * r}};
    AddStrike(s, Rate, at, f, bar, gain, 0.0008);
    // A 10 ms click band-passed at 1.8 times the note marks the mallet's contact. Seeding with
    // midi + 500 gives each pitch its own repeatable noise.
    AddNoiseBurst(s, Rate, at, 0.01, 1.8 * f, 0.7, 0.3 * gain, 0.0005, 0.002, static_cast<std::uint64_t>(midi) + 500);
}

void KalimbaNote(Signal& s, double at, int midi, double gain) {
    const double f = Hz(midi);
    // At the same pitch a tine rings 1.4 times as long as a marimba bar.
    const double r = RingScale(f) * 1.4;
    const std::vector<Partial> tine = {{1.0, 1.0, 0.65 * r}, {2.0, 0.04, 0.25 * r}, {5.93, 0.20, 0.05 * r}};
    AddStrike(s, Rate, at, f, tine, gain, 0.0006);
    // The click stays at 3 kHz whatever the note.
    AddNoiseBurst(s, Rate, at, 0.008, 3000, 1.2, 0.1 * gain, 0.0003, 0.0015, static_cast<std::uint64_t>(midi) + 600);
}

// A knock on a wooden body: a few quickly dying modes and the click of the contact.
void Knock(Signal& s, double at, double hertz, double gain, double ring = 1.0) {
    // Decays of tens of milliseconds, scaled by `ring`, give a knock rather than a tone.
    const std::vector<Partial> body = {{1.0, 1.0, 0.035 * ring}, {2.3, 0.5, 0.016 * ring}, {3.8, 0.22, 0.008 * ring}};
    AddStrike(s, Rate, at, hertz, body, gain, 0.0004);
    // The seed is `hertz` truncated to an integer plus 700, so knocks of the same frequency share
    // their click noise.
    AddNoiseBurst(s, Rate, at, 0.012, 2200, 0.9, 0.35 * gain, 0.0002, 0.0025, static_cast<std::uint64_t>(hertz) + 700);
}

// Voices of the Night effects.

void Bell(Signal& s, double at, int midi, double gain, double ring = 1.0) {
    const double f = Hz(midi);
    const double r = ring * RingScale(f) * 1.3;
    const std::vector<Partial> glass = {
        {1.0, 1.0, 1.0 * r}, {2.0, 0.2, 0.5 * r}, {3.0, 0.06, 0.28 * r}, {4.25, 0.15, 0.16 * r}, {5.5, 0.05, 0.08 * r}};
    AddStrike(s, Rate, at, f, glass, gain, 0.0006);
    // A very short, bright 7.5 kHz tick at the strike.
    AddNoiseBurst(s, Rate, at, 0.005, 7500, 1.5, 0.06 * gain, 0.0003, 0.001, static_cast<std::uint64_t>(midi) + 800);
}

// A thin glass ping: a free bar's inharmonic modes, short.
void Ping(Signal& s, double at, double hertz, double gain, double ring = 1.0) {
    // Ratios of 2.76 and 5.4 are inharmonic, and no noise click is added.
    const std::vector<Partial> bar = {{1.0, 1.0, 0.2 * ring}, {2.76, 0.3, 0.07 * ring}, {5.4, 0.1, 0.025 * ring}};
    AddStrike(s, Rate, at, hertz, bar, gain, 0.0005);
}

// A soft pad: detuned sine pairs for each note, swelling in over `attack` and holding
// until `length`, where it fades out over its last third.
void PadChord(Signal& s, double at, const std::vector<int>& midis, double length, double gain, double attack) {
    // The pad is built in its own buffer so that its fades touch only the pad; Mix then adds it at
    // the rounded start sample.
    Signal pad(static_cast<std::size_t>(std::lround(length * Rate)), 0.0);
    for (int midi : midis)
        for (double detune : {-0.004, 0.004}) {
            // Each note sounds twice, 0.4 % flat and 0.4 % sharp. The 0.8 % gap beats slowly: at
            // 220 Hz, about 1.8 times a second.
            const double w = 2.0 * Pi * Hz(midi) * (1.0 + detune) / Rate;
            for (std::size_t i = 0; i < pad.size(); ++i) {
                // The phase comes from the sample index rather than being accumulated, so no
                // rounding drift builds up along the buffer.
                const double phase = w * static_cast<double>(i);
                // A second harmonic at 0.18 adds body. Dividing by the note count keeps larger
                // chords near the level of small ones, and an empty list never reaches the
                // division.
                pad[i] += (std::sin(phase) + 0.18 * std::sin(2.0 * phase)) / static_cast<double>(midis.size());
            }
        }
    FadeIn(pad, Rate, attack);
    // A 1.4 s pad fades over its last 0.467 s.
    FadeOut(pad, Rate, length / 3);
    Mix(s, pad, static_cast<std::size_t>(std::lround(at * Rate)), gain);
}

// A soft felt thump, low and short.
void Thump(Signal& s, double at, double hertz, double gain) {
    // A 120 ms sine falls from 1.5 times `hertz` to `hertz` and dies to 1/e every 35 ms; at 110 Hz
    // it starts from 165 Hz.
    AddSweep(s, Rate, at, 0.12, hertz * 1.5, hertz, gain, 0.035);
}

// Cuts the sound to `seconds` (at most the longest an effect may last), fading out its last
// quarter (at most 150 ms) so that it ends without a click, and levels it to the effects'
// loudness. Throws if the result would come within 1.5 dB of full scale, so a sound too
// peaky for its loudness is found when it is made.
Signal Finish(Signal s, double seconds) {
    seconds = std::min(seconds, EffectLongest);
    // The fade is a quarter of the length, capped at 150 ms: 0.22 s gets 55 ms, and anything from
    // 0.6 s up gets 150 ms.
    Truncate(s, Rate, seconds, std::min(0.15, seconds * 0.25));
    // The gain is the target amplitude over the measured loudness. A sound measuring 6 dB below
    // -20 dBFS is raised by 10^(6/20), about 2.
    Scale(s, FromDecibels(EffectLoudnessDb) / MomentaryLoudness(s, Rate));
    // -1.5 dBFS is about 0.841 of full scale. Levelling by loudness can lift a sharp transient
    // past that, and the throw stops it here.
    if (Peak(s) > FromDecibels(-1.5)) throw std::logic_error("an effect peaks above -1.5 dBFS");
    return s;
}

}  // namespace

// Each effect starts from an empty Signal that the voices grow, and each has a voice at time 0, so
// it sounds from its first sample. The returned order must follow the slot order declared with
// WoodEffects.
std::array<Effect, 10> WoodEffects() {
    Signal pickup;
    Knock(pickup, 0, 1250, 0.5, 0.6);
    MarimbaNote(pickup, 0.035, 88, 0.6, 0.5);

    Signal drop;
    Knock(drop, 0, 190, 1.0, 1.6);
    Knock(drop, 0, 520, 0.35);
    MarimbaNote(drop, 0, 55, 0.45, 0.5);

    Signal start;
    const int arpeggio[] = {67, 71, 74, 79};
    // Four notes 85 ms apart, the last at 0.255 s; the kalimba note follows at 0.34 s.
    for (int i = 0; i < 4; ++i) MarimbaNote(start, 0.085 * i, arpeggio[i], 0.7);
    KalimbaNote(start, 0.34, 86, 0.35);

    Signal pause;
    MarimbaNote(pause, 0, 74, 0.7);
    MarimbaNote(pause, 0.14, 67, 0.7);
    Knock(pause, 0.14, 160, 0.3);

    // The same two notes as pause in reverse order, so resume rises where pause falls.
    Signal resume;
    MarimbaNote(resume, 0, 67, 0.7);
    MarimbaNote(resume, 0.14, 74, 0.7);

    Signal solved;
    const int run[] = {74, 76, 78, 79, 81, 83};
    // Six notes 45 ms apart end at 0.225 s; the kalimba chord and the low bar land together at 0.3
    // s.
    for (int i = 0; i < 6; ++i) MarimbaNote(solved, 0.045 * i, run[i], 0.5);
    for (int midi : {79, 83, 86, 91}) KalimbaNote(solved, 0.3, midi, 0.4);
    MarimbaNote(solved, 0.3, 55, 0.5);

    Signal errors;
    MarimbaNote(errors, 0, 69, 0.7);
    MarimbaNote(errors, 0.17, 66, 0.6, 1.2);
    // A second bar a little sharp beats against the first: something is not right yet.
    const std::vector<Partial> sharp = {{1.0, 1.0, 0.5}, {4.0, 0.2, 0.06}};
    // Placing the bar 1.018 times above note 66 (about 370 Hz) puts it about 6.7 Hz higher, which
    // is heard as a fast beat.
    AddStrike(errors, Rate, 0.17, Hz(66) * 1.018, sharp, 0.35, 0.0008);

    Signal occupied;
    Knock(occupied, 0, 340, 0.9, 1.3);
    Knock(occupied, 0.095, 300, 0.8, 1.3);

    Signal offboard;
    // A fall from 520 to 170 Hz over 0.28 s under a noise swish, closed by a low knock at 0.16 s.
    AddSweep(offboard, Rate, 0, 0.28, 520, 170, 0.6, 0.12, 0.0008);
    AddNoiseBurst(offboard, Rate, 0, 0.2, 900, 0.8, 0.5, 0.002, 0.05, 901);
    Knock(offboard, 0.16, 170, 0.6, 1.4);

    Signal timeout;
    Knock(timeout, 0, 1100, 0.6);
    Knock(timeout, 0.2, 820, 0.6);
    Knock(timeout, 0.4, 1100, 0.6);
    // Ring 1.6 lengthens the low three-note chord that closes the effect.
    for (int midi : {43, 50, 55}) MarimbaNote(timeout, 0.6, midi, 0.45, 1.6);
    Knock(timeout, 0.6, 150, 0.5, 1.5);

    // Every length here is at most EffectLongest, so the clamp in Finish never shortens them.
    // Finish runs while the array is built, so a too-peaky effect throws from this call.
    return {{{"PiecePickup", "pickup.wav", Finish(pickup, 0.22)},
             {"PieceDrop", "drop.wav", Finish(drop, 0.35)},
             {"GameStart", "start.wav", Finish(start, 1.2)},
             {"GamePause", "pause.wav", Finish(pause, 0.8)},
             {"GameResume", "resume.wav", Finish(resume, 0.8)},
             {"GameEndOK", "solved.wav", Finish(solved, 1.45)},
             {"GameEndError", "errors.wav", Finish(errors, 0.95)},
             {"PieceInErr", "occupied.wav", Finish(occupied, 0.3)},
             {"PieceOutErr", "offboard.wav", Finish(offboard, 0.4)},
             {"GameEndTimeout", "timeout.wav", Finish(timeout, 1.45)}}};
}

std::array<Effect, 10> NightEffects() {
    Signal pickup;
    Ping(pickup, 0, 1760, 0.6);
    Ping(pickup, 0.04, 2637, 0.45);

    Signal drop;
    Bell(drop, 0, 81, 0.5, 0.35);
    Thump(drop, 0, 110, 0.7);

    Signal start;
    PadChord(start, 0, {57, 61, 64, 69}, 1.4, 0.25, 0.25);
    const int rise[] = {69, 73, 76, 81};
    for (int i = 0; i < 4; ++i) Bell(start, 0.09 * i, rise[i], 0.45);

    Signal pause;
    Bell(pause, 0, 76, 0.55);
    Bell(pause, 0.16, 69, 0.55);
    PadChord(pause, 0, {57, 64}, 0.9, 0.18, 0.15);

    Signal resume;
    Bell(resume, 0, 69, 0.55);
    Bell(resume, 0.16, 76, 0.55);
    PadChord(resume, 0, {57, 64}, 0.9, 0.18, 0.15);

    Signal solved;
    const int cascade[] = {81, 76, 85, 88, 93};
    for (int i = 0; i < 5; ++i) Bell(solved, 0.07 * i, cascade[i], 0.35);
    PadChord(solved, 0, {57, 64, 69, 71, 73}, 1.45, 0.3, 0.3);

    Signal errors;
    Bell(errors, 0, 72, 0.55);
    Bell(errors, 0.18, 69, 0.5);
    const std::vector<Partial> sour = {{1.0, 1.0, 0.9}, {2.0, 0.15, 0.4}};
    // Pitched 2 % above note 69, the extra bar sounds at 448.8 Hz against 440 Hz, beating 8.8
    // times a second.
    AddStrike(errors, Rate, 0.18, Hz(69) * 1.02, sour, 0.3, 0.0006);
    PadChord(errors, 0, {57, 60}, 0.9, 0.14, 0.1);

    Signal occupied;
    Ping(occupied, 0, 1250, 0.8, 0.45);
    Ping(occupied, 0.085, 1050, 0.75, 0.45);

    Signal offboard;
    AddSweep(offboard, Rate, 0, 0.42, 1500, 480, 0.5, 0.16, 0.0008);
    // The second sweep stays exactly an octave above the first the whole way down, at 0.12 gain
    // against 0.5.
    AddSweep(offboard, Rate, 0, 0.42, 3000, 960, 0.12, 0.08, 0.0008);

    Signal timeout;
    // Bells at 0, 0.36 and 0.72 s; the third drops from note 57 to 52.
    for (int i = 0; i < 3; ++i) Bell(timeout, 0.36 * i, i == 2 ? 52 : 57, 0.6, 1.3);
    PadChord(timeout, 0, {45, 52}, 1.45, 0.2, 0.2);

    return {{{"PiecePickup", "pickup.wav", Finish(pickup, 0.3)},
             {"PieceDrop", "drop.wav", Finish(drop, 0.45)},
             {"GameStart", "start.wav", Finish(start, 1.3)},
             {"GamePause", "pause.wav", Finish(pause, 0.95)},
             {"GameResume", "resume.wav", Finish(resume, 0.95)},
             {"GameEndOK", "solved.wav", Finish(solved, 1.45)},
             {"GameEndError", "errors.wav", Finish(errors, 1.0)},
             {"PieceInErr", "occupied.wav", Finish(occupied, 0.3)},
             {"PieceOutErr", "offboard.wav", Finish(offboard, 0.45)},
             {"GameEndTimeout", "timeout.wav", Finish(timeout, 1.45)}}};
}

}  // namespace musicgen
