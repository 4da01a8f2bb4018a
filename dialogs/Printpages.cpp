/*
 * Turns a page description and a theme's templates into the HTML text of one printed page, without
 * touching files. BuildPageText fills one table per puzzle through FillTable, which puts each
 * cell's numbers line into the table's "[%NUM%]" in order via CellLines and ReplaceInOrder, then
 * adds the per-table seed, size, level and pattern. The tables fill the middle template, the
 * middle fills the page frame, and WithCrLf rewrites the line ends. NumbersLines turns the raw
 * numbers file into UTF-8 lines, decoding UTF-16 through Utf16ToUtf8 and AppendUtf8. Size is
 * checked against MaxPageBytes at each stage, so a build that would grow too large returns
 * nothing.
 */
#include "Printpages.h"

#include <algorithm>
#include <charconv>

namespace dialogs {

namespace {

constexpr std::string_view NumPlaceholder = "[%NUM%]";
constexpr std::string_view TablePlaceholder = "[%TABLE%]";

// Replaces the occurrences of `placeholder` one after another with `values`, searching on
// after each inserted value; stops when the text has no further occurrence. Nothing when the
// text would grow past MaxPageBytes.
std::optional<std::string> ReplaceInOrder(std::string text, std::string_view placeholder,
                                          const std::vector<std::string>& values) {
    std::size_t from = 0;
    for (const std::string& value : values) {
        const std::size_t at = text.find(placeholder, from);
        if (at == std::string::npos) break;
        // Checked before each replacement: the text afterwards is its size minus the placeholder
        // plus the value. For example, 1000 bytes with a 7-byte placeholder and a 20-byte value
        // give 1013.
        if (text.size() - placeholder.size() + value.size() > MaxPageBytes) return std::nullopt;
        text.replace(at, placeholder.size(), value);
        // Searching on from after the inserted value keeps a placeholder inside a value from being
        // filled. With fewer values than placeholders the rest stay; with more, the extra values
        // are unused.
        from = at + value.size();
    }
    return text;
}

// Writes one code point as one to four bytes, chosen by its range. For example, U+00E9 gives
// 0xC0|(0xE9>>6)=0xC3, then 0x80|(0xE9&0x3F)=0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16 text without its byte-order mark as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    // Reads the 16-bit unit starting at byte i in the chosen byte order.
    const auto unit = [&](std::size_t i) {
        const auto high = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
        const auto low = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
        return static_cast<char32_t>((high << 8) | low);
    };
    // Steps two bytes at a time and stops one byte short, so an odd trailing byte is ignored.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // A high surrogate followed by a low one is joined and the second unit skipped. For
        // example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::string LevelName(const PageDescription& page, std::int32_t level) {
    // Gives an empty name for a level outside 1..LevelNames.size(), such as 0, or 6 when there are
    // five names.
    if (level < 1 || level > static_cast<std::int32_t>(page.LevelNames.size())) return {};
    return page.LevelNames[static_cast<std::size_t>(level - 1)];
}

// The numbers lines of one puzzle's cells, in cell order.
std::vector<std::string> CellLines(const std::string& answer, const std::vector<std::string>& numbers, bool solution) {
    std::vector<std::string> lines;
    lines.reserve(answer.size() / 2);
    // Each cell takes two bytes of the answer, digit then given flag; an odd last byte is ignored.
    for (std::size_t i = 0; i + 1 < answer.size(); i += 2) {
        int digit = std::clamp(static_cast<int>(static_cast<signed char>(answer[i])), 1, 15);
        if (!solution && answer[i + 1] == 0) digit = 0;
        const auto line = static_cast<std::size_t>(digit);
        lines.push_back(line < numbers.size() ? numbers[line] : numbers.empty() ? std::string() : numbers[0]);
    }
    return lines;
}

std::optional<std::string> FillTable(const PageDescription& page, const ThemeTemplates& templates, std::size_t i,
                                     bool solution) {
    // An empty answer yields no lines, so the table keeps its "[%NUM%]" placeholders.
    std::optional<std::string> cells =
        ReplaceInOrder(templates.Table, NumPlaceholder, CellLines(page.PagePuzzles[i], templates.Numbers, solution));
    if (!cells) return std::nullopt;
    std::string table = std::move(*cells);
    const std::string size = std::to_string(page.PrintSize);
    table = ReplaceFirst(std::move(table), "[%TABSEED%]", std::to_string(page.PagePuzzleNumbers[i]));
    table = ReplaceFirst(std::move(table), "[%TABSIZE%]", size + "x" + size);
    table = ReplaceFirst(std::move(table), "[%TABLEVEL%]", EscapeHtml(LevelName(page, page.PageLevels[i])));
    return ReplaceFirst(std::move(table), "[%TABPATTERN%]", EscapeHtml(page.PagePatternNames[i]));
}

}  // namespace

