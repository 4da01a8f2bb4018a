// The version check's rules: where the version file is, how it reads, when it announces a
// newer version, and how the announcement becomes the title line. Plain text in and out;
// the download itself is Newversioncheck's.
//
// The version file is 8-bit text with CR LF line ends, for example
//   Version=1.31
//   Message=Version 1.3.1 is available.
// Text before "Version=" is ignored. The version text runs from the marker to the next CR LF
// (no CR LF: the file is ignored) and reads as major "." minor build, minor and build being one
// character each. The announcement is everything after "Message=" with its first CR LF removed.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// The most of the version file that is read; the rest is not downloaded.
inline constexpr std::size_t VersionFileByteLimit = 64 * 1024;
// The whole download (connection, headers, body) ends after this, finished or not.
inline constexpr std::chrono::milliseconds VersionCheckTimeLimit{3000};
// The title line shows at most this many lines of an announcement.
inline constexpr std::size_t TitleLineCount = 2;

// A version as the version file gives it.
struct VersionNumber {
    int Major = 0;
    int Minor = 0;
    int Build = 0;

    bool operator==(const VersionNumber&) const = default;
};

// What a version file says.
struct VersionFile {
    std::optional<VersionNumber> Version;  // none without a version line ending in CR LF or without a "."
    std::string Announcement;              // empty without "Message=" or with nothing after it
};

// Reads a version text: major is the decimal number before the first ".", minor and build the
// one character each right after it; a part that is not a decimal number counts as 0. None for
// a text without ".".
std::optional<VersionNumber> ReadVersionText(std::string_view text);

// True when `version` is newer than the program's own version (major above 0 required).
bool IsNewerThanProgram(const VersionNumber& version);

// Reads the downloaded body of a version file.
VersionFile ParseVersionFile(std::string_view body);

// The announcement to show: the file's message when the file names a newer version and the
// message is not empty; otherwise empty.
std::string NewVersionAnnouncement(std::string_view body);

// The address to ask, from the configured value: empty for an empty value (no check); kept as
// it stands when it starts with "http://" or "https://" (any case), else "http://" + value.
std::string VersionFileUrl(std::string_view configured);

// The announcement as the title line shows it: its lines (CR LF, LF or CR end a line) with
// tabs turned into spaces, other control characters dropped, surrounding spaces trimmed and
// empty lines left out; at most TitleLineCount of them.
std::vector<std::string> AnnouncementLines(std::string_view announcement);

}  // namespace dialogs
