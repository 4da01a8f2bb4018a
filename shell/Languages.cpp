/*
 * Builds the language menu's data from the Languagefile reader. It scans a folder for offers,
 * picks the language path to apply at start, finds the checked offer, and turns a chosen file into
 * slot texts for the game.
 */
#include "Languages.h"

#include <filesystem>
#include <system_error>

#include "Languagefile.h"
#include "platform/FileBytes.h"
#include "platform/FileTree.h"

namespace shell {

namespace {

bool IsFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

}  // namespace

std::vector<LanguageOffer> FindLanguageFiles(const std::string& languagesFolder) {
    std::vector<LanguageOffer> offers;
    for (std::string& path : platform::ListFolder(languagesFolder, 0, false, true, languagesFolder)) {
        if (!path.ends_with(".txt")) continue;
        std::string name = ReadLanguageName(path);
        if (!name.empty()) offers.push_back({std::move(path), std::move(name)});
    }
    return offers;
}

std::string ActiveLanguagePath(const std::string& stored, const std::string& configured) {
    // An empty stored path, or one with no file behind it, falls back to the configured path,
    // which is returned unchecked.
    return IsFile(stored) ? stored : configured;
}

std::optional<std::size_t> OfferedIndex(const std::vector<LanguageOffer>& offers, const std::string& path) {
    for (std::size_t i = 0; i < offers.size(); ++i)
        if (offers[i].Path == path) return i;
    return std::nullopt;
}

LanguageLoad LoadLanguageFile(const std::string& path) {
    // An empty path or a failed read gives Missing, and only a failed parse gives Corrupt; an
    // empty path never touches the disk.
    if (path.empty()) return {};
    const std::optional<std::string> bytes = platform::ReadFileBytes(path, LanguageFileMaxBytes + 1);
    if (!bytes) return {};
    const std::optional<Language> language = ParseLanguageFile(*bytes);
    if (!language) return {LanguageLoadStatus::Corrupt, {}};
    return {LanguageLoadStatus::Loaded, game::SlotTexts(language->Slots)};
}

}  // namespace shell
