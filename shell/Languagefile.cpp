#include "Languagefile.h"

#include <cstdint>
#include <limits>

#include "platform/FileBytes.h"

namespace shell {

namespace {

constexpr std::uint32_t Replacement = 0xFFFD;
constexpr std::string_view Utf16LeMark = "\xFF\xFE";
constexpr std::string_view Utf16BeMark = "\xFE\xFF";
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

void AppendUtf8(std::string& out, std::uint32_t c) {
    const auto put = [&out](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

std::uint32_t ByteAt(std::string_view bytes, std::size_t i) { return static_cast<unsigned char>(bytes[i]); }

// The code point at `pos` of UTF-16 text, moving `pos` past it. An unpaired surrogate and a
// stray last byte read as U+FFFD.
std::uint32_t NextUtf16(std::string_view bytes, std::size_t& pos, bool bigEndian) {
    const auto unitAt = [&](std::size_t i) {
        return bigEndian ? (ByteAt(bytes, i) << 8) | ByteAt(bytes, i + 1)
                         : (ByteAt(bytes, i + 1) << 8) | ByteAt(bytes, i);
    };
    if (bytes.size() - pos < 2) {
        pos = bytes.size();
        return Replacement;
    }
    const std::uint32_t unit = unitAt(pos);
    pos += 2;
    if (unit < 0xD800 || unit > 0xDFFF) return unit;
    if (unit <= 0xDBFF && bytes.size() - pos >= 2) {
        const std::uint32_t low = unitAt(pos);
        if (low >= 0xDC00 && low <= 0xDFFF) {
            pos += 2;
            return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
    }
    return Replacement;
}

// The code point at `pos` of UTF-8 text, moving `pos` past it. A byte that starts no valid
// sequence reads as U+FFFD, and so does a sequence that is overlong, cut short or a surrogate.
std::uint32_t NextUtf8(std::string_view bytes, std::size_t& pos) {
    const std::uint32_t lead = ByteAt(bytes, pos++);
    if (lead < 0x80) return lead;
    std::size_t length = 0;
    std::uint32_t c = 0;
    std::uint32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 1;
        c = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 2;
        c = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 3;
        c = lead & 0x07;
        smallest = 0x10000;
    } else {
        return Replacement;
    }
    for (std::size_t i = 0; i < length; ++i) {
        if (pos >= bytes.size() || (ByteAt(bytes, pos) & 0xC0) != 0x80) return Replacement;
        c = (c << 6) | (ByteAt(bytes, pos++) & 0x3F);
    }
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return Replacement;
    return c;
}

// Splits the text from `pos` on into at most `maxLines` lines (UTF-8), appended to `lines`.
// CR LF, LF and CR each end a line; text after the last line end is a line of its own when it
// is not empty. False when a line is longer than LanguageLineMaxChars; decoding stops there.
template <typename NextCodePoint>
bool SplitLines(std::string_view bytes, std::size_t pos, NextCodePoint next, std::size_t maxLines,
                std::vector<std::string>& lines) {
    std::string line;
    std::size_t chars = 0;
    bool afterCr = false;
    while (pos < bytes.size() && lines.size() < maxLines) {
        const std::uint32_t c = next(bytes, pos);
        if (c == '\n' && afterCr) {
            afterCr = false;
            continue;
        }
        afterCr = c == '\r';
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            chars = 0;
            continue;
        }
        if (++chars > LanguageLineMaxChars) return false;
        AppendUtf8(line, c);
    }
    if (chars > 0 && lines.size() < maxLines) lines.push_back(std::move(line));
    return true;
}

// The slot an override line names: three decimal digits giving n > 0, then "=".
std::optional<std::size_t> OverrideSlot(std::string_view line) {
    if (line.size() < 4 || line[3] != '=') return std::nullopt;
    std::size_t n = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (line[i] < '0' || line[i] > '9') return std::nullopt;
        n = n * 10 + static_cast<std::size_t>(line[i] - '0');
    }
    if (n == 0) return std::nullopt;
    return n;
}

}  // namespace

std::optional<Language> ParseLanguageFile(std::string_view bytes) {
    if (bytes.size() > LanguageFileMaxBytes) return std::nullopt;
    Language language;
    const std::size_t start = bytes.starts_with(Utf16LeMark) ? Utf16LeMark.size() : 0;
    const auto next = [](std::string_view text, std::size_t& pos) { return NextUtf16(text, pos, false); };
    if (!SplitLines(bytes, start, next, std::numeric_limits<std::size_t>::max(), language.Slots)) return std::nullopt;
    if (language.Slots.size() < LanguageFileMinLines) return std::nullopt;

    // Overrides come from the lines as the file has them, not as earlier overrides left them.
    const std::vector<std::string> lines = language.Slots;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::optional<std::size_t> slot = OverrideSlot(lines[i]);
        if (!slot) continue;
        if (*slot >= lines.size()) return std::nullopt;
        language.Slots[*slot] = lines[i].substr(4);
    }
    language.Name = ParseLanguageName(bytes);
    return language;
}

std::string ParseLanguageName(std::string_view bytes) {
    std::vector<std::string> lines;
    bool ok = false;
    if (bytes.starts_with(Utf16LeMark) || bytes.starts_with(Utf16BeMark)) {
        const bool bigEndian = bytes.starts_with(Utf16BeMark);
        const auto next = [bigEndian](std::string_view text, std::size_t& pos) {
            return NextUtf16(text, pos, bigEndian);
        };
        ok = SplitLines(bytes, 2, next, 1, lines);
    } else {
        const std::size_t start = bytes.starts_with(Utf8Mark) ? Utf8Mark.size() : 0;
        ok = SplitLines(bytes, start, NextUtf8, 1, lines);
    }
    if (!ok || lines.empty()) return {};
    return lines.front();
}

std::string ReadLanguageName(const std::string& path) {
    const std::optional<std::string> bytes = platform::ReadFileBytes(path, LanguageNameReadBytes);
    return bytes ? ParseLanguageName(*bytes) : std::string();
}

}  // namespace shell
