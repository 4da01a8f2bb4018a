/*
 * Reads a downloaded version file into a version number and an announcement, decides whether that
 * version is newer than the program's own, and shapes the configured address and the announcement
 * for display. NewVersionAnnouncement runs ParseVersionFile, which calls ReadVersionText, and then
 * IsNewerThanProgram. VersionFileUrl and AnnouncementLines stand on their own. No function keeps
 * state between calls.
 */
#include "Versioncheck.h"

#include <charconv>

#include "platform/Version.h"

namespace dialogs {

namespace {

constexpr std::string_view VersionMarker = "Version=";
constexpr std::string_view MessageMarker = "Message=";
constexpr std::string_view LineEnd = "\r\n";

// The whole text as a decimal integer (a leading '-' allowed), or 0.
int DecimalOrZero(std::string_view text) {
    int value = 0;
    // from_chars takes a leading '-' but no '+' or blanks. Trailing text such as "12a", an empty
    // text or an out-of-range number all give 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The character at `at` as a decimal digit, or 0 when it is not one or there is none.
int DigitOrZero(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] < '0' || text[at] > '9') return 0;
    return text[at] - '0';
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        // Only the text is lowered, so the prefix must be given in lower case.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<VersionNumber> ReadVersionText(std::string_view text) {
    const auto dot = text.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    // For "1.31" the dot is at 1, so the result is major 1, minor 3, build 1. "2.5" gives build 0,
    // and "2.x" gives minor 0.
    return VersionNumber{DecimalOrZero(text.substr(0, dot)), DigitOrZero(text, dot + 1), DigitOrZero(text, dot + 2)};
}

bool IsNewerThanProgram(const VersionNumber& version) {
    using platform::VersionBuild;
    using platform::VersionMajor;
    using platform::VersionMinor;
    // A major of 0, which is also what an unreadable major turns into, never counts as newer.
    if (version.Major <= 0) return false;
    if (version.Major != VersionMajor) return version.Major > VersionMajor;
    if (version.Minor != VersionMinor) return version.Minor > VersionMinor;
    return version.Build > VersionBuild;
}

VersionFile ParseVersionFile(std::string_view body) {
    VersionFile file;
    const auto marker = body.find(VersionMarker);
    if (marker == std::string_view::npos) return file;
    // Everything up to and including the marker goes; the rest is searched as a whole.
    const std::string_view rest = body.substr(marker + VersionMarker.size());
    const auto lineEnd = rest.find(LineEnd);
    if (lineEnd == std::string_view::npos) return file;

    file.Version = ReadVersionText(rest.substr(0, lineEnd));
    // The message marker is looked for only after the version marker, so a Message line placed
    // before the Version line is not seen.
    const auto message = rest.find(MessageMarker);
    if (message != std::string_view::npos) {
        file.Announcement = std::string(rest.substr(message + MessageMarker.size()));
        const auto firstBreak = file.Announcement.find(LineEnd);
        // Only the first CR LF is removed, wherever it is. "Hello\r\n" becomes "Hello", while
        // later breaks stay for AnnouncementLines to split on.
        if (firstBreak != std::string::npos) file.Announcement.erase(firstBreak, LineEnd.size());
    }
    return file;
}

std::string NewVersionAnnouncement(std::string_view body) {
    VersionFile file = ParseVersionFile(body);
    if (!file.Version || !IsNewerThanProgram(*file.Version)) return {};
    return std::move(file.Announcement);
}

std::string VersionFileUrl(std::string_view configured) {
    const std::string_view value = Trimmed(configured);
    if (value.empty()) return {};
    if (StartsWithNoCase(value, "http://") || StartsWithNoCase(value, "https://")) return std::string(value);
    return "http://" + std::string(value);
}

std::vector<std::string> AnnouncementLines(std::string_view announcement) {
    std::vector<std::string> lines;
    std::string line;
    const auto finishLine = [&] {
        const std::string_view kept = Trimmed(line);
        // Once TitleLineCount lines are kept, later lines are dropped, but the scan still runs to
        // the end of the text.
        if (!kept.empty() && lines.size() < TitleLineCount) lines.emplace_back(kept);
        line.clear();
    };
    for (std::size_t i = 0; i < announcement.size(); ++i) {
        const char c = announcement[i];
        if (c == '\r' || c == '\n') {
            // A CR LF pair is consumed as one break, so it does not produce an extra empty line.
            if (c == '\r' && i + 1 < announcement.size() && announcement[i + 1] == '\n') ++i;
            finishLine();
        } else if (c == '\t') {
            line += ' ';
        } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            line += c;
        }
    }
    finishLine();
    return lines;
}

}  // namespace dialogs
