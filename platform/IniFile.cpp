#include "platform/IniFile.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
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

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool IsComment(std::string_view trimmed) {
    return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

// The name of a "[name]" line, or false when the line is no section header.
bool SectionName(std::string_view line, std::string_view& name) {
    const std::string_view t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    const std::size_t close = t.find(']');
    if (close == std::string_view::npos) return false;
    name = Trim(t.substr(1, close - 1));
    return true;
}

// Splits a "key=value" line; false for blank, comment and section lines and lines without '='.
bool KeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
    const std::string_view t = Trim(line);
    if (t.empty() || IsComment(t) || t.front() == '[') return false;
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return false;
    key = Trim(t.substr(0, eq));
    value = Trim(t.substr(eq + 1));
    return !key.empty();
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    // Only a regular file (or a link to one) is read: a pipe or a device under an .ini name
    // would block the reader or never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path_, error)) return;
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return;
    exists_ = true;
    std::string_view rest(content);
    if (rest.substr(0, Bom.size()) == Bom) {
        bom_ = true;
        rest.remove_prefix(Bom.size());
    }
    while (!rest.empty()) {
        const std::size_t nl = rest.find('\n');
        std::string_view text = rest.substr(0, nl);
        std::string_view ending;
        if (nl == std::string_view::npos) {
            rest = {};
        } else {
            ending = "\n";
            if (!text.empty() && text.back() == '\r') {
                text.remove_suffix(1);
                ending = "\r\n";
            }
            rest.remove_prefix(nl + 1);
        }
        lines_.push_back(Line{std::string(text), std::string(ending)});
    }
}

int IniFile::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        std::string_view name;
        if (SectionName(lines_[i].text, name) && SameName(name, section)) return static_cast<int>(i);
    }
    return -1;
}

int IniFile::FindKey(int sectionLine, std::string_view key) const {
    for (std::size_t i = static_cast<std::size_t>(sectionLine) + 1; i < lines_.size(); ++i) {
        std::string_view name;
        if (SectionName(lines_[i].text, name)) break;
        std::string_view k, v;
        if (KeyValue(lines_[i].text, k, v) && SameName(k, key)) return static_cast<int>(i);
    }
    return -1;
}

int IniFile::FindValueLine(std::string_view section, std::string_view key) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        std::string_view name;
        if (!SectionName(lines_[i].text, name) || !SameName(name, section)) continue;
        const int found = FindKey(static_cast<int>(i), key);
        if (found >= 0) return found;
    }
    return -1;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    const int line = FindValueLine(section, key);
    if (line < 0) return std::string(def);
    std::string_view k, v;
    KeyValue(lines_[static_cast<std::size_t>(line)].text, k, v);
    return std::string(v);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
    const std::string text = ReadString(section, key, {});
    std::string_view digits = Trim(text);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return def;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
    if (error != std::errc() || end != digits.data() + digits.size()) return def;
    return value;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::SectionExists(std::string_view section) const { return FindSection(section) >= 0; }

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
    return FindValueLine(section, key) >= 0;
}

std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
    std::vector<std::string> keys;
    bool inside = false;
    for (const Line& line : lines_) {
        std::string_view name;
        if (SectionName(line.text, name)) {
            inside = SameName(name, section);
            continue;
        }
        std::string_view k, v;
        if (!inside || !KeyValue(line.text, k, v)) continue;
        bool seen = false;
        for (const std::string& known : keys) seen = seen || SameName(known, k);
        if (!seen) keys.emplace_back(k);
    }
    return keys;
}

std::vector<std::string> IniFile::ReadSections() const {
    std::vector<std::string> sections;
    for (const Line& line : lines_) {
        std::string_view name;
        if (!SectionName(line.text, name)) continue;
        bool seen = false;
        for (const std::string& known : sections) seen = seen || SameName(known, name);
        if (!seen) sections.emplace_back(name);
    }
    return sections;
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
    if (section.find(']') != std::string_view::npos) return false;
    const std::string_view trimmedKey = Trim(key);
    if (trimmedKey.empty() || trimmedKey.find('=') != std::string_view::npos) return false;
    const std::string_view trimmedSection = Trim(section);

    // New lines take the ending most of the file uses (LF for a new file).
    std::size_t crlf = 0;
    for (const Line& line : lines_) crlf += line.ending == "\r\n" ? 1 : 0;
    const std::string ending = (crlf * 2 > lines_.size()) ? "\r\n" : "\n";

    std::vector<Line> lines = lines_;
    auto endLastLine = [&] {
        if (!lines.empty() && lines.back().ending.empty()) lines.back().ending = ending;
    };
    const std::string entry = std::string(trimmedKey) + "=" + std::string(Trim(value));

    const int existing = FindValueLine(trimmedSection, trimmedKey);
    if (existing >= 0) {
        // Keep the key's own spelling and the indentation before it.
        std::string& text = lines[static_cast<std::size_t>(existing)].text;
        const std::size_t eq = text.find('=');
        std::string_view before(text);
        before = before.substr(0, eq);
        while (!before.empty() && IsBlank(before.back())) before.remove_suffix(1);
        std::string updated(before);
        updated.push_back('=');
        updated.append(Trim(value));
        text = std::move(updated);
    } else {
        const int header = FindSection(trimmedSection);
        if (header >= 0) {
            // After the section's last key or comment, before the blank lines that end it.
            std::size_t insertAt = static_cast<std::size_t>(header) + 1;
            for (std::size_t i = insertAt; i < lines.size(); ++i) {
                std::string_view name;
                if (SectionName(lines[i].text, name)) break;
                if (!Trim(lines[i].text).empty()) insertAt = i + 1;
            }
            if (insertAt == lines.size()) endLastLine();
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), Line{entry, ending});
        } else {
            endLastLine();
            if (!lines.empty() && !Trim(lines.back().text).empty()) lines.push_back(Line{"", ending});
            std::string headerLine(1, '[');
            headerLine.append(trimmedSection);
            headerLine.push_back(']');
            lines.push_back(Line{std::move(headerLine), ending});
            lines.push_back(Line{entry, ending});
        }
    }
    if (!Save(lines)) return false;
    lines_ = std::move(lines);
    exists_ = true;
    return true;
}

bool IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    return WriteString(section, key, std::to_string(value));
}

bool IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    return WriteInteger(section, key, value ? 1 : 0);
}

bool IniFile::Save(const std::vector<Line>& lines) {
    namespace fs = std::filesystem;
    const fs::path target(path_);
    fs::path temp = target;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        if (bom_) out << Bom;
        for (const Line& line : lines) out << line.text << line.ending;
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(temp, ignored);
            return false;
        }
    }
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (!error && fs::exists(status)) fs::permissions(temp, status.permissions(), error);
    fs::rename(temp, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

}  // namespace platform
