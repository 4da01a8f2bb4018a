// The help file and the other documents of the program folder that the desktop opens.
#pragma once

#include <string>
#include <string_view>

namespace dialogs {

// The layout and settings file of the program folder, which names the help file, the About
// box's links and the version file.
inline constexpr const char* LayoutFileName = "Sudoku.ini";
// Its full path.
std::string LayoutFile();

// The full path of a document named relative to the program folder ('\' read as '/'); empty
// for an empty name and for a name with a ".." part, which could lead outside the folder.
std::string ProgramFolderDocument(std::string_view name);

// The Help command: opens the help file named by the layout file ("Sudoku.ini", [Help]
// HelpFile) with the desktop's default program. Does nothing for an empty name. True when the
// file was handed to the desktop; a missing file is the desktop's to report.
bool OpenHelpFile(std::string_view helpFileName);

}  // namespace dialogs
