// Reading the bytes of a small file the program does not trust (language files and the like).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// The first `maxBytes` bytes of the regular file (or link to one) at `path` (UTF-8 file name),
// or the whole file when it is shorter. Empty optional when nothing readable is there: a missing
// path, a folder, a pipe or a device, or a read error. A caller that must refuse files over a
// size asks for one byte more than it accepts and refuses a full answer.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes);

}  // namespace platform
