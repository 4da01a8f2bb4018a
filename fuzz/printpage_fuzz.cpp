// The print page builder: any templates, any numbers file and any page description give a
// page whose every line ends in CR LF, or no page when it would pass the size limit.
//
// Input: five parts separated by the byte 0x1E: the page frame, the middle template, the table
// template, the numbers file and the page description. The description's bytes are the board
// size, the puzzles-per-page choice, then the levels, puzzle numbers and answers of the puzzles.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "dialogs/Printpages.h"

namespace {

std::vector<std::string_view> Parts(std::string_view bytes, std::size_t count) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        const std::size_t at = bytes.find('\x1e');
        if (at == std::string_view::npos) break;
        parts.push_back(bytes.substr(0, at));
        bytes.remove_prefix(at + 1);
    }
    parts.push_back(bytes);
    parts.resize(count);
    return parts;
}

// Takes `count` bytes from the front of `bytes` (fewer when it holds fewer).
std::string_view Take(std::string_view& bytes, std::size_t count) {
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(taken.size());
    return taken;
}

std::uint8_t Byte(std::string_view& bytes) {
    const std::string_view taken = Take(bytes, 1);
    return taken.empty() ? 0 : static_cast<std::uint8_t>(taken[0]);
}

void CheckCrLf(const std::string& page) {
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (page[i] == '\n') FUZZ_CHECK(i > 0 && page[i - 1] == '\r');
        if (page[i] == '\r') FUZZ_CHECK(i + 1 < page.size() && page[i + 1] == '\n');
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> parts = Parts(fuzz::Bytes(data, size), 5);
    dialogs::ThemeTemplates templates;
    templates.Html = parts[0];
    templates.Middle = parts[1];
    templates.Table = parts[2];
    templates.Numbers = dialogs::NumbersLines(parts[3]);
    FUZZ_CHECK(templates.Numbers.size() <= dialogs::MaxNumberLines);

    std::string_view description = parts[4];
    dialogs::PageDescription page;
    page.ThemeName = "Fuzz & <Theme>";
    page.PrintSize = 4 + Byte(description) % 13;
    static const std::array<const char*, 8> perPage{"1", "2", "4", "6", "", "x", "99", "-3"};
    page.PuzzlesPerPage = perPage[Byte(description) % perPage.size()];
    page.LevelNames = {"Easy", "Medium", "Hard", "Very <Hard>", "Diabolic"};
    const auto cells = static_cast<std::size_t>(page.PrintSize * page.PrintSize);
    for (std::size_t i = 0; i < dialogs::MaxPagePuzzles; ++i) {
        page.PageLevels[i] = static_cast<std::int8_t>(Byte(description));
        page.PagePuzzleNumbers[i] = static_cast<std::int32_t>(Byte(description) * 16777259u);
        page.PagePatternNames[i] = Take(description, Byte(description) % 8);
        page.PagePuzzles[i] = Take(description, 2 * cells);
    }
    for (const bool solution : {false, true}) {
        const std::optional<std::string> text = dialogs::BuildPageText(page, templates, solution);
        if (!text) continue;
        FUZZ_CHECK(text->size() <= dialogs::MaxPageBytes);
        CheckCrLf(*text);
    }
    return 0;
}
