// The text catalogue and a change of language in the game: which slot reaches which text,
// the built-in text behind an empty slot, and what the labels show after the change.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FakeGameWindow.h"
#include "game/Commands.h"
#include "game/Language.h"
#include "game/Newgame.h"
#include "game/Texts.h"

using namespace game;

namespace {

// "T<n>", the mark of slot n.
std::string Mark(std::size_t n) {
    std::string mark(1, 'T');
    mark += std::to_string(n);
    return mark;
}

// A language file's slots where slot n reads "T<n>": every text tells where it came from.
std::vector<std::string> MarkedSlots(std::size_t lines = TextSlotCount) {
    // Slot 0 reads "Marked" rather than "T0", so the loop starts at 1; lines = 3 gives {"Marked",
    // "T1", "T2"}.
    std::vector<std::string> slots{"Marked"};
    for (std::size_t n = 1; n < lines; ++n) slots.push_back(Mark(n));
    return slots;
}

// Collects the mark of every TextTable entry whose Target is one of the given targets; being a
// set, a slot listed twice yields one mark.
std::set<std::string> MarksOf(std::initializer_list<TextTarget> targets) {
    std::set<std::string> marks;
    for (const TextSpec& spec : TextTable)
        for (const TextTarget target : targets)
            if (spec.Target == target) marks.insert(Mark(static_cast<std::size_t>(spec.Slot)));
    return marks;
}

}  // namespace

TEST(TextCatalogue, AnEmptyFileTextIsTheBuiltInOneAndGroupBoxCaptionsGetOneBlankOnEachSide) {
    // An empty file text falls back to the built-in one; group box captions get one blank on each
    // side, the built-in " Options " included, while other slots pass through unchanged.
    EXPECT_EQ(SlotText(TextSlot::MenuExit, ""), "Exit");
    EXPECT_EQ(SlotText(TextSlot::MenuExit, "Beenden"), "Beenden");
    EXPECT_EQ(SlotText(TextSlot::NewPuzzleTimerGroup, "Zeit"), " Zeit ");
    EXPECT_EQ(SlotText(TextSlot::NewPuzzleOptionsGroup, "Optionen"), " Optionen ");
    EXPECT_EQ(SlotText(TextSlot::PrintOptionsGroup, "Optionen"), " Optionen ");
    EXPECT_EQ(SlotText(TextSlot::PrintOptionsGroup, ""), " Options ");
    EXPECT_EQ(SlotText(TextSlot::NewPuzzlePattern, "Muster"), "Muster");
    EXPECT_EQ(SlotText(TextSlot::MenuHelpItem, "Hilfe"), "Hilfe");
}

TEST(TextCatalogue, AFileOf105LinesLeavesTheLaterSlotsEnglishAndLinesBeyondTheCatalogueAreIgnored) {
    // A 105-line file fills slots 0 to 104: Play is slot 1 and HintHelp slot 104, and the slots
    // after it keep their built-in English.
    const SlotTexts complete(MarkedSlots(105));
    EXPECT_EQ(complete[TextSlot::Play], "T1");
    EXPECT_EQ(complete[TextSlot::HintHelp], "T104");
    EXPECT_EQ(complete[TextSlot::GenerationFailed], "The puzzle could not be made:");
    EXPECT_EQ(complete[TextSlot::PrintPreviewName], "Preview");
    EXPECT_EQ(complete[TextSlot::AboutDocumentDescription], "Opens this document");

    // Twenty lines beyond the catalogue are dropped without effect on the slots before them.
    std::vector<std::string> longer = MarkedSlots(TextSlotCount + 20);
    longer[40] = "";
    const SlotTexts texts(longer);
    EXPECT_EQ(texts[TextSlot::AboutDocumentDescription], "T115");
    EXPECT_EQ(texts[TextSlot::MenuExit], "Exit");
    EXPECT_EQ(texts[TextSlot::NewPuzzleTimerGroup], " T51 ");
}

