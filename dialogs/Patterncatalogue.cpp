/*
 * Reads the pattern catalogue for one board size. The section named after the size lists
 * PatternCount slots, each with a name key and a text key. A slot is kept only when its name is
 * set and its text is exactly size x size characters of '0' and '1', and the kept slots stay in
 * slot order.
 */
#include "Patterncatalogue.h"

#include "platform/IniFile.h"
#include "platform/IniSlots.h"
#include "platform/ProgramFolder.h"

namespace dialogs {

std::string PatternSectionName(std::int32_t size) {
    const std::string n = std::to_string(size);
    return n + "x" + n;
}

bool IsPatternOfSize(std::string_view text, std::int32_t size) {
    // Both factors are widened to size_t before multiplying, so a large size cannot overflow int;
    // for size 9 the text must be 81 characters.
    if (size < 1 || text.size() != static_cast<std::size_t>(size) * static_cast<std::size_t>(size)) return false;
    return text.find_first_not_of("01") == std::string_view::npos;
}

std::vector<PatternEntry> ReadPatterns(const std::string& catalogueFile, std::int32_t size) {
    std::vector<PatternEntry> patterns;
    const platform::IniFile ini(catalogueFile);
    if (!ini.FileExists()) return patterns;

    const std::string section = PatternSectionName(size);
    const std::int32_t count = ini.ReadInteger(section, "PatternCount", 0);
    for (const std::int32_t j : platform::PresentSlots(ini, section, "Pattern", "Name", count)) {
        const std::string key = "Pattern" + std::to_string(j);
        PatternEntry entry{ini.ReadString(section, key + "Name", ""), ini.ReadString(section, key, "")};
        if (!entry.Name.empty() && IsPatternOfSize(entry.Text, size)) patterns.push_back(std::move(entry));
    }
    return patterns;
}

std::vector<PatternEntry> ReadProgramPatterns(std::int32_t size) {
    return ReadPatterns(platform::ProgramFolder::FullPath(PatternCatalogueFile), size);
}

}  // namespace dialogs
