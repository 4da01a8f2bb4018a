#include "platform/ProgramFolder.h"

#include <QCoreApplication>

#include <algorithm>

namespace platform {

namespace {

std::string& Override() {
    static std::string folder;
    return folder;
}

}  // namespace

std::string ProgramFolder::Path() {
    if (!Override().empty()) return Override();
    if (QCoreApplication::instance() == nullptr) return {};
    return QCoreApplication::applicationDirPath().toStdString();
}

void ProgramFolder::SetProgramFolder(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    Override() = std::move(path);
}

std::string ProgramFolder::FullPath(std::string_view value) {
    if (value.empty()) return {};
    std::string relative(value);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return Path() + "/" + relative;
}

}  // namespace platform