TEST(TextCatalogue, TheGameTakesExactlyTheSlotsOfItsMessagesAndTheLevelNames) {
    // Built from a fully marked file, each GameTexts field shows which slot it read; the set of
    // them must equal the marks of the Game and LevelName entries, so a field reading a slot
    // outside those targets, or a listed slot no field takes, shows as a differing mark.
    const GameTexts texts{SlotTexts(MarkedSlots())};
    const std::set<std::string> taken{texts.PlayText,
                                      texts.GeneratingText,
                                      texts.RestartingText,
                                      texts.LoadingGameText,
                                      texts.GameLoadedText,
                                      texts.LoadFailedText,
                                      texts.GameSavedText,
                                      texts.SaveFailedText,
                                      texts.TimeWord,
                                      texts.WellDoneText,
                                      texts.TimedOutText,
                                      texts.RemainingErrorsText,
                                      texts.ErrorsWord,
                                      texts.LevelWord,
                                      texts.ShowSolutionText,
                                      texts.PuzzleNumberWord,
                                      texts.GenerationFailedText,
                                      texts.SolveCellPromptText,
                                      texts.DoingWellText,
                                      texts.MoreToGoText,
                                      texts.YouHaveText,
                                      texts.ErrorCountText,
                                      texts.LevelNames[0],
                                      texts.LevelNames[1],
                                      texts.LevelNames[2],
                                      texts.LevelNames[3],
                                      texts.LevelNames[4]};
    EXPECT_EQ(taken, MarksOf({TextTarget::Game, TextTarget::LevelName}));
    // Spot checks tie single fields to their slots: LevelNames[4] to 89, LoadingGameText to 4,
    // SaveFailedText to 106.
    EXPECT_EQ(texts.LevelNames[4], "T89");
    EXPECT_EQ(texts.LoadingGameText, "T4");
    EXPECT_EQ(texts.SaveFailedText, "T106");

    // A default GameTexts carries the built-in English texts.
    const GameTexts english;
    EXPECT_EQ(english.PlayText, "Play Kestrova!");
    EXPECT_EQ(english.LevelNames[3], "Very Hard");
    EXPECT_EQ(english.SaveFailedText, "Unable to save the game.");
}

TEST(TextCatalogue, TheCommandTableTakesEveryMenuCaptionAndToolHintOnce) {
    // Multisets are used so that a slot taken twice by Menus or CommandTable counts twice and
    // makes the comparison fail, rather than vanishing into one entry.
    std::multiset<TextSlot> captions;
    std::multiset<TextSlot> hints;
    for (const MenuSpec& menu : Menus) captions.insert(menu.CaptionSlot);
    for (const CommandSpec& command : CommandTable) {
        captions.insert(command.CaptionSlot);
        // A command has a tool hint exactly when it has a picture (Picture of 0 or more); the
        // others carry TextSlot::None and are left out of the hints.
        EXPECT_EQ(command.HintSlot == TextSlot::None, command.Picture < 0) << command.MenuItem;
        if (command.HintSlot != TextSlot::None) hints.insert(command.HintSlot);
    }
    std::multiset<TextSlot> menuSlots;
    std::multiset<TextSlot> hintSlots;
    for (const TextSpec& spec : TextTable) {
        if (spec.Target == TextTarget::Menu) menuSlots.insert(spec.Slot);
        if (spec.Target == TextTarget::ToolHint) hintSlots.insert(spec.Slot);
    }
    EXPECT_EQ(captions, menuSlots);
    EXPECT_EQ(hints, hintSlots);
    // BuiltInText reached through Spec gives the English caption and hint of single commands.
    EXPECT_EQ(BuiltInText(Spec(CommandId::Exit).CaptionSlot), "Exit");
    EXPECT_EQ(BuiltInText(Spec(CommandId::PrintPage).HintSlot), "Print a page of Sudokus...");
}

namespace {

class LanguageChangeTest : public ::testing::Test {
protected:
    // Each test starts on a game whose indicator shows puzzle number 77 at the level named Very
    // Hard, as the first test asserts; window and audio are declared before game for the same
    // reason as above.
    LanguageChangeTest() {
        game.State.Screen.GameReady = true;
        game.State.Puzzle.NextRequest = PuzzleRequest{4, 4, 77, "", "", 0, 0};
        EXPECT_TRUE(StartNewGame(game));
    }

