#include "FileBytes.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

namespace platform {

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
    // Only a regular file is read: a pipe or a device under a file's name could block the
    // reader or never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    std::array<char, 65536> chunk;  // filled by each read before use
    while (bytes.size() < maxBytes && in) {
        const std::size_t want = std::min(chunk.size(), maxBytes - bytes.size());
        in.read(chunk.data(), static_cast<std::streamsize>(want));
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace platform
