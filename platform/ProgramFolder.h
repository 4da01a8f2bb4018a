// The folder of the program's own data files ("Sudoku.ini", Themes/, Languages/, ...).
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Where the program reads its own files. The rule, first match wins:
//   1. the folder a test or the window was given by SetProgramFolder;
//   2. "../share/kestrova" relative to the executable's folder when it holds "Sudoku.ini"
//      (an installed program: PREFIX/bin/kestrova reads PREFIX/share/kestrova, any PREFIX);
//   3. the executable's own folder (the build tree, where data/ is copied beside it).
// The program only reads this folder, never writes into it.
class ProgramFolder {
public:
    // The program folder without a trailing '/' (UTF-8); empty before the application exists
    // when no folder was set.
    static std::string Path();
    // Uses `path` as the program folder from now on; an empty path restores the default.
    static void SetProgramFolder(std::string path);
    // Path() + "/" + value, with every '\' in value turned into '/'; empty for an empty value.
    static std::string FullPath(std::string_view value);
    // The default for an executable in `executableFolder`, by rules 2 and 3 above.
    static std::string ForExecutableFolder(const std::string& executableFolder);
};

}  // namespace platform
