// RIFF WAVE files of 16-bit PCM, as the generator writes its sound effects.
#pragma once

#include <cstdint>
#include <vector>

namespace musicgen {

// The bytes of a mono 16-bit PCM WAVE file at `rate` samples per second.
std::vector<std::uint8_t> WavBytes(const std::vector<std::int16_t>& samples, int rate);

}  // namespace musicgen