    // German words for the labels of the board.
    static GameTexts German() {
        // The vector holds TextSlotCount empty strings, so every slot but these five falls back to
        // its built-in English text.
        std::vector<std::string> slots(TextSlotCount);
        slots[static_cast<std::size_t>(TextSlot::Play)] = "Spiel Kestrova!";
        slots[static_cast<std::size_t>(TextSlot::TimeWord)] = "Zeit";
        slots[static_cast<std::size_t>(TextSlot::LevelWord)] = "Stufe";
        slots[static_cast<std::size_t>(TextSlot::PuzzleNumberWord)] = "Rätsel Nummer";
        slots[static_cast<std::size_t>(TextSlot::LevelVeryHard)] = "Sehr schwer";
        return GameTexts(SlotTexts(slots));
    }

    gametest::FakeGameWindow window;
    gametest::FakeAudio audio;
    Game game{window, audio};
};

}  // namespace

TEST_F(LanguageChangeTest, OnTheBoardTheStatusIndicatorAndClockWordFollowTheNewLanguage) {
    GameState& state = game.State;
    ASSERT_EQ(state.Labels.IndicatorText, "Puzzle number: 77 - Level: Very Hard");
    // The labels are put in a finished state and the log is cleared, so the repaint check sees
    // only what ChangeLanguage does.
    state.Labels.StatusText = "Well done!";
    state.Labels.TimerText = "Time: 00:03:07";
    window.Log.clear();

    ChangeLanguage(game, German());
    // The status is replaced by the new PlayText, not a translated "Well done!"; the indicator is
    // rebuilt from 77 and the level name; the timer keeps its time and only swaps the word, "Time:
    // 00:03:07" becoming "Zeit: 00:03:07".
    EXPECT_EQ(state.Labels.StatusText, "Spiel Kestrova!");
    EXPECT_EQ(state.Labels.IndicatorText, "Rätsel Nummer: 77 - Stufe: Sehr schwer");
    EXPECT_EQ(state.Labels.TimerText, "Zeit: 00:03:07");
    EXPECT_EQ(state.Texts.TimeWord, "Zeit");
    EXPECT_TRUE(window.Has("repaint"));

    // An invisible clock shows nothing, and keeps showing nothing.
    state.Labels.TimerText.clear();
    // Going back to the default GameTexts restores the English indicator while the empty timer
    // stays empty.
    ChangeLanguage(game, GameTexts());
    EXPECT_EQ(state.Labels.TimerText, "");
    EXPECT_EQ(state.Labels.IndicatorText, "Puzzle number: 77 - Level: Very Hard");
}

TEST_F(LanguageChangeTest, OnTheTitleAndEndScreensTheLabelsStayAsTheyAre) {
    GameState& state = game.State;
    // On the title and end screens the labels keep their text, yet the game's texts are still
    // replaced; each pass ends by restoring English, so both passes begin from the same texts.
    for (const TScreenMode screen : {TScreenMode::Title, TScreenMode::End}) {
        state.Screen.ScreenMode = screen;
        state.Labels.StatusText = "Please wait. Generating puzzle...";
        state.Labels.IndicatorText = "Puzzle number: 77 - Level: Very Hard";
        state.Labels.TimerText = "Time: 00:00:05";
        ChangeLanguage(game, German());
        EXPECT_EQ(state.Labels.StatusText, "Please wait. Generating puzzle...");
        EXPECT_EQ(state.Labels.IndicatorText, "Puzzle number: 77 - Level: Very Hard");
        EXPECT_EQ(state.Labels.TimerText, "Time: 00:00:05");
        EXPECT_EQ(state.Texts.PlayText, "Spiel Kestrova!") << "the next message is German";
        ChangeLanguage(game, GameTexts());
    }
}

TEST_F(LanguageChangeTest, WithoutALevelTheIndicatorIsLeftAlone) {
    GameState& state = game.State;
    // With Level 0 the indicator is not rebuilt, while the status still follows the new language.
    state.Puzzle.Level = 0;
    state.Labels.IndicatorText = "before";
    ChangeLanguage(game, German());
    EXPECT_EQ(state.Labels.IndicatorText, "before");
    EXPECT_EQ(state.Labels.StatusText, "Spiel Kestrova!");
}
