// Sound kit of the music generator: a reproducible random source, struck and plucked
// partials, filters, envelopes and the loudness figures the generator levels its sounds by.
// Only the standard library and plain double arithmetic, so every run gives the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace musicgen {

inline constexpr double Pi = 3.14159265358979323846;

// A mono sound as samples in about [-1, 1].
using Signal = std::vector<double>;

// SplitMix64: the same seed gives the same sequence on every machine and compiler.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // Uniform in [0, 1).
    double Uniform();
    // Uniform in [-1, 1).
    double Bipolar() { return 2.0 * Uniform() - 1.0; }

private:
    std::uint64_t state_;
};

// One partial of a struck or plucked tone: frequency as a multiple of the fundamental,
// starting amplitude, and the time in seconds in which it falls to 1/e.
struct Partial {
    double ratio;
    double amplitude;
    double decay;
};

// Adds a struck tone to `out` (grown as needed): the partials start together at `start`
// seconds, each with its own decay, after a raised-cosine attack of `attack` seconds.
// Partials at or above 0.45 x rate are left out.
void AddStrike(Signal& out, double rate, double start, double frequency, std::span<const Partial> partials, double gain,
               double attack = 0.001);

// Adds a sine sweeping exponentially from `from` to `to` Hz over `length` seconds, with an
// exponential decay of `decay` seconds, a raised-cosine attack of `attack` seconds and a
// raised-cosine fade over its last 8 ms, so that it ends without a click.
void AddSweep(Signal& out, double rate, double start, double length, double from, double to, double gain, double decay,
              double attack = 0.001);

// A second-order filter section (the usual audio cookbook forms).
class Biquad {
public:
    static Biquad HighPass(double rate, double frequency, double q = 0.7071);
    static Biquad BandPass(double rate, double frequency, double q);
    static Biquad HighShelf(double rate, double frequency, double q, double gainDb);
    double Process(double x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Adds a burst of noise shaped by a band-pass filter: attack `attack`, then an exponential
// decay of `decay` seconds, `length` seconds in all, its last 8 ms faded out.
void AddNoiseBurst(Signal& out, double rate, double start, double length, double centre, double q, double gain,
                   double attack, double decay, std::uint64_t seed);

// Multiplies the last `seconds` of the signal by a raised-cosine fade to silence.
void FadeOut(Signal& signal, double rate, double seconds);
// Multiplies the first `seconds` by a raised-cosine fade from silence.
void FadeIn(Signal& signal, double rate, double seconds);
// Cuts the signal to `seconds`, fading its last `fade` seconds out.
void Truncate(Signal& signal, double rate, double seconds, double fade);
// Scales the signal in place.
void Scale(Signal& signal, double gain);
// Adds `source` times `gain` to `out` starting at sample `offset` (grown as needed).
void Mix(Signal& out, const Signal& source, std::size_t offset, double gain);

// The largest absolute sample.
double Peak(const Signal& signal);
// The signal through the frequency weighting of loudness meters (ITU-R BS.1770's "K"
// weighting: a 4 dB shelf above about 1.7 kHz, where the ear is keenest, and a high-pass
// at 38 Hz).
Signal KWeighted(const Signal& signal, double rate);
// The K-weighted RMS of the loudest 400 ms stretch (stepped by 5 ms), silence assumed after
// the end: how loud a short sound is heard, not lowered by its quiet tail nor raised by its
// shortness (a loudness meter's "momentary" loudness, of full scale rather than in LUFS).
double MomentaryLoudness(const Signal& signal, double rate);
// The amplitude of a level in dB of full scale: 10^(db/20).
double FromDecibels(double db);

// Samples rounded to 16-bit after multiplying by 32767; values beyond full scale throw, so
// a sound that would clip is found when it is made.
std::vector<std::int16_t> ToPcm16(const Signal& signal);

// The signal scaled so that its peak is `peak` (of full scale).
Signal Normalised(Signal signal, double peak);

}  // namespace musicgen
