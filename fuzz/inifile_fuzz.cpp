// The INI reader and its numbered-slot readers on any bytes, and the writer's promise that what
// it accepts reads back as written.
//
// Input: the file's bytes; its last byte picks the board size whose patterns are read. The first
// line of the file also names a section, a key and a value (split at its first two '\x01' bytes)
// that are written into it; the file is read again: the key holds the value and no other key
// changed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "dialogs/Patterncatalogue.h"
#include "platform/IniFile.h"
#include "platform/IniSlots.h"
#include "platform/Text.h"

namespace {

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

struct Entry {
    std::string Section, Key, Value;
};

// Every key of the file with its value, as the reader gives them.
std::vector<Entry> Entries(const platform::IniFile& ini) {
    std::vector<Entry> entries;
    for (const std::string& section : ini.ReadSections())
        for (const std::string& key : ini.ReadSection(section))
            entries.push_back({section, key, ini.ReadString(section, key, "")});
    return entries;
}

void ReadEverything(const platform::IniFile& ini) {
    for (const std::string& section : ini.ReadSections()) {
        FUZZ_CHECK(ini.SectionExists(section));
        for (const std::string& key : ini.ReadSection(section)) {
            FUZZ_CHECK(ini.ValueExists(section, key));
            ini.ReadString(section, key, "");
            ini.ReadInteger(section, key, 7);
            ini.ReadBool(section, key, true);
        }
        const int count = ini.ReadInteger(section, "PatternCount", 0);
        std::int32_t last = 0;
        for (const std::int32_t slot : platform::PresentSlots(ini, section, "Pattern", "Name", count)) {
            FUZZ_CHECK(slot > last && slot <= count);
            last = slot;
        }
        platform::PresentSlots(ini, section, "OptionMins", "", ini.ReadInteger(section, "OptionsNumber", 0));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    const std::string path = fuzz::ScratchFolder() + "/fuzz.ini";
    fuzz::WriteFile(path, bytes);

    platform::IniFile ini(path);
    FUZZ_CHECK(ini.FileExists());
    ReadEverything(ini);
    const std::int32_t n = size == 0 ? 4 : 4 + data[size - 1] % 6;
    for (const dialogs::PatternEntry& entry : dialogs::ReadPatterns(path, n))
        FUZZ_CHECK(!entry.Name.empty() && dialogs::IsPatternOfSize(entry.Text, n));

    // Write one entry named by the first line, then read the file again from disk.
    const std::string_view line = bytes.substr(0, bytes.find('\n'));
    const std::size_t first = line.find('\x01');
    const std::size_t second = first == std::string_view::npos ? first : line.find('\x01', first + 1);
    if (second == std::string_view::npos) return 0;
    const std::string_view section = line.substr(0, first);
    const std::string_view key = line.substr(first + 1, second - first - 1);
    const std::string_view value = line.substr(second + 1);
    const std::vector<Entry> before = Entries(ini);
    if (!ini.WriteString(section, key, value)) return 0;
    FUZZ_CHECK(ini.ReadString(TrimBlanks(section), TrimBlanks(key), "\x02missing") == TrimBlanks(value));
    const platform::IniFile again(path);
    FUZZ_CHECK(again.ReadString(TrimBlanks(section), TrimBlanks(key), "\x02missing") == TrimBlanks(value));
    ReadEverything(again);
    // No other key changed.
    for (const Entry& entry : before) {
        if (platform::EqualNoCase(entry.Section, TrimBlanks(section)) &&
            platform::EqualNoCase(entry.Key, TrimBlanks(key)))
            continue;
        FUZZ_CHECK(again.ReadString(entry.Section, entry.Key, "\x02missing") == entry.Value);
    }
    return 0;
}
