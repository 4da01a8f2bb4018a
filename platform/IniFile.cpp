/*
 * Keeps an INI file as a vector of lines, each with its own ending, plus an index built from them:
 * Parse splits the text into lines_, and Index maps each folded section name to its header line
 * and a folded-key-to-line map. Reads find a key's line through FindSection and FindValueLine and
 * split it again with KeyValue. Every change goes through Updated, which builds a changed copy of
 * lines_ and leaves the object alone; WriteString writes that copy to the file and adopts it only
 * on success, SetString adopts it at once, and both then rebuild the index. Text joins the lines
 * back, byte-order mark first.
 */
#include "platform/IniFile.h"

#include "platform/AtomicFile.h"
#include "platform/FileBytes.h"
#include "platform/Text.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>

namespace platform {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsComment(std::string_view trimmed) {
    return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

// The name of a "[name]" line, or false when the line is no section header.
bool SectionName(std::string_view line, std::string_view& name) {
    const std::string_view t = Trim(line);
    // "[]" passes and names a section with an empty name; "[abc" without ']' is no header.
    if (t.size() < 2 || t.front() != '[') return false;
    const std::size_t close = t.find(']');
    if (close == std::string_view::npos) return false;
    // Text after the first ']' is ignored: "[ Main ] ; x" names "Main".
    name = Trim(t.substr(1, close - 1));
    return true;
}

// Splits a "key=value" line; false for blank, comment and section lines and lines without '='.
bool KeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
    const std::string_view t = Trim(line);
    if (t.empty() || IsComment(t) || t.front() == '[') return false;
    // The first '=' splits, so "a=b=c" gives key "a" and value "b=c".
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return false;
    key = Trim(t.substr(0, eq));
    value = Trim(t.substr(eq + 1));
    return !key.empty();
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// A key that reads back as itself: not empty, not taken for a comment or a section header,
// and without the characters that end a key or a header.
bool IsWritableKey(std::string_view key) {
    if (key.empty() || key.front() == ';' || key.front() == '#' || key.front() == '[') return false;
    return key.find_first_of("=]") == std::string_view::npos;
}

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    // Only a regular file (or a link to one) is read: a pipe or a device under an .ini name
    // would block the reader or never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path_, error)) return;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    if (error || size > MaxFileSize) return;
    // Read at most one byte more than allowed: a file that grew since its size was taken
    // is refused as well.
    const std::optional<std::string> read = ReadFileBytes(path_, MaxFileSize + 1);
    if (!read || read->size() > MaxFileSize) return;
    const std::string& content = *read;
    // Set only after the whole read succeeded; every refusal above leaves no lines, so each read
    // gives its default.
    exists_ = true;
    Parse(content);
}

IniFile IniFile::FromText(std::string_view text) {
    // Without a path, WriteString refuses this object.
    IniFile ini{std::string()};
    ini.Parse(text);
    return ini;
}

void IniFile::Parse(std::string_view rest) {
    if (rest.substr(0, Bom.size()) == Bom) {
        // Recorded so that Text puts the mark back.
        bom_ = true;
        rest.remove_prefix(Bom.size());
    }
    // "a\r\nb" gives "a" with "\r\n" and "b" with no ending; a text ending in "\n" yields no empty
    // last line, so joining the lines gives the same bytes back.
    while (!rest.empty()) {
        const std::size_t nl = rest.find('\n');
        std::string_view text = rest.substr(0, nl);
        std::string_view ending;
        if (nl == std::string_view::npos) {
            rest = {};
        } else {
            ending = "\n";
            // Only a CR right before LF goes into the ending; one elsewhere stays in the text.
            if (!text.empty() && text.back() == '\r') {
                text.remove_suffix(1);
                ending = "\r\n";
            }
            rest.remove_prefix(nl + 1);
        }
        lines_.push_back(Line{std::string(text), std::string(ending)});
    }
    Index();
}

void IniFile::Index() {
    sections_.clear();
    sectionOrder_.clear();
    SectionIndex* current = nullptr;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        std::string_view name;
        if (SectionName(lines_[i].text, name)) {
            // A section repeated later reuses its entry: Header stays at the first block, and the
            // later block's keys join it.
            const auto [found, added] = sections_.try_emplace(FoldCase(name));
            if (added) {
                found->second.Header = i;
                sectionOrder_.emplace_back(name);
            }
            current = &found->second;
            continue;
        }
        std::string_view key, value;
        // Keys before the first header belong to no section and are not indexed, so they cannot be
        // read.
        if (current == nullptr || !KeyValue(lines_[i].text, key, value)) continue;
        // try_emplace keeps the first line of a repeated key.
        if (current->Keys.try_emplace(FoldCase(key), i).second) current->Order.emplace_back(key);
    }
}

const IniFile::SectionIndex* IniFile::FindSection(std::string_view section) const {
    const auto found = sections_.find(FoldCase(section));
    return found == sections_.end() ? nullptr : &found->second;
}

