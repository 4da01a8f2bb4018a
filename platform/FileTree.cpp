/*
 * Bounded reads, replacing writes and walks over folder trees, judging each entry by its own
 * status so that links inside a tree are not entered. The two bounded reads differ only in the
 * status they hand to ReadRegular: fs::status follows a link, fs::symlink_status does not.
 * ListFolder and CopySubfolderFiles walk breadth-first through a queue of WalkFolder records,
 * counting every entry they look at against MaxListedEntries and stopping at MaxListedDepth. The
 * copy reads each file through ReadRegular and writes it through WriteFileAtomically.
 */
#include "platform/FileTree.h"

#include <QString>
#include <QTemporaryFile>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Reads at most limit + 1 bytes, so that a file that grew past its size is noticed.
std::optional<std::string> ReadOpened(const fs::path& path, std::uintmax_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content;
    char buffer[16384];
    // The loop ends when a read comes up short at the end of the file; gcount still holds that
    // last partial chunk, which is appended first.
    while (in) {
        in.read(buffer, sizeof buffer);
        content.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked after each chunk: with limit 20000 the first 16384 bytes pass, and the second
        // read takes the total past 20000, giving nothing.
        if (content.size() > limit) return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    return content;
}

std::optional<std::string> ReadRegular(const fs::path& path, const fs::file_status& status, std::uintmax_t limit) {
    if (!fs::is_regular_file(status)) return std::nullopt;
    std::error_code error;
    // The stated size refuses a large file before any byte is read; ReadOpened still guards
    // against growth after this point.
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > limit) return std::nullopt;
    return ReadOpened(path, limit);
}

bool LessWithoutCase(const std::string& a, const std::string& b) {
    const int order = QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive);
    // Ties are broken by byte order so that names differing only in case keep a fixed order:
    // "a.txt" and "A.txt" are equal ignoring case, then 'A' sorts first.
    return order != 0 ? order < 0 : a < b;
}

// A folder of a walk and how many separators its entries' relative paths have.
struct WalkFolder {
    fs::path path;
    std::string relative;  // "" for the root
    // 0 for the root; entries found in this folder have this many separators, e.g. "a/b/c" found
    // in "a/b" at depth 2.
    int depth;
};

std::string Joined(const std::string& relative, const fs::path& name) {
    return relative.empty() ? name.string() : relative + "/" + name.string();
}

// Makes `folder` when it is missing; true when it is then a folder and not a link.
bool MakeOwnFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directory(folder, error);
    // The creation error is ignored: an existing folder is fine, and anything else under that
    // name, a file or a link, fails this check.
    return fs::is_directory(fs::symlink_status(folder, error));
}

}  // namespace

std::optional<std::string> ReadFileBounded(const std::string& path, std::uintmax_t limit) {
    std::error_code error;
    return ReadRegular(path, fs::status(path, error), limit);
}

std::optional<std::string> ReadOwnFileBounded(const std::string& path, std::uintmax_t limit) {
    std::error_code error;
    return ReadRegular(path, fs::symlink_status(path, error), limit);
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
    const fs::path target(path);
    // A bare file name gets "." so that the temporary file, e.g. "./settings.ini.XXXXXX", lies
    // beside the target and the rename stays in one folder.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    QTemporaryFile temp(QString::fromStdString((folder / (target.filename().string() + ".XXXXXX")).string()));
    if (!temp.open()) return false;
    const qint64 size = static_cast<qint64>(bytes.size());
    if (temp.write(bytes.data(), size) != size || !temp.flush()) return false;
    std::error_code error;
    fs::rename(temp.fileName().toStdString(), target, error);
    if (error) return false;
    // After the rename the temporary name no longer holds our file, so the destructor must not
    // delete anything under it.
    temp.setAutoRemove(false);
    return true;
}

bool IsOwnFolder(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(fs::symlink_status(path, error));
}

