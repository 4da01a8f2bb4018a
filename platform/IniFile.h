// Reads and updates INI files: "[Section]" headers and "key=value" lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One INI file, read once when constructed and rewritten whole by every write.
// Section and key names match without regard to ASCII case; a missing file, section or key
// gives the caller's default. Values are the text after the first '=' with surrounding blanks
// (spaces and tabs) removed; nothing else is interpreted (no quotes, no escapes, '\' kept).
// Lines whose first non-blank character is ';' or '#' are comments. LF and CR LF line ends
// are both read and a leading UTF-8 byte-order mark is skipped. When a section or key occurs
// twice, the first occurrence is the one read and updated.
class IniFile {
public:
    // Reads `path` (UTF-8 file name). A file that is missing or unreadable reads as empty.
    explicit IniFile(std::string path);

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
    // cannot be written, or when the section, key or value holds a line break (or the section
    // a ']', or the key a '=' or is empty), since such a write would corrupt the file.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    // WriteString with the decimal text of `value`.
    bool WriteInteger(std::string_view section, std::string_view key, int value);
    // WriteInteger with 1 or 0.
    bool WriteBool(std::string_view section, std::string_view key, bool value);

private:
    struct Line {
        std::string text;    // the line without its ending
        std::string ending;  // "\r\n", "\n" or "" (last line without an ending)
    };

    // Index of the first "[section]" line, or -1.
    int FindSection(std::string_view section) const;
    // Index of the first "key=" line of the section starting at `sectionLine`, or -1.
    int FindKey(int sectionLine, std::string_view key) const;
    // The line index of the key in the first section that holds it, or -1.
    int FindValueLine(std::string_view section, std::string_view key) const;
    bool Save(const std::vector<Line>& lines);

    std::string path_;
    std::vector<Line> lines_;
    bool bom_ = false;
    bool exists_ = false;
};

}  // namespace platform
