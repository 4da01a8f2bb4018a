/*
 * Reads the steady clock in milliseconds and keeps its low 32 bits as the wrapping tick count;
 * Sleep blocks for the given milliseconds.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace platform {

std::uint32_t SystemClock::TickCount() const {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

void SystemClock::Sleep(std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace platform
