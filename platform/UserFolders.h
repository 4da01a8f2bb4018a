// The per-user data folder and the folders below it.
#pragma once

#include <string>

namespace platform {

// Where the program keeps the player's files: the user's data folder (XDG_DATA_HOME or
// ~/.local/share) followed by "/Kestrova". All paths are UTF-8.
class UserFolders {
public:
    // The per-user folder path without creating anything; empty when the system names no
    // data folder.
    static std::string UserFolder();
    // Creates the per-user folder (with any missing parents) and returns its path; empty when
    // there is no data folder or the folder cannot be created.
    static std::string PrepareUserFolder();
    // The save folder, UserFolder() + "/Save/" with a trailing '/', created when `create` is
    // set and it is missing; empty when there is no per-user folder, so that a file name
    // appended to it is used as it stands.
    static std::string SaveFolder(bool create);
    // The print folder, UserFolder() + "/Print/", with the same rules as SaveFolder.
    static std::string PrintFolder(bool create);
};

}  // namespace platform
