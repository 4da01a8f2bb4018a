// Files and folder trees read from folders anyone may edit: bounded reads, listings and
// copies that never follow a symbolic link, and clearing that stays inside its folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The whole content of a regular file (a link to one included) of at most `limit` bytes;
// nothing for a missing file, a folder, a pipe or a device, an unreadable file or a file
// longer than the limit.
std::optional<std::string> ReadFileBounded(const std::string& path, std::uintmax_t limit);

// The same, but a symbolic link is refused as well: for files that must lie in their folder.
std::optional<std::string> ReadOwnFileBounded(const std::string& path, std::uintmax_t limit);

// Writes `bytes` to `path` through a temporary file beside it that then replaces it (a link
// at `path` is replaced, not followed). False when it cannot be written.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);

// True when `path` names a folder that is not a symbolic link.
bool IsOwnFolder(const std::string& path);

// The entries below `folder` ('/'-separated paths relative to it), folders when withFolders,
// files when withFiles, sorted without regard to case (Unicode case folding; equal names
// then in byte order). Only entries with fewer than maxDepth separators are listed (1: the
// folder's own entries; 0: any depth). Symbolic links are neither listed nor followed.
// When newRoot is not empty, each path starts with newRoot + "/". At most MaxListedEntries
// entries are looked at; an unreadable or missing folder lists nothing.
std::vector<std::string> ListFolder(const std::string& folder, int maxDepth, bool withFolders, bool withFiles,
                                    const std::string& newRoot = {});
inline constexpr std::size_t MaxListedEntries = 10000;
// Depth a listing with maxDepth 0 goes down to at most.
inline constexpr int MaxListedDepth = 32;

// Deletes everything inside `folder`, at any depth, and keeps the folder. A symbolic link
// is deleted as a link: what it points to is never touched. Does nothing when `folder` is
// empty, missing, not a folder or itself a link. False when something could not be deleted.
bool ClearFolder(const std::string& folder);

// Bounds of one copy of a tree.
struct CopyLimits {
    std::uintmax_t MaxFileBytes = 8u << 20;    // a larger file is skipped
    std::uintmax_t MaxTotalBytes = 32u << 20;  // files beyond this total are skipped
    std::size_t MaxFiles = 512;                // files beyond this count are skipped
};

// Copies every regular file that lies in a subfolder of `source` (at any depth) to the same
// relative place below `destination`, making the folders it needs; files lying directly in
// `source`, symbolic links (to files or folders), pipes and devices are not copied. A file
// that cannot be read or written is skipped. Returns the number of files copied.
std::size_t CopySubfolderFiles(const std::string& source, const std::string& destination,
                               const CopyLimits& limits = {});

}  // namespace platform
