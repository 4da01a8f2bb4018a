// The window's commands in one table: each menu item with its tool button, picture, the text
// slots of its caption and hint (Texts.h), check style and state at start. The menu, the
// toolbar, the enabling and checking of commands and the captions of a language are all
// built from it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "Texts.h"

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
    std::string_view Name;  // component name ("File1")
    TextSlot CaptionSlot;
};

inline constexpr std::array<MenuSpec, 3> Menus{{
    {"File1", TextSlot::MenuGame},
    {"Options1", TextSlot::MenuOptions},
    {"Help1", TextSlot::MenuHelp},
}};

// One command: its menu item and, where it has one, its tool button. Rows are in menu order;
// the toolbar shows its buttons in the order of their pictures.
struct CommandSpec {
    CommandId Id;
    std::string_view Menu;                 // the menu holding the item
    std::string_view SeparatorBefore;      // component name of a menu separator just above the item, or empty
    std::string_view MenuItem;             // component name of the menu item ("CreateSudoku1")
    TextSlot CaptionSlot;                  // text of the menu item
    std::string_view ToolButton;           // component name of the tool button, empty for none
    std::string_view ToolSeparatorBefore;  // toolbar separator just left of the button, or empty
    int Picture;                           // toolbar picture index, also the button's place; -1 for none
    TextSlot HintSlot;                     // text of the tool button's hint, None without a button
    bool Checkable;                        // a check mark on the item, a pressed look on the button
    bool EnabledAtStart;                   // enabled before the first game and after the toolbar toggle
};

inline constexpr std::array<CommandSpec, CommandCount> CommandTable{{
    // clang-format off
    {CommandId::NewPuzzle,        "File1",    "",   "CreateSudoku1",        TextSlot::MenuNewPuzzle,        "ToolButton1",  "",             0,  TextSlot::HintNewPuzzle,        false, true},
    {CommandId::Restart,          "File1",    "",   "Restart1",             TextSlot::MenuRestart,          "ToolButton2",  "",             1,  TextSlot::HintRestart,          false, false},
    {CommandId::Pause,            "File1",    "",   "PauseGame1",           TextSlot::MenuPause,            "ToolButton3",  "",             2,  TextSlot::HintPause,            true,  false},
    {CommandId::LoadPuzzle,       "File1",    "N1", "LoadPuzzle1",          TextSlot::MenuLoadPuzzle,       "",             "",             -1, TextSlot::None,                 false, true},
    {CommandId::SavePuzzle,       "File1",    "",   "SavePuzzle1",          TextSlot::MenuSavePuzzle,       "",             "",             -1, TextSlot::None,                 false, false},
    {CommandId::ShowSolution,     "File1",    "N7", "ShowSolution1",        TextSlot::MenuShowSolution,     "ToolButton8",  "ToolButton4",  3,  TextSlot::HintShowSolution,     true,  false},
    {CommandId::SolveDesiredCell, "File1",    "",   "ShowDesiredCell1",     TextSlot::MenuSolveDesiredCell, "ToolButton9",  "",             4,  TextSlot::HintSolveDesiredCell, false, false},
    {CommandId::SolveRandomCell,  "File1",    "",   "ShowRandomCell1",      TextSlot::MenuSolveRandomCell,  "ToolButton10", "",             5,  TextSlot::HintSolveRandomCell,  false, false},
    {CommandId::ShowProgress,     "File1",    "N4", "ShowProgress1",        TextSlot::MenuShowProgress,     "ToolButton12", "ToolButton11", 6,  TextSlot::HintShowProgress,     false, false},
    {CommandId::ShowErrors,       "File1",    "",   "ShowErrors1",          TextSlot::MenuShowErrors,       "ToolButton13", "",             7,  TextSlot::HintShowErrors,       true,  false},
    {CommandId::AutoPencil,       "File1",    "",   "AutoPencil1",          TextSlot::MenuAutoPencil,       "ToolButton14", "",             8,  TextSlot::HintAutoPencil,       true,  false},
    {CommandId::PrintThisSudoku,  "File1",    "N3", "PrintthisSudoku1",     TextSlot::MenuPrintThisSudoku,  "ToolButton5",  "ToolButton15", 9,  TextSlot::HintPrintThisSudoku,  false, false},
    {CommandId::PrintPage,        "File1",    "",   "PrintapageofSudokus1", TextSlot::MenuPrintPage,        "ToolButton6",  "",             10, TextSlot::HintPrintPage,        false, true},
    {CommandId::Exit,             "File1",    "N5", "Exit1",                TextSlot::MenuExit,             "",             "",             -1, TextSlot::None,                 false, true},
    {CommandId::SoundOptions,     "Options1", "",   "SoundOptions1",        TextSlot::MenuSoundOptions,     "",             "",             -1, TextSlot::None,                 false, true},
    {CommandId::SelectLanguage,   "Options1", "N8", "Selectlanguage1",      TextSlot::MenuSelectLanguage,   "",             "",             -1, TextSlot::None,                 false, true},
    {CommandId::ShowToolbar,      "Options1", "N9", "ShowToolbar1",         TextSlot::MenuShowToolbar,      "",             "",             -1, TextSlot::None,                 true,  true},
    {CommandId::Help,             "Help1",    "",   "Help2",                TextSlot::MenuHelpItem,         "ToolButton7",  "ToolButton16", 11, TextSlot::HintHelp,             false, true},
    {CommandId::About,            "Help1",    "N6", "About1",               TextSlot::MenuAbout,            "",             "",             -1, TextSlot::None,                 false, true},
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
