// The text catalogue: every text the player reads, by its language slot, with its built-in
// English and the part of the program that shows it. The menus, the tool-button hints, the
// dialogs and the game's messages all take their texts from it, so a language file (whose
// line n is the text of slot n) replaces each of them in one place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The slots, numbered as the lines of a language file. Reserved slots are read from a file
// but shown nowhere.
enum class TextSlot : std::uint8_t {
    None = 0,  // line 0 of a language file is its name, no text
    Play,
    Generating,
    Restarting,
    LoadingGame,
    GameLoaded,
    LoadFailed,
    GameSaved,
    TimeWord,
    LevelWord,
    Reserved10,
    ShowSolutionAgain,
    PuzzleNumberWord,
    WellDone,
    TimedOut,
    RemainingErrors,
    ErrorsWord,
    NewPuzzleNoPattern,
    SolveCellPrompt,
    DoingWell,
    MoreToGo,
    YouHave,
    ErrorCount,
    PrintPageCaption,
    PrintSingleCaption,
    Reserved25,
    Reserved26,
    MenuGame,
    MenuNewPuzzle,
    MenuRestart,
    MenuPause,
    MenuLoadPuzzle,
    MenuSavePuzzle,
    MenuSolveDesiredCell,
    MenuSolveRandomCell,
    MenuShowProgress,
    MenuShowErrors,
    MenuAutoPencil,
    MenuPrintThisSudoku,
    MenuPrintPage,
    MenuExit,
    MenuOptions,
    MenuShowToolbar,
    MenuSoundOptions,
    MenuSelectLanguage,
    MenuHelp,
    MenuAbout,
    NewPuzzleCaption,
    NewPuzzleSize,
    NewPuzzleTheme,
    NewPuzzlePattern,
    NewPuzzleTimerGroup,
    NewPuzzleInvisible,
    NewPuzzleNormal,
    NewPuzzleCountdown,
    NewPuzzleWhenTimeExpires,
    NewPuzzleKeepPlaying,
    NewPuzzleGameOver,
    NewPuzzleStart,
    NewPuzzleCancel,
    Reserved60,
    NewPuzzleRandomHint,
    SoundOptionsCaption,
    SoundOptionsMusicVolume,
    SoundOptionsEffectsVolume,
    PrintPuzzlesOnPage,
    PrintRefresh,
    PrintPrint,
    PrintViewSolution,
    PrintGenerating,
    PrintFinished,
    AboutCaption,
    NewPuzzleTime,
    NewPuzzleLevel,
    PrintLevel,
    MenuShowSolution,
    NewPuzzlePuzzleNumber,
    NewPuzzleOptionsGroup,
    PrintOptionsGroup,
    MenuHelpItem,
    PrintSize,
    PrintTheme,
    PrintPattern,
    PrintCancel,
    PrintMixedLevel,
    LevelEasy,
    LevelMedium,
    LevelHard,
    LevelVeryHard,
    LevelDiabolic,
    Reserved90,
    HintNewPuzzle,
    HintRestart,
    HintPause,
    HintPrintThisSudoku,
    PrintNoPattern,
    PrintMixedPattern,
    HintShowSolution,
    HintSolveDesiredCell,
    HintSolveRandomCell,
    HintShowProgress,
    HintShowErrors,
    HintAutoPencil,
    HintPrintPage,
    HintHelp,
    GenerationFailed,
    SaveFailed,
    PrintPdfSaved,
    AboutContact,
    AboutWeb,
    SoundOptionsOk,
    PrintFailed,
    PrintPreviewName,
    AboutMailDescription,
    AboutWebDescription,
    AboutDocumentDescription,
};

// Slots 0 ... TextSlotCount - 1; a language file's lines beyond them are read and not used.
// A file is complete with the slots up to HintHelp: those after it stay English when missing.
inline constexpr std::size_t TextSlotCount = 116;

// Who shows a slot's text.
enum class TextTarget {
    Reserved,      // nobody
    Game,          // the game's messages and words (GameTexts)
    Menu,          // a menu's or menu item's caption (the command table)
    ToolHint,      // a tool button's hint (the command table)
    LevelName,     // a level's name: the game's indicator and the level lists of New Puzzle and print
    NewPuzzle,     // the New Puzzle dialog
    SoundOptions,  // the Sound Options dialog
    About,         // the About box
    Print,         // the print dialog
};

