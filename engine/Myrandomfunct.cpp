/*
 * Holds the single random state and refills it. A refill reseeds when asked, then twists and
 * tempers all 624 words, which RandomWord and RandomStream then read one at a time.
 */
#include "Myrandomfunct.h"

#include <chrono>
#include <cstddef>

namespace sudoku {

RandomState& Random() { return detail::state; }

namespace detail {
RandomState state;
}

namespace {

constexpr int kN = 624;
constexpr int kM = 397;
constexpr std::uint32_t kUpperMask = 0x80000000u;
constexpr std::uint32_t kLowerMask = 0x7fffffffu;
constexpr std::uint32_t kMatrix = 0x9908b0dfu;

void Twist(std::array<std::uint32_t, kN>& mt) {
    auto mix = [](std::uint32_t upper, std::uint32_t lower, std::uint32_t far) {
        const std::uint32_t y = (upper & kUpperMask) | (lower & kLowerMask);
        return far ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
    };
    int i = 0;
    for (; i < kN - kM; ++i) mt[i] = mix(mt[i], mt[i + 1], mt[i + kM]);
    // Here i + kM runs past the end, so it wraps back to the front of the vector.
    for (; i < kN - 1; ++i) mt[i] = mix(mt[i], mt[i + 1], mt[i + kM - kN]);
    mt[kN - 1] = mix(mt[kN - 1], mt[0], mt[kM - 1]);
}

}  // namespace

void Refill(RandomState& s) {
    // Only index 625 reseeds; index 624 just twists the existing state again.
    if (s.StateIndex == kN + 1) {
        s.StateVector[0] = s.GlobalSeed;
        for (int i = 1; i < kN; ++i) {
            const std::uint32_t prev = s.StateVector[i - 1];
            s.StateVector[i] = 1812433253u * (prev ^ (prev >> 30)) + static_cast<std::uint32_t>(i);
        }
        // Storing the complement in both fields keeps later draws from reseeding until a new seed
        // word is set.
        s.GlobalSeed = ~s.GlobalSeed;
        s.LastSeed = s.GlobalSeed;
    }
    Twist(s.StateVector);
    for (int i = 0; i < kN; ++i) {
        std::uint32_t y = s.StateVector[i];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        s.Tempered[i] = y;
    }
    s.StateIndex = 0;
}

std::int32_t RandomPuzzleNumber() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // The tick count is cut to its low 32 bits. xrandom(2147483647) then gives a number in
    // 0..2147483646.
    SetGlobalSeed(static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks)));
    return xrandom(2147483647);
}

}  // namespace sudoku
