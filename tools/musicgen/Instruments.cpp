/*
 * Builds the tracker instruments for the music. Each function synthesises one note at its own
 * sample rate with the Dsp helpers. FromSignal then normalises it to a 0.95 peak, converts it to
 * 16-bit PCM, sets the loop and passes rate, pitch and note to xm::Tune. Sustaining instruments
 * first choose a loop of whole periods with FitLoop, render a sample whose tail is that loop with
 * FrozenStrike or HeldTone, and take a volume envelope from Decay or Held. `tick` is the envelope
 * step in seconds, converted by Ticks. The drums are tuned to DrumNote, and they and the plucked
 * instruments have no loop.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Dsp.h"

namespace musicgen {

namespace {

double Hertz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Rounds to whole ticks but never below one, so even a short stage takes a step. With a 0.02 s
// tick, 0.09 s gives 5 (4.5 rounds away from zero) and 0.005 s gives 1.
int Ticks(double seconds, double tick) { return std::max(1, static_cast<int>(std::lround(seconds / tick))); }

std::size_t Samples(double seconds, double rate) { return static_cast<std::size_t>(std::lround(seconds * rate)); }

// The instrument of one recorded sound, normalised and tuned so that `midi` plays it at its
// own pitch `hertz`.
xm::Instrument FromSignal(const std::string& name, const Signal& signal, double rate, double hertz, int midi,
                          std::size_t loopStart = 0, std::size_t loopLength = 0) {
    xm::Instrument instrument;
    instrument.name = name;
    // Normalising to 0.95 first keeps every sample inside full scale, where ToPcm16 would
    // otherwise throw. Each instrument's level is therefore set by its peak, not by its synthesis
    // gains.
    instrument.sample.pcm = ToPcm16(Normalised(signal, 0.95));
    instrument.sample.loopStart = loopStart;
    instrument.sample.loopLength = loopLength;
    xm::Tune(instrument.sample, rate, hertz, midi);
    return instrument;
}

// A loop of `cycles` whole periods near `hertz`: its length in samples and the frequency
// that makes those periods exact.
struct LoopFit {
    std::size_t length;
    double hertz;
};

LoopFit FitLoop(double rate, double hertz, int cycles) {
    // Example: 96 periods of note 84 (1046.50 Hz) at 32 kHz come to 2935.499 samples, which rounds
    // to 2935.
    const auto length = static_cast<std::size_t>(std::lround(cycles * rate / hertz));
    // The returned frequency is the one whose `cycles` periods fill exactly `length` samples,
    // 1046.68 Hz in that example. Callers tune to it, so the rounding is heard as a 0.17 Hz shift
    // rather than as a seam.
    return {length, cycles * rate / static_cast<double>(length)};
}

// Full level for `hold` seconds, then falling by 1/e every `decay` seconds to silence.
xm::Envelope Decay(double tick, double hold, double decay) {
    xm::Envelope envelope;
    // x counts ticks, and 64 is the full level used throughout.
    envelope.points.push_back({0, 64});
    const int start = Ticks(hold, tick);
    envelope.points.push_back({start, 64});
    // Points follow e^-e after the hold: about 39, 24, 14, 9, 3, 1 and 0 at 0.5 to 5 decays. With
    // tick 0.02 s, hold 0.35 s and decay 1 s, the 1/e point lands at 18 + 50 = 68 ticks.
    for (double e : {0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0})
        envelope.points.push_back({start + Ticks(e * decay, tick), static_cast<int>(std::lround(64 * std::exp(-e)))});
    // A last point at 6.5 decays leaves the envelope silent.
    envelope.points.push_back({start + Ticks(6.5 * decay, tick), 0});
    return envelope;
}

// Rises over `attack` seconds, holds while the key is down, falls over `release` seconds.
xm::Envelope Held(double tick, double attack, double release) {
    xm::Envelope envelope;
    // With no attack, the first point is full level at tick 0 and it is the sustain. With an
    // attack, the envelope rises from 0 and the sustain moves to the second point.
    const int top = attack > 0 ? Ticks(attack, tick) : 0;
    if (top > 0) envelope.points.push_back({0, 0});
    envelope.points.push_back({top, 64});
    envelope.sustain = static_cast<int>(envelope.points.size()) - 1;
    envelope.points.push_back({top + Ticks(release, tick), 0});
    return envelope;
}

// A struck tone whose partials decay until `freeze` seconds and then hold still, followed
// by one loop of whole periods; the volume envelope carries the decay on from there. Every
// partial's ratio times `cycles` must be whole for the loop to join without a seam.
Signal FrozenStrike(double rate, const LoopFit& fit, int cycles, const std::vector<Partial>& partials, double freeze,
                    double attack) {
    const std::size_t hold = Samples(freeze, rate);
    Signal out(hold + fit.length, 0.0);
    for (const Partial& p : partials) {
        // fit.hertz × length / rate equals exactly `cycles`, so over the loop a partial turns
        // ratio × cycles times. That count must be whole, or the phase jumps where the loop wraps:
        // 5.75 × 96 = 552 passes, while 5.93 × 96 does not.
        const double turns = p.ratio * cycles;
        if (std::abs(turns - std::round(turns)) > 1e-9) throw std::logic_error("a partial does not fit the loop");
        // The fit check runs first, so even a partial left out for being above 0.45 × rate must
        // fit.
        if (fit.hertz * p.ratio >= 0.45 * rate) continue;
        const double w = 2.0 * Pi * fit.hertz * p.ratio / rate;
        for (std::size_t i = 0; i < out.size(); ++i) {
            // Time stops at `hold`, so from there every amplitude is constant and the loop repeats
            // one unchanging waveform. The volume envelope takes over the decay.
            const double t = static_cast<double>(std::min(i, hold)) / rate;
            out[i] += p.amplitude * std::exp(-t / p.decay) * std::sin(w * static_cast<double>(i));
        }
    }
    FadeIn(out, rate, attack);
    return out;
}

// One loop of a steady tone of harmonics (amplitudes of harmonic 1, 2, ...), preceded by an
// attack of `attack` seconds that rises into it, with breath noise of `breath` at its start.
Signal HeldTone(double rate, const LoopFit& fit, const std::vector<double>& harmonics, double attack, double breath,
                std::uint64_t seed) {
    // The loop begins right after these attack samples.
    const std::size_t start = Samples(attack, rate);
    Signal out(start + fit.length, 0.0);
    for (std::size_t h = 0; h < harmonics.size(); ++h) {
        // Whole-numbered harmonics of fit.hertz each turn a whole number of times over the loop.
        const double w = 2.0 * Pi * fit.hertz * static_cast<double>(h + 1) / rate;
        for (std::size_t i = 0; i < out.size(); ++i) out[i] += harmonics[h] * std::sin(w * static_cast<double>(i));
    }
    // A raised-cosine rise over the attack. With zero attack this loop does not run, so `start` is
    // never divided by.
    for (std::size_t i = 0; i < start; ++i)
        out[i] *= 0.5 - 0.5 * std::cos(Pi * static_cast<double>(i) / static_cast<double>(start));
    // The breath is a 1.8 kHz noise burst as long as the attack, falling with a third of its
    // length.
    if (breath > 0) AddNoiseBurst(out, rate, 0, attack, 1800, 0.9, breath, 0.01, attack / 3, seed);
    return out;
}

}  // namespace

// Takes no envelope, so `tick` is unused; the sample's own 1.1 s decay ends the note.
xm::Instrument Marimba(double) {
    const double rate = 22050;
    const double f = Hertz(60);
    Signal s;
    const std::vector<Partial> bar = {{1.0, 1.0, 0.42}, {4.0, 0.30, 0.07}, {9.9, 0.08, 0.018}};
    AddStrike(s, rate, 0, f, bar, 1.0, 0.0008);
    // The click is part of the single sample, so it moves with the note whenever the sample is
    // transposed.
    AddNoiseBurst(s, rate, 0, 0.012, 900, 0.7, 0.35, 0.0005, 0.002, 11);
    Truncate(s, rate, 1.1, 0.3);
    return FromSignal("marimba", s, rate, f, 60);
}

xm::Instrument Kalimba(double) {
    const double rate = 24000;
    const double f = Hertz(72);
    Signal s;
    // The 11.2 partial (about 5860 Hz) stays under 0.45 × 24000 = 10800, so it is kept.
    const std::vector<Partial> tine = {{1.0, 1.0, 0.65}, {2.0, 0.04, 0.25}, {5.93, 0.20, 0.05}, {11.2, 0.05, 0.015}};
    AddStrike(s, rate, 0, f, tine, 1.0, 0.0006);
    AddNoiseBurst(s, rate, 0, 0.01, 3000, 1.2, 0.12, 0.0003, 0.0015, 12);
    Truncate(s, rate, 1.3, 0.35);
    return FromSignal("kalimba", s, rate, f, 72);
}

xm::Instrument Harp(double) {
    // A plucked string: a burst of softened noise circulating in a delay line that loses a
    // little of its highs on every pass.
    const double rate = 16000;
    const std::size_t period = 61;
    // Averaging neighbours delays the line by half a sample, so one period is 61.5 samples: 16000
    // / 61.5 ≈ 260.2 Hz, the pitch given for note 60.
    const double f = rate / (static_cast<double>(period) + 0.5);
    Rng rng(13);
    std::vector<double> line(period);
    double smooth = 0;
    // One-pole smoothing of the noise softens the pluck's excitation.
    for (double& x : line) x = smooth = 0.7 * smooth + 0.3 * rng.Bipolar();
    double mean = 0;
    for (double x : line) mean += x;
    mean /= static_cast<double>(period);
    // Averaging keeps a constant offset, losing only 0.35 % each pass, so without this step the
    // offset would linger under the whole note.
    for (double& x : line) x -= mean;
    Signal s(Samples(1.4, rate));
    std::size_t at = 0;
    for (double& y : s) {
        y = line[at];
        // Each slot becomes 0.9965 times the mean of itself and the next slot. Over 1.4 s the line
        // is passed about 364 times, so even leaving aside the high-frequency loss of the
        // averaging, the level falls to about 0.28.
        line[at] = 0.9965 * 0.5 * (line[at] + line[(at + 1) % period]);
        at = (at + 1) % period;
    }
    FadeIn(s, rate, 0.001);
    FadeOut(s, rate, 0.35);
    return FromSignal("harp", s, rate, f, 60);
}

xm::Instrument MusicBox(double tick) {
    const double rate = 32000;
    const int cycles = 96;
    // 96 periods at 32 kHz give the 2935-sample loop worked out at FitLoop.
    const LoopFit fit = FitLoop(rate, Hertz(84), cycles);
    // Multiplied by 96, the ratios give 96, 288, 552 and 1008 turns, all whole, as FrozenStrike
    // requires.
    const std::vector<Partial> comb = {{1.0, 1.0, 1.2}, {3.0, 0.10, 0.25}, {5.75, 0.16, 0.06}, {10.5, 0.05, 0.02}};
    const double freeze = 0.35;
    // The loop starts at the freeze point, 11200 samples in, and runs one fit length to the end of
    // the sample.
    xm::Instrument instrument = FromSignal("music box", FrozenStrike(rate, fit, cycles, comb, freeze, 0.0005), rate,
                                           fit.hertz, 84, Samples(freeze, rate), fit.length);
    // The envelope holds full level until the freeze and then carries the decay on at 1/e per
    // second.
    instrument.volume = Decay(tick, freeze, 1.0);
    instrument.fadeout = 1200;
    return instrument;
}

xm::Instrument GlassBell(double tick) {
    const double rate = 32000;
    const int cycles = 48;
    // 48 periods of note 72 also round to 2935 samples, and 4.25 × 48 = 204 and 5.5 × 48 = 264
    // turns are whole.
    const LoopFit fit = FitLoop(rate, Hertz(72), cycles);
    const std::vector<Partial> glass = {
        {1.0, 1.0, 1.6}, {2.0, 0.22, 0.7}, {3.0, 0.07, 0.4}, {4.25, 0.16, 0.22}, {5.5, 0.06, 0.1}};
    const double freeze = 0.45;
    Signal s = FrozenStrike(rate, fit, cycles, glass, freeze, 0.0006);
    // The 6 ms tick lies long before the 0.45 s freeze, so it is never inside the loop.
    AddNoiseBurst(s, rate, 0, 0.006, 7000, 1.5, 0.05, 0.0003, 0.001, 14);
    xm::Instrument instrument = FromSignal("glass bell", s, rate, fit.hertz, 72, Samples(freeze, rate), fit.length);
    instrument.volume = Decay(tick, freeze, 1.3);
    instrument.fadeout = 900;
    return instrument;
}

xm::Instrument ElectricPiano(double tick) {
    // Two-operator frequency modulation at 1:1: bright at the strike, mellow as the index
    // settles; from `freeze` on index and level hold and one loop of whole periods follows.
    const double rate = 32000;
    const int cycles = 18;
    const LoopFit fit = FitLoop(rate, Hertz(60), cycles);
    const double freeze = 0.5;
    const std::size_t hold = Samples(freeze, rate);
    Signal s(hold + fit.length);
    const double w = 2.0 * Pi * fit.hertz / rate;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // x runs from 1 at the first sample to 0 at `hold` and stays there. The index therefore
        // falls from 1.9 to 0.3 and the level from 1.0 to 0.62, most of the fall coming early.
        const double x = 1.0 - std::min(1.0, static_cast<double>(i) / static_cast<double>(hold));
        const double index = 0.3 + 1.6 * x * x * x;
        const double level = 0.62 + 0.38 * x * x;
        const double phase = w * static_cast<double>(i);
        // Carrier and modulator share one frequency, so every component is a harmonic of
        // fit.hertz, and 18 whole periods make the loop join without a seam.
        s[i] = level * std::sin(phase + index * std::sin(phase));
    }
    const std::vector<Partial> tine = {{7.0, 0.10, 0.03}};
    // With a 30 ms decay, the 7× tine is down to about 6e-9 by the 0.5 s freeze.
    AddStrike(s, rate, 0, fit.hertz, tine, 1.0, 0.0005);
    // AddStrike may grow the signal, so it is cut back to end exactly where the loop ends.
    s.resize(hold + fit.length);
    FadeIn(s, rate, 0.001);
    xm::Instrument instrument = FromSignal("electric piano", s, rate, fit.hertz, 60, hold, fit.length);
    instrument.volume = Decay(tick, freeze, 1.4);
    instrument.fadeout = 1500;
    return instrument;
}

xm::Instrument PluckedBass(double tick) {
    const double rate = 11025;
    const double f = Hertz(36);
    std::vector<Partial> string;
    for (int n = 1; n <= 14; ++n) {
        // sin(n·π·0.18) shapes each harmonic's amplitude, and dividing by n^1.1 makes upper
        // harmonics softer.
        const double pluck = std::sin(n * Pi * 0.18) / std::pow(n, 1.1);
        // The fundamental's decay is 0.9 s and the 14th harmonic's is 0.9 / 5.55 ≈ 0.16 s, so the
        // tone darkens as it rings.
        string.push_back({static_cast<double>(n), pluck, 0.9 / (1.0 + 0.35 * (n - 1))});
    }
    Signal s;
    // The 14th harmonic of note 36 is about 916 Hz, well under 0.45 × 11025 = 4961 Hz, so every
    // partial sounds.
    AddStrike(s, rate, 0, f, string, 1.0, 0.002);
    AddNoiseBurst(s, rate, 0, 0.03, 180, 0.8, 0.5, 0.001, 0.008, 15);
    Truncate(s, rate, 1.2, 0.3);
    xm::Instrument instrument = FromSignal("plucked bass", s, rate, f, 36);
    // No attack, so full level at once, then a 0.12 s release.
    instrument.volume = Held(tick, 0, 0.12);
    return instrument;
}

xm::Instrument WoodFlute(double tick) {
    const double rate = 32000;
    const LoopFit fit = FitLoop(rate, Hertz(72), 50);
    // 50 periods of note 72 make the loop; it follows a 0.09 s attack that carries the breath
    // noise.
    xm::Instrument instrument =
        FromSignal("wood flute", HeldTone(rate, fit, {1.0, 0.3, 0.12, 0.05, 0.02}, 0.09, 0.22, 16), rate, fit.hertz, 72,
                   Samples(0.09, rate), fit.length);
    instrument.volume = Held(tick, 0, 0.22);
    instrument.vibratoType = 0;
    instrument.vibratoSweep = Ticks(0.5, tick);
    instrument.vibratoDepth = 3;
    // 5.0 × 256 × tick: a 0.02 s tick gives 25.6, which rounds to 26 and is then held within 1 to
    // 63.
    instrument.vibratoRate = std::clamp(static_cast<int>(std::lround(5.0 * 256 * tick)), 1, 63);
    return instrument;
}

xm::Instrument GlassLead(double tick) {
    const double rate = 32000;
    const LoopFit fit = FitLoop(rate, Hertz(72), 50);
    xm::Instrument instrument =
        FromSignal("glass lead", HeldTone(rate, fit, {1.0, 0.06, 0.05, 0.0, 0.015}, 0.06, 0, 17), rate, fit.hertz, 72,
                   Samples(0.06, rate), fit.length);
    // The envelope's 0.12 s rise comes on top of the sample's own 0.06 s attack.
    instrument.volume = Held(tick, 0.12, 0.6);
    instrument.vibratoSweep = Ticks(0.8, tick);
    instrument.vibratoDepth = 2;
    instrument.vibratoRate = std::clamp(static_cast<int>(std::lround(4.5 * 256 * tick)), 1, 63);
    return instrument;
}

xm::Instrument Pad(double tick) {
    // Three slightly detuned sawtooths, softened above 1.2 kHz. Every harmonic of every voice
    // is a whole number of cycles in the loop, so the loop is the whole sample.
    const double rate = 22050;
    // 0.75 × 22050 = 16537.5 rounds to 16538 samples, so one bin is 22050 / 16538 ≈ 1.3333 Hz.
    const std::size_t length = Samples(0.75, rate);
    const double bin = rate / static_cast<double>(length);
    // 261.63 Hz / 1.3333 ≈ 196.2, so the three voices sit on bins 195, 196 and 197: about 260.0,
    // 261.3 and 262.7 Hz.
    const int centre = static_cast<int>(std::lround(Hertz(60) / bin));
    Signal s(length, 0.0);
    Rng rng(18);
    for (int voice : {centre - 1, centre, centre + 1}) {
        // Every frequency is a whole number of bins, so each completes whole cycles in the sample.
        // Harmonics stop below 5 kHz, at the 19th for the centre voice.
        for (int h = 1; voice * h * bin < 5000; ++h) {
            const double f = voice * h * bin;
            // A sawtooth's 1/h falloff, further halved at 1200 Hz by the second factor.
            const double amplitude = 1.0 / h / (1.0 + (f / 1200) * (f / 1200));
            // Starting phases are random but fixed by seed 18, so every run builds the same
            // sample.
            const double phase = 2.0 * Pi * rng.Uniform();
            const double w = 2.0 * Pi * f / rate;
            for (std::size_t i = 0; i < length; ++i) s[i] += amplitude * std::sin(w * static_cast<double>(i) + phase);
        }
    }
    // The loop is the whole sample, and it is tuned to the centre voice, about 261.3 Hz, as note
    // 60.
    xm::Instrument instrument = FromSignal("pad", s, rate, centre * bin, 60, 0, length);
    instrument.volume = Held(tick, 0.6, 0.9);
    return instrument;
}

xm::Instrument SubBass(double tick) {
    const double rate = 11025;
    const LoopFit fit = FitLoop(rate, Hertz(36), 16);
    xm::Instrument instrument = FromSignal("sub bass", HeldTone(rate, fit, {1.0, 0.25, 0.08}, 0.02, 0, 19), rate,
                                           fit.hertz, 36, Samples(0.02, rate), fit.length);
    // A 30 ms rise on top of the sample's 20 ms attack, and a 0.3 s release.
    instrument.volume = Held(tick, 0.03, 0.3);
    return instrument;
}

xm::Instrument Shaker(double) {
    const double rate = 32000;
    Signal s;
    AddNoiseBurst(s, rate, 0, 0.12, 7000, 0.8, 1.0, 0.008, 0.028, 20);
    FadeOut(s, rate, 0.03);
    // Percussion is tuned with Hertz(DrumNote) as its own pitch, so playing DrumNote replays the
    // sample unchanged. The fade is lengthened to the last 30 ms.
    return FromSignal("shaker", s, rate, Hertz(DrumNote), DrumNote);
}

xm::Instrument CajonLow(double) {
    const double rate = 22050;
    Signal s;
    // A 0.35 s sine falling from 105 to 55 Hz gives the low body of the drum.
    AddSweep(s, rate, 0, 0.35, 105, 55, 1.0, 0.11, 0.001);
    AddNoiseBurst(s, rate, 0, 0.04, 350, 0.7, 0.6, 0.0005, 0.008, 21);
    FadeOut(s, rate, 0.08);
    return FromSignal("cajon low", s, rate, Hertz(DrumNote), DrumNote);
}

xm::Instrument CajonSlap(double) {
    const double rate = 32000;
    Signal s;
    AddNoiseBurst(s, rate, 0, 0.18, 2500, 0.8, 1.0, 0.0005, 0.035, 22);
    const std::vector<Partial> box = {{1.0, 0.25, 0.05}, {2.8, 0.15, 0.03}};
    AddStrike(s, rate, 0, 330, box, 1.0, 0.0005);
    // Cuts the 50 ms and 30 ms box modes to the noise's 0.18 s, with a 50 ms fade.
    Truncate(s, rate, 0.18, 0.05);
    return FromSignal("cajon slap", s, rate, Hertz(DrumNote), DrumNote);
}

xm::Instrument WoodBlock(double) {
    const double rate = 32000;
    Signal s;
    const std::vector<Partial> block = {{1.0, 1.0, 0.045}, {2.45, 0.35, 0.02}, {3.9, 0.15, 0.01}};
    // A short 950 Hz strike with modes at 2.45 and 3.9 times that frequency, cut to 0.2 s.
    AddStrike(s, rate, 0, 950, block, 1.0, 0.0004);
    AddNoiseBurst(s, rate, 0, 0.008, 4000, 1.0, 0.2, 0.0002, 0.001, 23);
    Truncate(s, rate, 0.2, 0.05);
    return FromSignal("wood block", s, rate, Hertz(DrumNote), DrumNote);
}

xm::Instrument SoftKick(double) {
    const double rate = 22050;
    Signal s;
    // A 0.35 s sine falling from 120 to 48 Hz makes the kick, with a faint click on top.
    AddSweep(s, rate, 0, 0.35, 120, 48, 1.0, 0.14, 0.002);
    AddNoiseBurst(s, rate, 0, 0.01, 1500, 0.7, 0.15, 0.0005, 0.002, 24);
    FadeOut(s, rate, 0.08);
    return FromSignal("soft kick", s, rate, Hertz(DrumNote), DrumNote);
}

xm::Instrument RimClick(double) {
    const double rate = 32000;
    Signal s;
    const std::vector<Partial> rim = {{1.0, 1.0, 0.012}, {2.3, 0.4, 0.006}};
    AddStrike(s, rate, 0, 1700, rim, 1.0, 0.0003);
    AddNoiseBurst(s, rate, 0, 0.03, 3500, 1.0, 0.5, 0.0003, 0.008, 25);
    // Only 80 ms long, with the last 20 ms faded out.
    Truncate(s, rate, 0.08, 0.02);
    return FromSignal("rim click", s, rate, Hertz(DrumNote), DrumNote);
}

xm::Instrument Brush(double) {
    const double rate = 32000;
    Signal s;
    // 0.25 s of noise around 5.5 kHz with a slow 15 ms attack.
    AddNoiseBurst(s, rate, 0, 0.25, 5500, 0.6, 1.0, 0.015, 0.07, 26);
    FadeOut(s, rate, 0.05);
    return FromSignal("brush", s, rate, Hertz(DrumNote), DrumNote);
}

}  // namespace musicgen
