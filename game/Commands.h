// The window's commands in one table: each menu item with its tool button, picture, caption,
// hint and their language slots, check style and state at start. The menu, the toolbar, the
// enabling and checking of commands and the captions of a language are all built from it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

// Every command the player can give; also the row of the command table.
enum class CommandId {
    NewPuzzle,
    Restart,
    Pause,
    LoadPuzzle,
    SavePuzzle,
    ShowSolution,
    SolveDesiredCell,
    SolveRandomCell,
    ShowProgress,
    ShowErrors,
    AutoPencil,
    PrintThisSudoku,
    PrintPage,
    Exit,
    SoundOptions,
    SelectLanguage,  // a submenu: its items are the language files found at the first showing
    ShowToolbar,
    Help,
    About,
};

inline constexpr std::size_t CommandCount = 19;

// The three menus of the menu bar, left to right.
struct MenuSpec {
    std::string_view Name;     // component name ("File1")
    std::string_view Caption;  // built-in English caption
    int CaptionSlot;           // language slot of the caption
};

inline constexpr std::array<MenuSpec, 3> Menus{{
    {"File1", "Game", 27},
    {"Options1", "Options", 41},
    {"Help1", "Help", 45},
}};

// One command: its menu item and, where it has one, its tool button. Rows are in menu order;
// the toolbar shows its buttons in the order of their pictures.
struct CommandSpec {
    CommandId Id;
    std::string_view Menu;                 // the menu holding the item
    std::string_view SeparatorBefore;      // component name of a menu separator just above the item, or empty
    std::string_view MenuItem;             // component name of the menu item ("CreateSudoku1")
    std::string_view Caption;              // built-in English caption
    int CaptionSlot;                       // language slot of the caption, 0 for none
    std::string_view ToolButton;           // component name of the tool button, empty for none
    std::string_view ToolSeparatorBefore;  // toolbar separator just left of the button, or empty
    int Picture;                           // toolbar picture index, also the button's place; -1 for none
    std::string_view Hint;                 // built-in English hint of the tool button
    int HintSlot;                          // language slot of the hint, 0 for none
    bool Checkable;                        // a check mark on the item, a pressed look on the button
    bool EnabledAtStart;                   // enabled before the first game and after the toolbar toggle
};

inline constexpr std::array<CommandSpec, CommandCount> CommandTable{{
    // clang-format off
    {CommandId::NewPuzzle,        "File1",    "",   "CreateSudoku1",        "New Puzzle...",              28, "ToolButton1",  "",             0,  "New Puzzle...",              91,  false, true},
    {CommandId::Restart,          "File1",    "",   "Restart1",             "Restart Puzzle",             29, "ToolButton2",  "",             1,  "Restart Puzzle",             92,  false, false},
    {CommandId::Pause,            "File1",    "",   "PauseGame1",           "Pause",                      30, "ToolButton3",  "",             2,  "Pause",                      93,  true,  false},
    {CommandId::LoadPuzzle,       "File1",    "N1", "LoadPuzzle1",          "Load Puzzle",                31, "",             "",             -1, "",                           0,   false, true},
    {CommandId::SavePuzzle,       "File1",    "",   "SavePuzzle1",          "Save Puzzle",                32, "",             "",             -1, "",                           0,   false, false},
    {CommandId::ShowSolution,     "File1",    "N7", "ShowSolution1",        "Show Solution",              75, "ToolButton8",  "ToolButton4",  3,  "Show Solution",              97,  true,  false},
    {CommandId::SolveDesiredCell, "File1",    "",   "ShowDesiredCell1",     "Solve Desired Cell",         33, "ToolButton9",  "",             4,  "Solve Desired Cell",         98,  false, false},
    {CommandId::SolveRandomCell,  "File1",    "",   "ShowRandomCell1",      "Solve Random Cell",          34, "ToolButton10", "",             5,  "Solve Random Cell",          99,  false, false},
    {CommandId::ShowProgress,     "File1",    "N4", "ShowProgress1",        "Show Progress",              35, "ToolButton12", "ToolButton11", 6,  "Show Progress",              100, false, false},
    {CommandId::ShowErrors,       "File1",    "",   "ShowErrors1",          "Show Errors",                36, "ToolButton13", "",             7,  "Show Errors",                101, true,  false},
    {CommandId::AutoPencil,       "File1",    "",   "AutoPencil1",          "Auto Pencil",                37, "ToolButton14", "",             8,  "Auto Pencil",                102, true,  false},
    {CommandId::PrintThisSudoku,  "File1",    "N3", "PrintthisSudoku1",     "Print this Sudoku...",       38, "ToolButton5",  "ToolButton15", 9,  "Print this Sudoku...",       94,  false, false},
    {CommandId::PrintPage,        "File1",    "",   "PrintapageofSudokus1", "Print a page of Sudokus...", 39, "ToolButton6",  "",             10, "Print a page of Sudokus...", 103, false, true},
    {CommandId::Exit,             "File1",    "N5", "Exit1",                "Exit",                       40, "",             "",             -1, "",                           0,   false, true},
    {CommandId::SoundOptions,     "Options1", "",   "SoundOptions1",        "Sound Options...",           43, "",             "",             -1, "",                           0,   false, true},
    {CommandId::SelectLanguage,   "Options1", "N8", "Selectlanguage1",      "Select language",            44, "",             "",             -1, "",                           0,   false, true},
    {CommandId::ShowToolbar,      "Options1", "N9", "ShowToolbar1",         "Show Toolbar",               42, "",             "",             -1, "",                           0,   true,  true},
    {CommandId::Help,             "Help1",    "",   "Help2",                "Help",                       79, "ToolButton7",  "ToolButton16", 11, "Help",                       104, false, true},
    {CommandId::About,            "Help1",    "N6", "About1",               "About...",                   46, "",             "",             -1, "",                           0,   false, true},
    // clang-format on
}};

// The row of a command.
constexpr const CommandSpec& Spec(CommandId id) { return CommandTable[static_cast<std::size_t>(id)]; }

// Every row sits at the index of its id, so Spec is a plain lookup.
constexpr bool RowsFollowTheIds() {
    for (std::size_t i = 0; i < CommandTable.size(); ++i)
        if (static_cast<std::size_t>(CommandTable[i].Id) != i) return false;
    return true;
}
static_assert(RowsFollowTheIds(), "the command table lists the commands in the order of CommandId");

}  // namespace game