std::string MiddleTemplateFile(std::string_view puzzlesPerPage) {
    return "middle" + std::string(puzzlesPerPage) + ".htm";
}

std::string TableTemplateFile(std::int32_t size) { return "table" + std::to_string(size) + ".htm"; }

std::size_t PuzzleCount(std::string_view puzzlesPerPage) {
    std::int64_t count = 0;
    const char* end = puzzlesPerPage.data() + puzzlesPerPage.size();
    const auto [stop, error] = std::from_chars(puzzlesPerPage.data(), end, count);
    // Empty text, a non-number or trailing characters give 1. For example, "4" gives 4, "4x" gives
    // 1, "12" is clamped to 6 and "-3" to 1.
    if (puzzlesPerPage.empty() || error != std::errc{} || stop != end) return 1;
    return static_cast<std::size_t>(std::clamp<std::int64_t>(count, 1, MaxPagePuzzles));
}

std::string ReplaceFirst(std::string text, std::string_view placeholder, std::string_view value) {
    if (text.empty() || placeholder.empty()) return text;
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
    return text;
}

std::vector<std::string> NumbersLines(std::string_view bytes) {
    std::string text;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        text = bytes.substr(3);
    else if (bytes.substr(0, 2) == "\xFF\xFE")
        text = Utf16ToUtf8(bytes.substr(2), false);
    else if (bytes.substr(0, 2) == "\xFE\xFF")
        text = Utf16ToUtf8(bytes.substr(2), true);
    else
        text = bytes;

    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size() && lines.size() < MaxNumberLines) {
        const std::size_t end = text.find_first_of("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        // CR LF is skipped as one ending, and a lone CR or LF as one.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string WithCrLf(std::string_view text) {
    if (text.empty()) return {};
    std::string out;
    out.reserve(text.size() + text.size() / 32 + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += "\r\n";
            // A CR followed by LF counts as one ending, so "a\rb\n" and "a\r\nb" both become
            // "a\r\nb\r\n".
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    // Adds the closing CR LF only when the converted text does not already end with one.
    if (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0) out += "\r\n";
    return out;
}

std::optional<std::string> BuildPageText(const PageDescription& page, const ThemeTemplates& templates, bool solution) {
    // Only the first count entries of the page's puzzle arrays are read.
    const std::size_t count = PuzzleCount(page.PuzzlesPerPage);
    std::vector<std::string> tables;
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<std::string> table = FillTable(page, templates, i, solution);
        if (!table) return std::nullopt;
        tables.push_back(std::move(*table));
    }
    const std::optional<std::string> middle = ReplaceInOrder(templates.Middle, TablePlaceholder, tables);
    // The frame plus the whole middle bounds the filled frame before the copy is made.
    if (!middle || templates.Html.size() + middle->size() > MaxPageBytes) return std::nullopt;
    std::string text = ReplaceFirst(templates.Html, "[%MIDDLE%]", *middle);
    text = ReplaceFirst(std::move(text), "[%THEMENAME%]", EscapeHtml(page.ThemeName));
    std::string result = WithCrLf(text);
    // Checked again because rewriting bare CR or LF endings as CR LF can nearly double the text.
    if (result.size() > MaxPageBytes) return std::nullopt;
    return result;
}

}  // namespace dialogs
