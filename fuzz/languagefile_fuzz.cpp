// The language-file reader with its override lines, and the reader of a file's menu name.
#include <cstdint>
#include <optional>

#include "FuzzSupport.h"
#include "shell/Languagefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    const std::string name = shell::ParseLanguageName(bytes);
    FUZZ_CHECK(name == shell::ParseLanguageName(bytes.substr(0, shell::LanguageNameReadBytes)));
    const std::optional<shell::Language> language = shell::ParseLanguageFile(bytes);
    if (!language) return 0;
    FUZZ_CHECK(language->Slots.size() >= shell::LanguageFileMinLines);
    FUZZ_CHECK(language->Name == name);
    for (std::size_t slot = 0; slot < language->Slots.size() + 2; ++slot)
        shell::SlotCaption(slot, language->Slot(slot));
    return 0;
}
