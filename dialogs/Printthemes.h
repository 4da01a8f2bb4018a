// The print themes of the program folder and the pages built from them in the per-user
// print folder.
//
// A print theme is a folder "PrintThemes/<name>" of the program folder. Its templates lie
// directly in it ("html.htm", "middle1.htm" ... "middle6.htm", "table4.htm" ... and
// "numbers.htm") and are read, never copied; its subfolders (style sheets, pictures) are
// copied into the print folder at the same relative place, so the pages can name them by
// relative paths. Theme files are bounded in size and never reached through a link.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Printpages.h"

namespace dialogs {

// Folder of the print themes in the program folder.
inline constexpr const char* PrintThemesFolder = "PrintThemes";
// The two pages a build writes: the givens only, and every digit.
inline constexpr const char* PuzzlePageFile = "print.html";
inline constexpr const char* SolutionPageFile = "print_solution.html";

// The print themes: names of the folders directly below PrintThemes (links excluded),
// sorted without regard to case.
std::vector<std::string> ListPrintThemes();

// The folder of the theme named `themeName`, without a trailing '/'; empty when the name is
// not a single folder name or names no folder of its own (a link to a folder is refused).
std::string PrintThemeFolder(const std::string& themeName);

// The per-user print folder with a trailing '/', made when missing; empty when the system
// names no per-user data folder.
std::string PrintFolder();

// Deletes what a previous build left in `folder` (see platform::ClearFolder).
bool ClearPrintFolder(const std::string& folder);

// Copies the files of the theme's subfolders into `folder`; returns how many were copied.
std::size_t CopyThemeFiles(const std::string& themeName, const std::string& folder);

// A template file's whole content; empty when the path is empty, the file is missing, a
// link or larger than MaxTemplateBytes.
std::string ReadTemplate(const std::string& path);

// The templates of the theme in `themeFolder` that a page of `puzzlesPerPage` puzzles of
// board size `size` uses.
ThemeTemplates ReadThemeTemplates(const std::string& themeFolder, std::string_view puzzlesPerPage, std::int32_t size);

// Writes "print_solution.html" (solution) or "print.html" into `folder` from the templates of
// the page's theme. Does nothing and returns false when the page names no usable theme or
// the folder is empty; false as well when the page cannot be written or would pass
// MaxPageBytes.
bool BuildPrintPage(const PageDescription& page, bool solution, const std::string& folder);

}  // namespace dialogs
