// The engine's reproducible random source: MT19937 that reseeds itself whenever the
// process-wide seed word changes. Every puzzle number replays the same sequence of draws.
#pragma once

#include <array>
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
    // Next word to use; 624 = used up (twist next), 625 = reseed next.
    int StateIndex = 625;
    // Words drawn since the process started; lets callers see whether a step drew at all.
    std::uint64_t Draws = 0;
};

// The single random state of the process.
RandomState& Random();

// Stores a new seed word; the next draw restarts from it unless it equals LastSeed.
void SetGlobalSeed(std::int32_t seed);

// Draws one tempered 32-bit word, reseeding or twisting first as the state asks.
std::uint32_t RandomWord();

// An integer in 0..n-1 (0 for n of 0 or 1): the upper half of word x n. Draws one word.
std::int32_t xrandom(std::int32_t n);

// Seeds from the clock and draws a puzzle number in 0..2147483646, for a request that
// asks for a random puzzle (a negative puzzle number).
std::int32_t RandomPuzzleNumber();

}  // namespace sudoku
