// The colour text of the layout and theme files: any text gives a colour, and only an
// 8-character text gives anything but the default.
#include <cstdint>

#include "FuzzSupport.h"
#include "shell/Layoutfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Bytes(data, size);
    const shell::ArgbColor color = shell::ParseColorText(text, shell::DefaultShadowColor);
    if (text.size() != 8) FUZZ_CHECK(color == shell::DefaultShadowColor);
    FUZZ_CHECK(color.Alpha >= 0 && color.Alpha <= 255);
    if (text.size() == 8) FUZZ_CHECK(shell::ParseColorText(text, shell::DefaultTextColor) == color);
    return 0;
}
