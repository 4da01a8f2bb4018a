#include "Myrandomfunct.h"

#include <chrono>

namespace sudoku {

RandomState& Random() {
    static RandomState state;
    return state;
}

void SetGlobalSeed(std::int32_t seed) { Random().GlobalSeed = static_cast<std::uint32_t>(seed); }

namespace {

constexpr int kN = 624;
constexpr int kM = 397;
constexpr std::uint32_t kUpperMask = 0x80000000u;
constexpr std::uint32_t kLowerMask = 0x7fffffffu;
constexpr std::uint32_t kMatrix = 0x9908b0dfu;

void Twist(std::array<std::uint32_t, kN>& mt) {
    for (int i = 0; i < kN; ++i) {
        const std::uint32_t y = (mt[i] & kUpperMask) | (mt[(i + 1) % kN] & kLowerMask);
        mt[i] = mt[(i + kM) % kN] ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
    }
}

}  // namespace

std::uint32_t RandomWord() {
    RandomState& s = Random();
    if (s.GlobalSeed != s.LastSeed) s.StateIndex = kN + 1;
    if (s.StateIndex >= kN) {
        if (s.StateIndex == kN + 1) {
            s.StateVector[0] = s.GlobalSeed;
            for (int i = 1; i < kN; ++i) {
                const std::uint32_t prev = s.StateVector[i - 1];
                s.StateVector[i] = 1812433253u * (prev ^ (prev >> 30)) + static_cast<std::uint32_t>(i);
            }
            s.GlobalSeed = ~s.GlobalSeed;
            s.LastSeed = s.GlobalSeed;
        }
        Twist(s.StateVector);
        s.StateIndex = 0;
    }
    std::uint32_t y = s.StateVector[static_cast<std::size_t>(s.StateIndex++)];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    ++s.Draws;
    return y;
}

std::int32_t xrandom(std::int32_t n) {
    if (n < 0) ++n;
    const std::uint32_t word = RandomWord();
    const std::int64_t product = static_cast<std::int64_t>(word) * static_cast<std::int64_t>(n);
    return static_cast<std::int32_t>(product >> 32);
}

std::int32_t RandomPuzzleNumber() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    SetGlobalSeed(static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks)));
    return xrandom(2147483647);
}

}  // namespace sudoku
