/*
 * Finds the player's folder under the system's generic data location and the Save and Print
 * folders below it, optionally creating them. An empty string means there is no data location, and
 * it is passed through unchanged.
 */
#include "platform/UserFolders.h"

#include <QDir>
#include <QStandardPaths>
#include <QString>

namespace platform {

namespace {

// UserFolder() + "/" + name + "/", made when asked; empty without a per-user folder.
std::string SubFolder(const char* name, bool create) {
    const std::string base = UserFolders::UserFolder();
    if (base.empty()) return {};
    const std::string folder = base + "/" + name;
    if (create) QDir().mkpath(QString::fromStdString(folder));
    // The trailing '/' lets a caller append a bare file name. With no base folder the result is
    // empty, so the file name is used as it stands.
    return folder + "/";
}

}  // namespace

std::string UserFolders::UserFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) return {};
    return (data + QStringLiteral("/Kestrova")).toStdString();
}

std::string UserFolders::PrepareUserFolder() {
    const std::string folder = UserFolder();
    if (folder.empty()) return {};
    // mkpath also creates missing parents. A failure gives an empty path, the same answer as
    // having no data location.
    if (!QDir().mkpath(QString::fromStdString(folder))) return {};
    return folder;
}

std::string UserFolders::SaveFolder(bool create) { return SubFolder("Save", create); }

std::string UserFolders::PrintFolder(bool create) { return SubFolder("Print", create); }

}  // namespace platform