std::vector<std::string> ListFolder(const std::string& folder, int maxDepth, bool withFolders, bool withFiles,
                                    const std::string& newRoot) {
    std::vector<std::string> found;
    const int depthLimit = maxDepth > 0 ? std::min(maxDepth, MaxListedDepth) : MaxListedDepth;
    std::size_t looked = 0;
    std::deque<WalkFolder> pending{{fs::path(folder), {}, 0}};
    while (!pending.empty() && looked < MaxListedEntries) {
        const WalkFolder current = std::move(pending.front());
        pending.pop_front();
        std::error_code error;
        for (fs::directory_iterator it(current.path, error), end; !error && it != end; it.increment(error)) {
            // Every entry counts, skipped links included; past the cap the inner loop breaks and
            // the outer loop's condition ends the walk.
            if (++looked > MaxListedEntries) break;
            const fs::file_status status = it->symlink_status(error);
            if (error) break;
            const std::string relative = Joined(current.relative, it->path().filename());
            if (fs::is_directory(status)) {
                if (withFolders) found.push_back(relative);
                // With maxDepth 2 the root's subfolder "a" is entered, but "a/b" is only listed:
                // in "a", depth 1 + 1 is not below 2.
                if (current.depth + 1 < depthLimit) pending.push_back({it->path(), relative, current.depth + 1});
            } else if (fs::is_regular_file(status) && withFiles) {
                found.push_back(relative);
            }
        }
    }
    std::sort(found.begin(), found.end(), LessWithoutCase);
    if (!newRoot.empty())
        for (std::string& path : found) path = newRoot + "/" + path;
    return found;
}

bool ClearFolder(const std::string& folder) {
    if (!IsOwnFolder(folder)) return false;
    bool cleared = true;
    std::error_code error;
    std::vector<fs::path> entries;
    // Entries are gathered before anything is removed, so deletions do not disturb the iteration;
    // a listing error returns false before anything is deleted.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
    if (error) return false;
    // remove_all deletes a link itself and never descends through one.
    for (const fs::path& entry : entries) {
        std::error_code removeError;
        fs::remove_all(entry, removeError);
        if (removeError) cleared = false;
    }
    return cleared;
}

std::size_t CopySubfolderFiles(const std::string& source, const std::string& destination, const CopyLimits& limits) {
    if (!IsOwnFolder(source) || !IsOwnFolder(destination)) return 0;
    std::size_t copied = 0;
    std::size_t seen = 0;
    std::uintmax_t total = 0;
    std::deque<WalkFolder> pending{{fs::path(source), {}, 0}};
    while (!pending.empty()) {
        const WalkFolder current = std::move(pending.front());
        pending.pop_front();
        const fs::path target =
            current.relative.empty() ? fs::path(destination) : fs::path(destination) / current.relative;
        // A subfolder whose destination cannot be made as a real folder is skipped with its whole
        // subtree, since its entries are never iterated.
        if (!current.relative.empty() && !MakeOwnFolder(target)) continue;
        std::error_code error;
        for (fs::directory_iterator it(current.path, error), end; !error && it != end; it.increment(error)) {
            if (++seen > MaxListedEntries) return copied;
            const fs::file_status status = it->symlink_status(error);
            if (error) break;
            const fs::path name = it->path().filename();
            if (fs::is_directory(status)) {
                if (current.depth + 1 < MaxListedDepth)
                    pending.push_back({it->path(), Joined(current.relative, name), current.depth + 1});
                continue;
            }
            // Depth 0 is the source itself, whose own files are not copied; past MaxFiles, later
            // files are skipped while the walk goes on.
            if (current.depth == 0 || !fs::is_regular_file(status) || copied >= limits.MaxFiles) continue;
            const std::optional<std::string> bytes = ReadRegular(it->path(), status, limits.MaxFileBytes);
            // With 30 MiB copied and a 32 MiB total, a 3 MiB file is skipped, but a later 1 MiB
            // file still fits.
            if (!bytes || total + bytes->size() > limits.MaxTotalBytes) continue;
            if (!WriteFileAtomically((target / name).string(), *bytes)) continue;
            total += bytes->size();
            ++copied;
        }
    }
    return copied;
}

}  // namespace platform
