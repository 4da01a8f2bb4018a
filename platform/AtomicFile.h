// Writing a whole file so that a crash, a full disk or a failed step at any moment leaves
// either the old file or the new one, never a mix of both.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Puts the finished temporary file `from` in the place of `to`; false when it could not. The
// system's rename unless a test hands in one that fails.
using RenameStep = bool (*)(const std::string& from, const std::string& to);

// Writes `bytes` as the whole content of `path` (UTF-8 file name): into a new temporary file in
// the same folder, flushed to the disk, then renamed over `path`, and the folder flushed so the
// new name survives a crash as well. An existing file keeps its permissions. Returns false when
// any step fails (no folder, a read-only folder, a full disk, the rename); the file at `path`
// is then exactly as it was and the temporary file is gone.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, RenameStep rename = nullptr);

}  // namespace platform
