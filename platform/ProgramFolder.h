// The folder of the program's own data files ("Sudoku.ini", Themes/, Languages/, ...).
#pragma once

#include <string>
#include <string_view>

namespace platform {

// By default the folder of the executable; tests point it at a folder of their own.
class ProgramFolder {
public:
    // The program folder without a trailing '/' (UTF-8).
    static std::string Path();
    // Uses `path` as the program folder from now on; an empty path restores the default.
    static void SetProgramFolder(std::string path);
    // Path() + "/" + value, with every '\' in value turned into '/'; empty for an empty value.
    static std::string FullPath(std::string_view value);
};

}  // namespace platform