std::ptrdiff_t IniFile::FindValueLine(std::string_view section, std::string_view key) const {
    const SectionIndex* index = FindSection(section);
    if (index == nullptr) return -1;
    const auto found = index->Keys.find(FoldCase(key));
    return found == index->Keys.end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    const std::ptrdiff_t line = FindValueLine(section, key);
    if (line < 0) return std::string(def);
    std::string_view k, v;
    // The indexed line is known to split, so the result is not checked.
    KeyValue(lines_[static_cast<std::size_t>(line)].text, k, v);
    return std::string(v);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
    const std::string text = ReadString(section, key, {});
    std::string_view digits = Trim(text);
    // from_chars accepts a '-' but not a '+', so a leading '+' is dropped here.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    // The empty default makes a missing key and an empty value alike give def.
    if (digits.empty()) return def;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
    // Out of range ("99999999999") or trailing text ("12abc") gives def.
    if (error != std::errc() || end != digits.data() + digits.size()) return def;
    return value;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    // "yes" is not a number and gives def; "2" is true.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
    return FindValueLine(section, key) >= 0;
}

std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
    const SectionIndex* index = FindSection(section);
    return index == nullptr ? std::vector<std::string>() : index->Order;
}

std::vector<std::string> IniFile::ReadSections() const { return sectionOrder_; }

bool IniFile::Updated(std::string_view section, std::string_view key, std::string_view value,
                      std::vector<Line>& lines) const {
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
    if (section.find(']') != std::string_view::npos) return false;
    const std::string_view trimmedKey = Trim(key);
    if (!IsWritableKey(trimmedKey)) return false;
    const std::string_view trimmedSection = Trim(section);

    // New lines take the ending most of the file uses (LF for a new file).
    std::size_t crlf = 0;
    for (const Line& line : lines_) crlf += line.ending == "\r\n" ? 1u : 0u;
    // 2 of 3 lines in CR LF gives 4 > 3, so CR LF; 1 of 2 is a tie and gives LF, as does an empty
    // file.
    const std::string ending = (crlf * 2 > lines_.size()) ? "\r\n" : "\n";

    // A copy, so the object stays as it was until the caller adopts the result.
    lines = lines_;
    // A last line that ends in a lone CR (a file cut before its final LF) keeps that CR in its
    // value: only CR LF after it leaves the value as it reads now.
    auto endLastLine = [&] {
        // Without an ending, a line appended after the last one would join its text.
        if (lines.empty() || !lines.back().ending.empty()) return;
        lines.back().ending = lines.back().text.ends_with('\r') ? "\r\n" : ending;
    };
    const std::string entry = std::string(trimmedKey) + "=" + std::string(Trim(value));

    // The index of lines_ matches the copy's numbering because nothing has been inserted yet.
    const std::ptrdiff_t existing = FindValueLine(trimmedSection, trimmedKey);
    if (existing >= 0) {
        // Keep the key's own spelling and the indentation before it.
        std::string& text = lines[static_cast<std::size_t>(existing)].text;
        // "  Name = old" becomes "  Name=new": everything after '=' is replaced and blanks before
        // it dropped.
        const std::size_t eq = text.find('=');
        std::string_view before(text);
        before = before.substr(0, eq);
        while (!before.empty() && IsBlank(before.back())) before.remove_suffix(1);
        std::string updated(before);
        updated.push_back('=');
        updated.append(Trim(value));
        text = std::move(updated);
    } else {
        if (const SectionIndex* index = FindSection(trimmedSection)) {
            // After the section's last key or comment, before the blank lines that end it.
            std::size_t insertAt = index->Header + 1;
            for (std::size_t i = insertAt; i < lines.size(); ++i) {
                std::string_view name;
                if (SectionName(lines[i].text, name)) break;
                if (!Trim(lines[i].text).empty()) insertAt = i + 1;
            }
            if (insertAt == lines.size()) endLastLine();
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), Line{entry, ending});
        } else {
            endLastLine();
            // A blank line separates the new section unless the file is empty or already ends in a
            // blank line.
            if (!lines.empty() && !Trim(lines.back().text).empty()) lines.push_back(Line{"", ending});
            std::string headerLine(1, '[');
            headerLine.append(trimmedSection);
            headerLine.push_back(']');
            lines.push_back(Line{std::move(headerLine), ending});
            lines.push_back(Line{entry, ending});
        }
    }
    return true;
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    std::vector<Line> lines;
    if (path_.empty() || !Updated(section, key, value, lines)) return false;
    // The file is written first and the lines are adopted only on success, so a failed write
    // changes nothing.
    if (!WriteFileAtomically(path_, TextOf(lines, bom_))) return false;
    lines_ = std::move(lines);
    exists_ = true;
    // Inserted lines shift the line numbers the index holds, so it is rebuilt.
    Index();
    return true;
}

bool IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    return WriteString(section, key, std::to_string(value));
}

bool IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    return WriteInteger(section, key, value ? 1 : 0);
}

bool IniFile::SetString(std::string_view section, std::string_view key, std::string_view value) {
    std::vector<Line> lines;
    if (!Updated(section, key, value, lines)) return false;
    lines_ = std::move(lines);
    Index();
    return true;
}

bool IniFile::SetInteger(std::string_view section, std::string_view key, int value) {
    return SetString(section, key, std::to_string(value));
}

bool IniFile::SetBool(std::string_view section, std::string_view key, bool value) {
    return SetInteger(section, key, value ? 1 : 0);
}

std::string IniFile::Text() const { return TextOf(lines_, bom_); }

std::string IniFile::TextOf(const std::vector<Line>& lines, bool bom) {
    // The mark is written only when the text read had one.
    std::string text(bom ? Bom : std::string_view());
    for (const Line& line : lines) text.append(line.text).append(line.ending);
    return text;
}

}  // namespace platform
