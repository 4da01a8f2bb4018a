/*
 * Builds and measures mono sounds held as sequences of double samples at a given rate. AddStrike,
 * AddSweep and AddNoiseBurst each add one event into a Signal at a start time, growing the signal
 * first so events can land past its end and overlap earlier ones. Fades, truncation, scaling and
 * Mix shape the result, and Peak, Normalised and MomentaryLoudness measure or set its level.
 * ToPcm16 converts to 16-bit samples and throws rather than clip. Rng and Biquad carry state from
 * call to call, so the same seed and the same order of samples always give the same output.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace musicgen {

// Each call adds a fixed increment to the state and scrambles the sum with xor-shifts and
// multiplies, so one seed always yields the same sequence.
std::uint64_t Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits and multiplies by 1/2^53, giving a value in [0, 1) that never reaches 1.
double Rng::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

namespace {

// Zero or negative times map to sample 0, and other times round to the nearest sample; at rate
// 48000, 0.01 s gives index 480.
std::size_t SampleIndex(double seconds, double rate) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::llround(seconds * rate));
}

// Only ever lengthens the signal, padding with silence, so samples already mixed in stay as they
// are.
void Grow(Signal& out, std::size_t size) {
    if (out.size() < size) out.resize(size, 0.0);
}

// Raised-cosine rise over `attack` seconds: 0 at t = 0, 1 from t = attack on.
double Rise(double t, double attack) { return t >= attack ? 1.0 : 0.5 - 0.5 * std::cos(Pi * t / attack); }

}  // namespace

// Adds a struck tone whose partials each decay exponentially and share one raised-cosine attack.
void AddStrike(Signal& out, double rate, double start, double frequency, std::span<const Partial> partials, double gain,
               double attack) {
    // The length is the time the loudest partial needs to fall to 1e-5. For example, amplitude
    // times gain 1 with decay 0.5 gives 0.5 * ln(1e5), about 5.76 s.
    double seconds = attack;
    for (const Partial& p : partials) {
        const double level = std::abs(p.amplitude * gain);
        if (level > 1e-5) seconds = std::max(seconds, p.decay * std::log(level / 1e-5));
    }
    // A very slow decay could otherwise make the strike arbitrarily long, so it is capped at 8 s.
    seconds = std::min(seconds, 8.0);
    const std::size_t first = SampleIndex(start, rate);
    const std::size_t count = SampleIndex(seconds, rate);
    // Sized once for every partial, because the inner loop writes into first + i without further
    // bounds checks.
    Grow(out, first + count);
    for (const Partial& p : partials) {
        const double f = frequency * p.ratio;
        // Partials at or above 0.45 of the rate are left out; at 44100 Hz that is 19845 Hz and up.
        if (f >= 0.45 * rate) continue;
        const double w = 2.0 * Pi * f / rate;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / rate;
            // With attack 0, Rise returns 1 for every t >= 0, so there is no division by zero.
            out[first + i] +=
                gain * p.amplitude * std::exp(-t / p.decay) * std::sin(w * static_cast<double>(i)) * Rise(t, attack);
        }
    }
}

// Adds a sine that glides exponentially from `from` to `to` over `length` seconds, with an
// exponential decay and a rise at the start.
void AddSweep(Signal& out, double rate, double start, double length, double from, double to, double gain, double decay,
              double attack) {
    const std::size_t first = SampleIndex(start, rate);
    const std::size_t count = SampleIndex(length, rate);
    Grow(out, first + count);
    // The end fade lasts 8 ms, or a quarter of the length for sweeps shorter than 32 ms.
    const double fade = std::min(0.008, length / 4);
    // The phase is accumulated instead of being computed from f * t, so the changing frequency
    // makes no jumps in the waveform.
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Geometric interpolation: halfway through a sweep from 200 to 800 Hz, f is 400 Hz, not
        // 500.
        const double f = from * std::pow(to / from, t / length);
        // Rise(length - t, fade) mirrors the attack shape at the end, so the sweep falls to
        // silence before it is cut off.
        out[first + i] += gain * std::sin(phase) * std::exp(-t / decay) * Rise(t, attack) * Rise(length - t, fade);
        phase += 2.0 * Pi * f / rate;
    }
}

// Each constructor divides its coefficients by a0 beforehand, so Process works with a leading
// coefficient of 1 and needs no division per sample.
Biquad Biquad::HighPass(double rate, double frequency, double q) {
    const double w = 2.0 * Pi * frequency / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    Biquad f;
    const double a0 = 1 + alpha;
    f.b0_ = (1 + c) / 2 / a0;
    f.b1_ = -(1 + c) / a0;
    f.b2_ = (1 + c) / 2 / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

// With b1 zero and b2 = -b0, the response is zero at DC and at the Nyquist frequency and peaks
// near `frequency`.
Biquad Biquad::BandPass(double rate, double frequency, double q) {
    const double w = 2.0 * Pi * frequency / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    Biquad f;
    const double a0 = 1 + alpha;
    f.b0_ = alpha / a0;
    f.b1_ = 0;
    f.b2_ = -alpha / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

// gainDb is the boost above `frequency`; a = 10^(gainDb/40), so 6 dB gives a of about 1.41.
Biquad Biquad::HighShelf(double rate, double frequency, double q, double gainDb) {
    const double a = std::pow(10.0, gainDb / 40.0);
    const double w = 2.0 * Pi * frequency / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double root = 2.0 * std::sqrt(a) * alpha;
    Biquad f;
    const double a0 = (a + 1) - (a - 1) * c + root;
    f.b0_ = a * ((a + 1) + (a - 1) * c + root) / a0;
    f.b1_ = -2 * a * ((a - 1) + (a + 1) * c) / a0;
    f.b2_ = a * ((a + 1) + (a - 1) * c - root) / a0;
    f.a1_ = 2 * ((a - 1) - (a + 1) * c) / a0;
    f.a2_ = ((a + 1) - (a - 1) * c - root) / a0;
    return f;
}

// Direct form I: the last two inputs and outputs are kept in the object, so a filter must see the
// samples of one stream in order and must not be shared between streams.
double Biquad::Process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

// Adds filtered noise shaped by a rise, then an exponential decay, then a short end fade. The seed
// fixes the noise, so equal arguments add identical samples.
void AddNoiseBurst(Signal& out, double rate, double start, double length, double centre, double q, double gain,
                   double attack, double decay, std::uint64_t seed) {
    const std::size_t first = SampleIndex(start, rate);
    const std::size_t count = SampleIndex(length, rate);
    Grow(out, first + count);
    Rng rng(seed);
    // A new filter for each burst starts with empty history, so one burst does not carry over into
    // the next.
    Biquad filter = Biquad::BandPass(rate, centre, q);
    const double fade = std::min(0.008, length / 4);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The decay starts only after the attack ends, so the peak of the envelope is reached at t
        // = attack.
        const double envelope =
            Rise(t, attack) * (t < attack ? 1.0 : std::exp(-(t - attack) / decay)) * Rise(length - t, fade);
        out[first + i] += gain * envelope * filter.Process(rng.Bipolar());
    }
}

// Cosine fade over the final `seconds`, clamped to the signal's length.
void FadeOut(Signal& signal, double rate, double seconds) {
    const std::size_t count = std::min(signal.size(), SampleIndex(seconds, rate));
    for (std::size_t i = 0; i < count; ++i) {
        // t runs from 1/count to 1, so the last sample is multiplied by 0 and the first faded
        // sample keeps almost its full level.
        const double t = static_cast<double>(i + 1) / static_cast<double>(count);
        signal[signal.size() - count + i] *= 0.5 + 0.5 * std::cos(Pi * t);
    }
}

// The first sample is multiplied by 0, and the gain rises to just under 1 at sample count - 1.
void FadeIn(Signal& signal, double rate, double seconds) {
    const std::size_t count = std::min(signal.size(), SampleIndex(seconds, rate));
    for (std::size_t i = 0; i < count; ++i)
        signal[i] *= 0.5 - 0.5 * std::cos(Pi * static_cast<double>(i) / static_cast<double>(count));
}

void Truncate(Signal& signal, double rate, double seconds, double fade) {
    // Cuts only a longer signal; a shorter one keeps its length, and the fade still applies to its
    // end.
    signal.resize(std::min(signal.size(), SampleIndex(seconds, rate)));
    FadeOut(signal, rate, fade);
}

void Scale(Signal& signal, double gain) {
    for (double& x : signal) x *= gain;
}

// Grows `out` so that a source placed past its end fits; the samples of `out` before `offset` are
// left unchanged.
void Mix(Signal& out, const Signal& source, std::size_t offset, double gain) {
    Grow(out, offset + source.size());
    for (std::size_t i = 0; i < source.size(); ++i) out[offset + i] += gain * source[i];
}

// An empty signal gives 0.
double Peak(const Signal& signal) {
    double peak = 0;
    for (double x : signal) peak = std::max(peak, std::abs(x));
    return peak;
}

// The high shelf runs before the high-pass, each with its own state; the result has the input's
// length.
Signal KWeighted(const Signal& signal, double rate) {
    Biquad shelf = Biquad::HighShelf(rate, 1681.974, 0.7071752, 3.999844);
    Biquad highPass = Biquad::HighPass(rate, 38.13547, 0.5003270);
    Signal weighted(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) weighted[i] = highPass.Process(shelf.Process(signal[i]));
    return weighted;
}

// Returns the square root of the largest mean square of the weighted signal over 0.4 s windows
// stepped by 5 ms. At 48000 Hz that is 19200 samples stepped by 240. The value is linear, not in
// decibels.
double MomentaryLoudness(const Signal& plain, double rate) {
    const Signal signal = KWeighted(plain, rate);
    const std::size_t window = SampleIndex(0.4, rate);
    const std::size_t hop = SampleIndex(0.005, rate);
    // Prefix sums of squares let each window's energy be found with one subtraction, whatever the
    // window length.
    std::vector<double> prefix(signal.size() + 1, 0.0);
    for (std::size_t i = 0; i < signal.size(); ++i) prefix[i + 1] = prefix[i] + signal[i] * signal[i];
    double loudest = 0;
    for (std::size_t start = 0; start < signal.size(); start += hop) {
        const std::size_t end = std::min(signal.size(), start + window);
        // Windows near the end are cut short but still divided by the full window, so they count
        // as quieter; a signal shorter than 0.4 s is measured the same way.
        loudest = std::max(loudest, (prefix[end] - prefix[start]) / static_cast<double>(window));
    }
    return std::sqrt(loudest);
}

double FromDecibels(double db) { return std::pow(10.0, db / 20.0); }

// Scales by 32767 and rounds. A value beyond ±32767, including -32768, throws instead of wrapping,
// so every level must be set before conversion.
std::vector<std::int16_t> ToPcm16(const Signal& signal) {
    std::vector<std::int16_t> pcm(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const long value = std::lround(signal[i] * 32767.0);
        if (value > 32767 || value < -32767) throw std::runtime_error("a sound clips at full scale");
        pcm[i] = static_cast<std::int16_t>(value);
    }
    return pcm;
}

// Scales so that the largest absolute sample equals `peak`; a silent signal is returned unchanged
// instead of being divided by zero.
Signal Normalised(Signal signal, double peak) {
    const double current = Peak(signal);
    if (current > 0) Scale(signal, peak / current);
    return signal;
}

}  // namespace musicgen
