// Reads and updates INI files: "[Section]" headers and "key=value" lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// One INI file, read once when constructed and rewritten whole by every write (or changed in
// memory key by key and then written whole at once, by the caller, from Text()).
// Section and key names match without regard to ASCII case; a missing file, section or key
// gives the caller's default. Values are the text after the first '=' with surrounding blanks
// (spaces and tabs) removed; nothing else is interpreted (no quotes, no escapes, '\' kept).
// Lines whose first non-blank character is ';' or '#' are comments. LF and CR LF line ends
// are both read and a leading UTF-8 byte-order mark is skipped. When a section or key occurs
// twice, the first occurrence is the one read and updated. The file is parsed once into an
// index (names folded to lower case, hashed), so every read costs the same whatever the
// file's size; a file larger than MaxFileSize reads as missing.
class IniFile {
public:
    // The largest file read, in bytes.
    static constexpr std::size_t MaxFileSize = 16u << 20;

    // Reads `path` (UTF-8 file name). A file that is missing or unreadable reads as empty.
    explicit IniFile(std::string path);
    // The file whose content is `text`, as the constructor would read it from a file; it has no
    // path, so only the setters below change it.
    static IniFile FromText(std::string_view text);

    const std::string& Path() const { return path_; }
    // True when the file existed and was read at construction or has since been written.
    bool FileExists() const { return exists_; }

    // The value of the key, or `def` when the section or key is missing. A key present with
    // an empty value gives the empty text.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    // The value read as a decimal integer (optional sign, surrounding blanks allowed); `def`
    // when missing, empty, not a number or outside the 32-bit signed range.
    int ReadInteger(std::string_view section, std::string_view key, int def) const;
    // ReadInteger(section, key, def ? 1 : 0) != 0: any non-zero integer is true.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;

    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    // The key names of the section in file order, as spelled in the file, each once.
    std::vector<std::string> ReadSection(std::string_view section) const;
    // The section names in file order, as spelled in the file, each once.
    std::vector<std::string> ReadSections() const;

    // Sets one key and writes the file at once (through a temporary file that replaces it),
    // keeping every other line as it was. A missing key is added at the end of its section, a
    // missing section at the end of the file. Returns false and changes nothing when the file
    // cannot be written, or when the entry could not be read back as written: a line break in
    // the section, key or value, a ']' in the section, a key that is empty, holds '=' or ']'
    // or starts with ';', '#' or '['.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    // WriteString with the decimal text of `value`.
    bool WriteInteger(std::string_view section, std::string_view key, int value);
    // WriteInteger with 1 or 0.
    bool WriteBool(std::string_view section, std::string_view key, bool value);

    // The three writes above in memory only: the file is not touched until the caller writes
    // Text() to it. The same rules and the same refusals.
    bool SetString(std::string_view section, std::string_view key, std::string_view value);
    bool SetInteger(std::string_view section, std::string_view key, int value);
    bool SetBool(std::string_view section, std::string_view key, bool value);

    // The whole file as it stands in memory: the byte-order mark when the file had one, then
    // every line with its own line end.
    std::string Text() const;

private:
    struct Line {
        std::string text;    // the line without its ending
        std::string ending;  // "\r\n", "\n" or "" (last line without an ending)
    };

    // Where the sections and keys of one section name are: every "[name]" block of the file
    // counts, and the first occurrence of a key in file order is the one that holds.
    struct SectionIndex {
        std::size_t Header = 0;                             // line of the first "[name]"
        std::unordered_map<std::string, std::size_t> Keys;  // folded key -> its line
        std::vector<std::string> Order;                     // key spellings, file order, each once
    };

    // Splits `content` into lines_ (after a byte-order mark) and indexes them.
    void Parse(std::string_view content);
    // Rebuilds the index from lines_.
    void Index();
    const SectionIndex* FindSection(std::string_view section) const;
    // The line of the key, or -1.
    std::ptrdiff_t FindValueLine(std::string_view section, std::string_view key) const;
    // lines_ with one key set, or false when the entry could not be read back as written.
    bool Updated(std::string_view section, std::string_view key, std::string_view value,
                 std::vector<Line>& lines) const;
    static std::string TextOf(const std::vector<Line>& lines, bool bom);

    std::string path_;
    std::vector<Line> lines_;
    std::unordered_map<std::string, SectionIndex> sections_;  // by folded section name
    std::vector<std::string> sectionOrder_;                   // section spellings, file order, each once
    bool bom_ = false;
    bool exists_ = false;
};

}  // namespace platform
