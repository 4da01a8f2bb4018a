// The version file as a web server may send it, and the title line made from its message.
#include <cstdint>

#include "FuzzSupport.h"
#include "dialogs/Versioncheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = fuzz::Bytes(data, size);
    const dialogs::VersionFile file = dialogs::ParseVersionFile(body);
    const std::string announcement = dialogs::NewVersionAnnouncement(body);
    if (!announcement.empty()) FUZZ_CHECK(file.Version && dialogs::IsNewerThanProgram(*file.Version));
    const std::vector<std::string> lines = dialogs::AnnouncementLines(announcement);
    FUZZ_CHECK(lines.size() <= dialogs::TitleLineCount);
    for (const std::string& line : lines)
        for (const char c : line) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    dialogs::ReadVersionText(body);
    dialogs::VersionFileUrl(body);
    return 0;
}
