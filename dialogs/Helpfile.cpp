/*
 * Maps document names from the layout file to full paths inside the program folder and hands the
 * help file to the desktop, refusing any name that is empty or steps upward.
 */
#include "Helpfile.h"

#include <algorithm>

#include "platform/Desktop.h"
#include "platform/ProgramFolder.h"

namespace dialogs {

std::string LayoutFile() { return platform::ProgramFolder::FullPath(LayoutFileName); }

std::string ProgramFolderDocument(std::string_view name) {
    std::string relative(name);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    if (relative.empty()) return {};
    // Checks every '/'-separated part, the last one included: "a/../b" returns empty, while
    // "a/..b" passes.
    for (std::size_t start = 0; start <= relative.size();) {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        if (relative.compare(start, end - start, "..") == 0) return {};
        start = end + 1;
    }
    return platform::ProgramFolder::FullPath(relative);
}

bool OpenHelpFile(std::string_view helpFileName) {
    const std::string path = ProgramFolderDocument(helpFileName);
    return !path.empty() && platform::Desktop::OpenFile(path);
}

}  // namespace dialogs
