// Numbered key families of INI files ("Pattern1", "Pattern2Name", "OptionMins3", ...).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "IniFile.h"

namespace platform {

// The slot numbers j in 1..count, ascending, for which the section holds the key prefix + j
// or prefix + j + suffix (j in decimal without leading zeros, names without regard to case).
// A loop over 1..count that reads only these slots sees every value a full loop would see,
// without walking a count in the billions that a damaged file may carry.
std::vector<std::int32_t> PresentSlots(const IniFile& ini, std::string_view section, std::string_view prefix,
                                       std::string_view suffix, std::int32_t count);

}  // namespace platform
