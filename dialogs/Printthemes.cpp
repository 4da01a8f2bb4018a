/*
 * Reaches the print themes below the program folder and writes pages built from them into the
 * print folder. A theme name is checked by IsSingleFolderName before it becomes a path.
 * ReadThemeTemplates reads one theme's templates through ReadTemplate, bounded by
 * MaxTemplateBytes. BuildPrintPage joins the theme folder, those templates and BuildPageText to
 * write one page file.
 */
#include "Printthemes.h"

#include "platform/FileTree.h"
#include "platform/ProgramFolder.h"
#include "platform/UserFolders.h"

namespace dialogs {

namespace {

// Rejects names that could leave the themes root or cut a path short: empty, ".", "..", or any
// containing '/' or NUL.
bool IsSingleFolderName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string ThemesRoot() { return platform::ProgramFolder::FullPath(PrintThemesFolder); }

}  // namespace

std::vector<std::string> ListPrintThemes() { return platform::ListFolder(ThemesRoot(), 1, true, false); }

std::string PrintThemeFolder(const std::string& themeName) {
    if (!IsSingleFolderName(themeName)) return {};
    const std::string folder = ThemesRoot() + "/" + themeName;
    return platform::IsOwnFolder(folder) ? folder : std::string();
}

std::string PrintFolder() { return platform::UserFolders::PrintFolder(true); }

bool ClearPrintFolder(const std::string& folder) { return platform::ClearFolder(folder); }

std::size_t CopyThemeFiles(const std::string& themeName, const std::string& folder) {
    const std::string theme = PrintThemeFolder(themeName);
    if (theme.empty() || folder.empty()) return 0;
    return platform::CopySubfolderFiles(theme, folder);
}

std::string ReadTemplate(const std::string& path) {
    if (path.empty()) return {};
    return platform::ReadOwnFileBounded(path, MaxTemplateBytes).value_or(std::string());
}

ThemeTemplates ReadThemeTemplates(const std::string& themeFolder, std::string_view puzzlesPerPage, std::int32_t size) {
    const std::string dir = themeFolder + "/";
    ThemeTemplates templates;
    templates.Html = ReadTemplate(dir + PageTemplateFile);
    // A puzzles-per-page text containing '/' reads no middle, so the page gets an empty middle
    // instead of a file outside the theme folder.
    if (puzzlesPerPage.find('/') == std::string_view::npos)
        templates.Middle = ReadTemplate(dir + MiddleTemplateFile(puzzlesPerPage));
    templates.Table = ReadTemplate(dir + TableTemplateFile(size));
    templates.Numbers = NumbersLines(ReadTemplate(dir + NumbersFile));
    return templates;
}

bool BuildPrintPage(const PageDescription& page, bool solution, const std::string& folder) {
    const std::string theme = PrintThemeFolder(page.ThemeName);
    if (theme.empty() || folder.empty()) return false;
    const ThemeTemplates templates = ReadThemeTemplates(theme, page.PuzzlesPerPage, page.PrintSize);
    // The folder is expected to end in '/', as PrintFolder returns it, so the file name is
    // appended directly.
    const std::string file = folder + (solution ? SolutionPageFile : PuzzlePageFile);
    const std::optional<std::string> text = BuildPageText(page, templates, solution);
    return text && platform::WriteFileAtomically(file, *text);
}

}  // namespace dialogs