// One row of the catalogue.
struct TextSpec {
    TextSlot Slot;
    std::string_view English;  // the built-in text; empty for a reserved slot
    TextTarget Target;
    bool Padded = false;  // a group box caption: a text from a file gets one blank on each side
};

inline constexpr std::array<TextSpec, TextSlotCount> TextTable{{
    // clang-format off
    {TextSlot::None,                      "",                                  TextTarget::Reserved},
    {TextSlot::Play,                      "Play Kestrova!",                    TextTarget::Game},
    {TextSlot::Generating,                "Please wait. Generating puzzle...",  TextTarget::Game},
    {TextSlot::Restarting,                "Please wait. Restarting puzzle...", TextTarget::Game},
    {TextSlot::LoadingGame,               "Please wait. Loading game...",      TextTarget::Game},
    {TextSlot::GameLoaded,                "Game loaded.",                      TextTarget::Game},
    {TextSlot::LoadFailed,                "Unable to load savegame.",          TextTarget::Game},
    {TextSlot::GameSaved,                 "Game saved.",                       TextTarget::Game},
    {TextSlot::TimeWord,                  "Time",                              TextTarget::Game},
    {TextSlot::LevelWord,                 "Level",                             TextTarget::Game},
    {TextSlot::Reserved10,                "",                                  TextTarget::Reserved},
    {TextSlot::ShowSolutionAgain,         "Show Solution",                     TextTarget::Game},
    {TextSlot::PuzzleNumberWord,          "Puzzle number",                     TextTarget::Game},
    {TextSlot::WellDone,                  "Well done!",                        TextTarget::Game},
    {TextSlot::TimedOut,                  "Game timed out.",                   TextTarget::Game},
    {TextSlot::RemainingErrors,           "Sorry, but you still have",         TextTarget::Game},
    {TextSlot::ErrorsWord,                "errors!",                           TextTarget::Game},
    {TextSlot::NewPuzzleNoPattern,        "none",                              TextTarget::NewPuzzle},
    {TextSlot::SolveCellPrompt,           "Now click on a cell to be solved.", TextTarget::Game},
    {TextSlot::DoingWell,                 "You are doing well",                TextTarget::Game},
    {TextSlot::MoreToGo,                  "more to go!",                       TextTarget::Game},
    {TextSlot::YouHave,                   "You have",                          TextTarget::Game},
    {TextSlot::ErrorCount,                "error(s).",                         TextTarget::Game},
    {TextSlot::PrintPageCaption,          "Print a page of Sudokus",           TextTarget::Print},
    {TextSlot::PrintSingleCaption,        "Print this Sudoku",                 TextTarget::Print},
    {TextSlot::Reserved25,                "",                                  TextTarget::Reserved},
    {TextSlot::Reserved26,                "",                                  TextTarget::Reserved},
    {TextSlot::MenuGame,                  "Game",                              TextTarget::Menu},
    {TextSlot::MenuNewPuzzle,             "New Puzzle...",                     TextTarget::Menu},
    {TextSlot::MenuRestart,               "Restart Puzzle",                    TextTarget::Menu},
    {TextSlot::MenuPause,                 "Pause",                             TextTarget::Menu},
    {TextSlot::MenuLoadPuzzle,            "Load Puzzle",                       TextTarget::Menu},
    {TextSlot::MenuSavePuzzle,            "Save Puzzle",                       TextTarget::Menu},
    {TextSlot::MenuSolveDesiredCell,      "Solve Desired Cell",                TextTarget::Menu},
    {TextSlot::MenuSolveRandomCell,       "Solve Random Cell",                 TextTarget::Menu},
    {TextSlot::MenuShowProgress,          "Show Progress",                     TextTarget::Menu},
    {TextSlot::MenuShowErrors,            "Show Errors",                       TextTarget::Menu},
    {TextSlot::MenuAutoPencil,            "Auto Pencil",                       TextTarget::Menu},
    {TextSlot::MenuPrintThisSudoku,       "Print this Sudoku...",              TextTarget::Menu},
    {TextSlot::MenuPrintPage,             "Print a page of Sudokus...",        TextTarget::Menu},
    {TextSlot::MenuExit,                  "Exit",                              TextTarget::Menu},
    {TextSlot::MenuOptions,               "Options",                           TextTarget::Menu},
    {TextSlot::MenuShowToolbar,           "Show Toolbar",                      TextTarget::Menu},
    {TextSlot::MenuSoundOptions,          "Sound Options...",                  TextTarget::Menu},
    {TextSlot::MenuSelectLanguage,        "Select language",                   TextTarget::Menu},
    {TextSlot::MenuHelp,                  "Help",                              TextTarget::Menu},
    {TextSlot::MenuAbout,                 "About...",                          TextTarget::Menu},
    {TextSlot::NewPuzzleCaption,          "New Puzzle",                        TextTarget::NewPuzzle},
    {TextSlot::NewPuzzleSize,             "Size",                              TextTarget::NewPuzzle},
    {TextSlot::NewPuzzleTheme,            "Theme",                             TextTarget::NewPuzzle},
    {TextSlot::NewPuzzlePattern,          "Pattern",                           TextTarget::NewPuzzle},
    {TextSlot::NewPuzzleTimerGroup,       " Timer ",                           TextTarget::NewPuzzle, true},
    {TextSlot::NewPuzzleInvisible,        "Invisible",                         TextTarget::NewPuzzle},
    {TextSlot::NewPuzzleNormal,           "Normal",                            TextTarget::NewPuzzle},
    {TextSlot::NewPuzzleCountdown,        "Countdown",                         TextTarget::NewPuzzle},
    {TextSlot::NewPuzzleWhenTimeExpires,  "When time expires:",                TextTarget::NewPuzzle},
    {TextSlot::NewPuzzleKeepPlaying,      "Keep playing",                      TextTarget::NewPuzzle},
    {TextSlot::NewPuzzleGameOver,         "Game over",                         TextTarget::NewPuzzle},
    {TextSlot::NewPuzzleStart,            "Start",                             TextTarget::NewPuzzle},
    {TextSlot::NewPuzzleCancel,           "Cancel",                            TextTarget::NewPuzzle},
    {TextSlot::Reserved60,                "",                                  TextTarget::Reserved},
    {TextSlot::NewPuzzleRandomHint,       "Random (or click to enter)",        TextTarget::NewPuzzle},
    {TextSlot::SoundOptionsCaption,       "Sound Options",                     TextTarget::SoundOptions},
    {TextSlot::SoundOptionsMusicVolume,   "Music Volume:",                     TextTarget::SoundOptions},
    {TextSlot::SoundOptionsEffectsVolume, "Effects Volume:",                   TextTarget::SoundOptions},
    {TextSlot::PrintPuzzlesOnPage,        "Puzzles on the page",               TextTarget::Print},
    {TextSlot::PrintRefresh,              "Refresh",                           TextTarget::Print},
    {TextSlot::PrintPrint,                "Print",                             TextTarget::Print},
    {TextSlot::PrintViewSolution,         "View Solution",                     TextTarget::Print},
    {TextSlot::PrintGenerating,           "Generating...",                     TextTarget::Print},
    {TextSlot::PrintFinished,             "Finished. Click Print button.",     TextTarget::Print},
    {TextSlot::AboutCaption,              "About Kestrova",                    TextTarget::About},
    {TextSlot::NewPuzzleTime,             "Time",                              TextTarget::NewPuzzle},
    {TextSlot::NewPuzzleLevel,            "Level",                             TextTarget::NewPuzzle},
    {TextSlot::PrintLevel,                "Level",                             TextTarget::Print},
    {TextSlot::MenuShowSolution,          "Show Solution",                     TextTarget::Menu},
    {TextSlot::NewPuzzlePuzzleNumber,     "Puzzle number",                     TextTarget::NewPuzzle},
    {TextSlot::NewPuzzleOptionsGroup,     " Options ",                         TextTarget::NewPuzzle, true},
    {TextSlot::PrintOptionsGroup,         " Options ",                         TextTarget::Print, true},
    {TextSlot::MenuHelpItem,              "Help",                              TextTarget::Menu},
    {TextSlot::PrintSize,                 "Size",                              TextTarget::Print},
    {TextSlot::PrintTheme,                "Theme",                             TextTarget::Print},
    {TextSlot::PrintPattern,              "Pattern",                           TextTarget::Print},
    {TextSlot::PrintCancel,               "Cancel",                            TextTarget::Print},
    {TextSlot::PrintMixedLevel,           "Mixed",                             TextTarget::Print},
    {TextSlot::LevelEasy,                 "Easy",                              TextTarget::LevelName},
    {TextSlot::LevelMedium,               "Medium",                            TextTarget::LevelName},
    {TextSlot::LevelHard,                 "Hard",                              TextTarget::LevelName},
    {TextSlot::LevelVeryHard,             "Very Hard",                         TextTarget::LevelName},
    {TextSlot::LevelDiabolic,             "Diabolic",                          TextTarget::LevelName},
    {TextSlot::Reserved90,                "",                                  TextTarget::Reserved},
    {TextSlot::HintNewPuzzle,             "New Puzzle...",                     TextTarget::ToolHint},
    {TextSlot::HintRestart,               "Restart Puzzle",                    TextTarget::ToolHint},
    {TextSlot::HintPause,                 "Pause",                             TextTarget::ToolHint},
    {TextSlot::HintPrintThisSudoku,       "Print this Sudoku...",              TextTarget::ToolHint},
    {TextSlot::PrintNoPattern,            "none",                              TextTarget::Print},
    {TextSlot::PrintMixedPattern,         "Mixed",                             TextTarget::Print},
    {TextSlot::HintShowSolution,          "Show Solution",                     TextTarget::ToolHint},
    {TextSlot::HintSolveDesiredCell,      "Solve Desired Cell",                TextTarget::ToolHint},
    {TextSlot::HintSolveRandomCell,       "Solve Random Cell",                 TextTarget::ToolHint},
    {TextSlot::HintShowProgress,          "Show Progress",                     TextTarget::ToolHint},
    {TextSlot::HintShowErrors,            "Show Errors",                       TextTarget::ToolHint},
    {TextSlot::HintAutoPencil,            "Auto Pencil",                       TextTarget::ToolHint},
    {TextSlot::HintPrintPage,             "Print a page of Sudokus...",        TextTarget::ToolHint},
    {TextSlot::HintHelp,                  "Help",                              TextTarget::ToolHint},
    {TextSlot::GenerationFailed,          "The puzzle could not be made:",     TextTarget::Game},
    {TextSlot::SaveFailed,                "Unable to save the game.",          TextTarget::Game},
    {TextSlot::PrintPdfSaved,             "No printer was found. The page was saved as:", TextTarget::Print},
    {TextSlot::AboutContact,              "Contact: ",                         TextTarget::About},
    {TextSlot::AboutWeb,                  "Web: ",                             TextTarget::About},
    {TextSlot::SoundOptionsOk,            "OK",                                TextTarget::SoundOptions},
    {TextSlot::PrintFailed,               "The page could not be printed.",    TextTarget::Print},
    {TextSlot::PrintPreviewName,          "Preview",                           TextTarget::Print},
    {TextSlot::AboutMailDescription,      "Starts a new mail to this address", TextTarget::About},
    {TextSlot::AboutWebDescription,       "Opens this address in the browser", TextTarget::About},
    {TextSlot::AboutDocumentDescription,  "Opens this document",               TextTarget::About},
    // clang-format on
}};

