// The version check at start-up: asks the version file named by the layout file whether a
// newer version exists and gives the announcement for the title line.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace dialogs {

// The configured version file address: [Version] URL of the layout file ("Sudoku.ini"); empty
// (the shipped value) means no check.
std::string ConfiguredVersionFileUrl();

// The whole check, run once at start-up when it is due: skipped without a configured address
// and while the system reports that it is offline; otherwise one download of at most
// VersionFileByteLimit bytes, over within VersionCheckTimeLimit. The announcement to show as
// the title line, or empty when there is none (no newer version, no message, no answer).
// Nothing is shown or retried on failure, and the system's online state is never changed.
std::string CheckForNewVersion();

// The same check against `configuredUrl`, with the online state and the time bound given.
std::string CheckForNewVersion(std::string_view configuredUrl, bool online, std::chrono::milliseconds timeLimit);

}  // namespace dialogs
