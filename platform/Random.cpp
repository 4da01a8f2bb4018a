/*
 * XORs one random_device draw with the low 32 bits of the steady clock's tick count.
 */
#include "Random.h"

#include <chrono>
#include <random>

namespace platform {

std::uint32_t ClockSeed() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(std::random_device{}()) ^ static_cast<std::uint32_t>(ticks);
}

}  // namespace platform
