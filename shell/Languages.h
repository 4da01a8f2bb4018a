// The rules of the language menu: which files it offers, which language is active at start,
// and what a file gives when it is applied. The window only shows what they decide.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/Texts.h"

namespace shell {

// A language file the menu offers.
struct LanguageOffer {
    std::string Path;  // full path
    std::string Name;  // line 0 of the file: the menu item's caption
};

// The files at any depth below `languagesFolder` whose names end in exactly ".txt" and whose
// line 0 is not empty, by full path sorted without regard to case.
std::vector<LanguageOffer> FindLanguageFiles(const std::string& languagesFolder);

// The language to apply at start: the stored choice when a file is there, else the layout
// file's language (a full path, empty when the layout file names none).
std::string ActiveLanguagePath(const std::string& stored, const std::string& configured);

// The offer whose path is exactly `path` (case counts), if any: the one menu item checked.
std::optional<std::size_t> OfferedIndex(const std::vector<LanguageOffer>& offers, const std::string& path);

// What reading a language file to apply it gave.
enum class LanguageLoadStatus {
    Missing,  // no readable file there: nothing changes
    Corrupt,  // too large, a line too long, too few lines or a bad override: nothing changes
    Loaded,   // the file's texts are ready to apply
};

struct LanguageLoad {
    LanguageLoadStatus Status = LanguageLoadStatus::Missing;
    game::SlotTexts Texts;  // the texts to show when Loaded
};

// Reads and checks the whole language file at `path` (at most LanguageFileMaxBytes of it).
LanguageLoad LoadLanguageFile(const std::string& path);

}  // namespace shell
