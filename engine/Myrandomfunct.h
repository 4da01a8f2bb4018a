// The engine's reproducible random source: MT19937 that reseeds itself whenever the
// process-wide seed word changes. Every puzzle number replays the same sequence of draws.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace sudoku {

// The process-wide state of the random source; one copy, unguarded, engine thread only.
struct RandomState {
    // The seed word. A value other than LastSeed asks for a reseed on the next draw.
    // A reseed leaves it holding the complement of the seed it used.
    std::uint32_t GlobalSeed = 0;
    // What GlobalSeed held right after the last reseed.
    std::uint32_t LastSeed = 0;
    std::array<std::uint32_t, 624> StateVector{};
    // StateVector's words after the reference tempering, made with each twist, so that a
    // draw is one load: the words drawn are the same.
    std::array<std::uint32_t, 624> Tempered{};
    // Next word to use; 624 = used up (twist next), 625 = reseed next.
    int StateIndex = 625;
    // Words drawn since the process started; lets callers see whether a step drew at all.
    std::uint64_t Draws = 0;
};

namespace detail {
extern RandomState state;
}

// The single random state of the process.
RandomState& Random();

// Stores a new seed word; the next draw restarts from it unless it equals LastSeed.
inline void SetGlobalSeed(std::int32_t seed) { detail::state.GlobalSeed = static_cast<std::uint32_t>(seed); }

// Reseeds (StateIndex 625) and regenerates the state with the reference twist and
// tempering; called when the state is used up.
void Refill(RandomState& state);

// Draws one tempered 32-bit word, reseeding or twisting first as the state asks:
// a seed word other than LastSeed means reseed, then the reference MT19937 steps.
inline std::uint32_t RandomWord() {
    RandomState& s = detail::state;
    if (s.GlobalSeed != s.LastSeed) s.StateIndex = 625;
    if (s.StateIndex >= 624) Refill(s);
    ++s.Draws;
    return s.Tempered[static_cast<std::size_t>(s.StateIndex++)];
}

// An integer in 0..n-1 (0 for n of 0 or 1): the upper half of word x n. Draws one word.
inline std::int32_t xrandom(std::int32_t n) {
    if (n < 0) ++n;
    const std::uint32_t word = RandomWord();
    const std::int64_t product = static_cast<std::int64_t>(word) * static_cast<std::int64_t>(n);
    return static_cast<std::int32_t>(product >> 32);
}

// The random source seen from a tight loop: the seed check of every draw is made once, when
// the stream opens, and the position is kept in a local until the stream closes. The words
// drawn are exactly those RandomWord would draw; nothing else may draw or store a seed
// while a stream is open.
class RandomStream {
public:
    RandomStream() : state_(detail::state) {
        if (state_.GlobalSeed != state_.LastSeed) state_.StateIndex = 625;
        index_ = state_.StateIndex;
        start_ = index_ < 624 ? index_ : 624;
    }
    ~RandomStream() {
        state_.StateIndex = index_;
        // Words drawn: the rest of the first block, whole blocks, and the start of the last.
        state_.Draws += static_cast<std::uint64_t>(refills_) * 624 +
                        static_cast<std::uint64_t>(index_ < 624 ? index_ : 624) - static_cast<std::uint64_t>(start_);
    }
    RandomStream(const RandomStream&) = delete;
    RandomStream& operator=(const RandomStream&) = delete;

    std::uint32_t Word() {
        if (index_ >= 624) {
            state_.StateIndex = index_;
            Refill(state_);
            index_ = 0;
            ++refills_;
        }
        return state_.Tempered[static_cast<std::size_t>(index_++)];
    }
    // xrandom(n) for n >= 0.
    std::int32_t Below(std::int32_t n) {
        return static_cast<std::int32_t>((static_cast<std::uint64_t>(Word()) * static_cast<std::uint64_t>(n)) >> 32);
    }

private:
    RandomState& state_;
    int index_;
    int start_;
    int refills_ = 0;
};

// Seeds from the clock and draws a puzzle number in 0..2147483646, for a request that
// asks for a random puzzle (a negative puzzle number).
std::int32_t RandomPuzzleNumber();

}  // namespace sudoku
