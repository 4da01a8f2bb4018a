// The language-file reader with its override lines, the reader of a file's menu name, and the
// texts the program builds from a file.
#include <cstdint>
#include <optional>

#include "FuzzSupport.h"
#include "game/Texts.h"
#include "shell/Languagefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    const std::string name = shell::ParseLanguageName(bytes);
    FUZZ_CHECK(name == shell::ParseLanguageName(bytes.substr(0, shell::LanguageNameReadBytes)));
    const std::optional<shell::Language> language = shell::ParseLanguageFile(bytes);
    if (!language) return 0;
    FUZZ_CHECK(language->Slots.size() >= shell::LanguageFileMinLines);
    FUZZ_CHECK(language->Name == name);
    // Every text the program would show from the file: never empty, since an empty or missing
    // line keeps the built-in text.
    const game::SlotTexts texts(language->Slots);
    for (std::size_t slot = 0; slot < game::TextSlotCount; ++slot)
        FUZZ_CHECK(!texts[static_cast<game::TextSlot>(slot)].empty() ||
                   game::BuiltInText(static_cast<game::TextSlot>(slot)).empty());
    return 0;
}
