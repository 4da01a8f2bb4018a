// The layout file "Sudoku.ini": every setting and the Title label from any bytes.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/ProgramFolder.h"
#include "shell/Layoutfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static initializer runs once per process and points the program folder at the scratch
    // folder before the first input is read.
    static const bool folderSet = [] {
        platform::ProgramFolder::SetProgramFolder(fuzz::ScratchFolder());
        return true;
    }();
    (void)folderSet;
    const std::string path = fuzz::ScratchFolder() + "/" + shell::LayoutFileName;
    // Every input overwrites the same file, so each read sees only this input's bytes.
    fuzz::WriteFile(path, fuzz::Bytes(data, size));

    const shell::LayoutSettings settings = shell::ReadLayoutSettings(path);
    // The settings must report the file as existing, with a font face and a print theme that are
    // never empty, whatever the bytes hold.
    FUZZ_CHECK(settings.Exists && !settings.FontFace.empty() && !settings.PrintDefaultTheme.empty());
    FUZZ_CHECK(settings.FontHeight >= -shell::PixelLimit && settings.FontHeight <= shell::PixelLimit);
    for (const std::int32_t minutes : settings.CountdownMinutes) FUZZ_CHECK(minutes > 0);

    shell::LabelStyle label;
    // The label starts default-constructed and is filled from the same file. Its alignment must
    // stay within 0..2, its alphas within a byte, and its position and size within the pixel
    // limit.
    shell::ReadTitleLabel(path, label);
    FUZZ_CHECK(label.Align >= 0 && label.Align <= 2);
    FUZZ_CHECK(label.TextAlpha >= 0 && label.TextAlpha <= 255 && label.ShadowAlpha >= 0 && label.ShadowAlpha <= 255);
    for (const std::int32_t pixels : {label.X, label.Y, label.H, label.W})
        FUZZ_CHECK(pixels >= -shell::PixelLimit && pixels <= shell::PixelLimit);
    return 0;
}
