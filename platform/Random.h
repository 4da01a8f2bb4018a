// A seed for the program's own uniform random choices (puzzle numbers, random cells), drawn from
// the system's entropy and the clock at start-up. The engine's reproducible random numbers are
// the engine's own and never use this.
#pragma once

#include <cstdint>

namespace platform {

std::uint32_t ClockSeed();

}  // namespace platform
