/*
 * Builds a complete mono 16-bit PCM WAVE file in memory: a 44-byte header of little-endian fields
 * followed by the samples, ready to write to disk as it stands.
 */
#include "Wav.h"

#include <cstring>

namespace musicgen {

namespace {

// Appends the low `bytes` bytes of `value`, least significant first, as RIFF fields require.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

void Put(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + std::strlen(tag)); }

}  // namespace

std::vector<std::uint8_t> WavBytes(const std::vector<std::int16_t>& samples, int rate) {
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    const auto perSecond = static_cast<std::uint32_t>(rate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + data);
    Put(out, "RIFF");
    // The RIFF size counts everything after this field, 36 header bytes plus the data: 100 samples
    // give 236.
    Put(out, 36 + data, 4);
    Put(out, "WAVE");
    Put(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, perSecond, 4);
    Put(out, perSecond * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    Put(out, "data");
    Put(out, data, 4);
    for (std::int16_t sample : samples) Put(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

}  // namespace musicgen
