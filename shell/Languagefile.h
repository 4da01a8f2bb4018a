// Language files: a menu name in line 0 and the texts of the numbered slots that replace the
// built-in English texts. The reader checks a whole file before anything is applied, so a
// damaged file changes no text.
//
// Format: UTF-16 little-endian text after a byte-order mark (FF FE), lines ending in CR LF
// (a lone LF or CR also ends a line; a final line end adds no empty line). Line n > 0 is the
// text of slot n. An override line ("012=text": three decimal digits naming n > 0, then "="
// as the fourth character) also puts the rest of its line into slot n; later overrides win,
// and the line stays the text of its own slot too. An empty slot text means the built-in text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// A complete file has line 0 and the slots 1 ... 104; a file may carry more slots.
inline constexpr std::size_t LanguageFileMinLines = 105;
// Larger files are refused unread.
inline constexpr std::size_t LanguageFileMaxBytes = 1024 * 1024;
// Longer lines (in characters, a surrogate pair counting as one) make a file corrupt.
inline constexpr std::size_t LanguageLineMaxChars = 4096;
// Enough of a file's start to hold any line 0 of at most LanguageLineMaxChars characters and
// its line end, in any encoding the name is read in.
inline constexpr std::size_t LanguageNameReadBytes = 4 * LanguageLineMaxChars + 8;

// One language file as read, texts in UTF-8.
struct Language {
    // Line 0, read by its byte-order mark (UTF-16 little- or big-endian, UTF-8, and UTF-8
    // without a mark); empty when the file offers no name.
    std::string Name;
    // One text per line of the file, overrides applied: Slots[n] is slot n's text. Slots[0]
    // is line 0 read as UTF-16 little-endian like the rest.
    std::vector<std::string> Slots;

    // The text of slot n, empty when the file has no line n.
    std::string_view Slot(std::size_t n) const { return n < Slots.size() ? Slots[n] : std::string_view(); }
};

// Reads a whole language file from its bytes. Empty optional when the file is corrupt: more
// than LanguageFileMaxBytes bytes, a line longer than LanguageLineMaxChars, fewer than
// LanguageFileMinLines lines, or an override naming a slot beyond the last line. Unpaired
// surrogates and a stray last byte read as U+FFFD.
std::optional<Language> ParseLanguageFile(std::string_view bytes);

// Line 0 of a language file from its bytes (Language::Name); empty for no bytes and for a line
// longer than LanguageLineMaxChars. The first LanguageNameReadBytes bytes of a file are enough.
std::string ParseLanguageName(std::string_view bytes);

// The language name of the file at `path` (UTF-8); empty when no regular file is there.
std::string ReadLanguageName(const std::string& path);

}  // namespace shell
