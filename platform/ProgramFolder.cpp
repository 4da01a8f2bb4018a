#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace platform {

namespace {

std::string& Override() {
    static std::string folder;
    return folder;
}

// Where an installed program's data lies, relative to the folder of its executable.
constexpr char InstalledDataFolder[] = "../share/kestrova";
// The file whose presence marks a program folder.
constexpr char MarkerFile[] = "Sudoku.ini";

}  // namespace

std::string ProgramFolder::ForExecutableFolder(const std::string& executableFolder) {
    const QDir executable(QString::fromStdString(executableFolder));
    const QString installed = QDir::cleanPath(executable.filePath(QString::fromLatin1(InstalledDataFolder)));
    if (QFileInfo(installed + QLatin1Char('/') + QLatin1String(MarkerFile)).isFile()) return installed.toStdString();
    return executableFolder;
}

std::string ProgramFolder::Path() {
    if (!Override().empty()) return Override();
    if (QCoreApplication::instance() == nullptr) return {};
    // The executable does not move while it runs: look the folder up once.
    static const std::string folder = ForExecutableFolder(QCoreApplication::applicationDirPath().toStdString());
    return folder;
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