// The row of a slot.
constexpr const TextSpec& Spec(TextSlot slot) { return TextTable[static_cast<std::size_t>(slot)]; }

// The built-in English text of a slot.
constexpr std::string_view BuiltInText(TextSlot slot) { return Spec(slot).English; }

// Every row sits at the index of its slot, so Spec is a plain lookup.
constexpr bool RowsFollowTheSlots() {
    for (std::size_t i = 0; i < TextTable.size(); ++i)
        if (static_cast<std::size_t>(TextTable[i].Slot) != i) return false;
    return static_cast<std::size_t>(TextSlot::AboutDocumentDescription) + 1 == TextSlotCount;
}
static_assert(RowsFollowTheSlots(), "the text table lists the slots in the order of TextSlot");

// The text of every slot as the program shows it: the built-in English, or a language file's
// text where the file has one. Each receiver builds its own texts from it.
class SlotTexts {
public:
    // The built-in English texts.
    SlotTexts();
    // The texts of a language file: fileSlots[n] is line n of the file (overrides applied).
    // An empty or missing line keeps the built-in text; a padded slot's text gets its blanks;
    // lines beyond the catalogue are ignored.
    explicit SlotTexts(const std::vector<std::string>& fileSlots);

    const std::string& operator[](TextSlot slot) const { return texts_[static_cast<std::size_t>(slot)]; }

private:
    std::array<std::string, TextSlotCount> texts_;
};

// A slot's text as shown when a language file gives it `fileText` (UTF-8): the built-in text
// for an empty one, the text between two blanks for a padded slot, else the text itself.
std::string SlotText(TextSlot slot, std::string_view fileText);

}  // namespace game
