// Each dialog takes its texts from the text catalogue: exactly the slots the catalogue gives
// it, so no text of a language file is lost or shown in the wrong dialog.
#include <gtest/gtest.h>

#include <QString>

#include <set>
#include <string>
#include <vector>

#include "dialogs/Aboutform.h"
#include "dialogs/Createsudokuform.h"
#include "dialogs/Mainoptions.h"
#include "dialogs/Printform.h"
#include "game/Texts.h"

namespace {

using game::TextTarget;

// "T<n>", the mark of slot n.
std::string Mark(std::size_t n) {
    // 'T' followed by the decimal slot number, so slot 51 gives "T51".
    std::string mark(1, 'T');
    mark += std::to_string(n);
    return mark;
}

// The texts of a language file where slot n reads "T<n>" (a group box caption " T<n> ").
game::SlotTexts Marked() {
    // Slot 0 reads "Marked" and each slot from 1 to TextSlotCount − 1 its own mark, so any text a
    // dialog shows names the slot it came from.
    std::vector<std::string> slots{"Marked"};
    for (std::size_t n = 1; n < game::TextSlotCount; ++n) slots.push_back(Mark(n));
    return game::SlotTexts(slots);
}

// Marks of all TextTable entries aimed at any of the given targets; as a set, a slot listed twice
// counts once.
std::set<std::string> MarksOf(std::initializer_list<TextTarget> targets) {
    std::set<std::string> marks;
    for (const game::TextSpec& spec : game::TextTable)
        for (const TextTarget target : targets)
            if (spec.Target == target) marks.insert(Mark(static_cast<std::size_t>(spec.Slot)));
    return marks;
}

std::set<std::string> Taken(std::initializer_list<QString> texts) {
    std::set<std::string> taken;
    // Trimming drops the spaces around group box captions, so " T51 " compares as "T51".
    for (const QString& text : texts) taken.insert(text.trimmed().toStdString());
    return taken;
}

}  // namespace

// Set equality: the dialog reads no slot outside its own and the level names, and every such slot
// is read by some field.
TEST(DialogTexts, NewPuzzleTakesItsOwnSlotsAndTheLevelNames) {
    const dialogs::NewPuzzleTexts t(Marked());
    EXPECT_EQ(Taken({t.Caption,       t.OptionsGroup,  t.LevelLabel,      t.PuzzleNumberLabel, t.SizeLabel,
                     t.ThemeLabel,    t.PatternLabel,  t.TimerGroup,      t.Invisible,         t.Normal,
                     t.CountdownMode, t.TimeLabel,     t.WhenTimeExpires, t.KeepPlaying,       t.GameOver,
                     t.Start,         t.Cancel,        t.RandomHint,      t.NoPatternText,     t.LevelNames[0],
                     t.LevelNames[1], t.LevelNames[2], t.LevelNames[3],   t.LevelNames[4]}),
              MarksOf({TextTarget::NewPuzzle, TextTarget::LevelName}));
    // Spot checks tie single fields to fixed slots and show that group box captions keep their
    // surrounding spaces.
    EXPECT_EQ(t.TimerGroup, " T51 ");
    EXPECT_EQ(t.OptionsGroup, " T77 ");
    EXPECT_EQ(t.LevelNames[0], "T85");
    // A default-constructed set keeps the built-in English texts.
    EXPECT_EQ(dialogs::NewPuzzleTexts().TimerGroup, " Timer ");
}

TEST(DialogTexts, SoundOptionsTakesItsOwnSlots) {
    const dialogs::SoundOptionsTexts t(Marked());
    EXPECT_EQ(Taken({t.Caption, t.MusicVolumeLabel, t.EffectsVolumeLabel, t.Ok}), MarksOf({TextTarget::SoundOptions}));
    EXPECT_EQ(dialogs::SoundOptionsTexts().Ok, "OK");
}

// Shares the level-name slots with the New Puzzle dialog but reads its own slot for the options
// group.
TEST(DialogTexts, ThePrintDialogTakesItsOwnSlotsAndTheLevelNames) {
    const dialogs::PrintTexts t(Marked());
    EXPECT_EQ(Taken({t.PageCaption,   t.SingleCaption,  t.OptionsGroup,   t.PuzzlesLabel,    t.SizeLabel,
                     t.LevelLabel,    t.ThemeLabel,     t.PatternLabel,   t.Refresh,         t.Print,
                     t.Cancel,        t.ViewSolution,   t.GeneratingText, t.FinishedText,    t.NoPatternText,
                     t.MixedText,     t.MixedLevelText, t.PdfSavedText,   t.PrintFailedText, t.PreviewName,
                     t.LevelNames[0], t.LevelNames[1],  t.LevelNames[2],  t.LevelNames[3],   t.LevelNames[4]}),
              MarksOf({TextTarget::Print, TextTarget::LevelName}));
    EXPECT_EQ(t.OptionsGroup, " T78 ");
    EXPECT_EQ(t.MixedLevelText, "T84");
    EXPECT_EQ(t.MixedText, "T96");
    EXPECT_EQ(dialogs::PrintTexts().PreviewName, "Preview");
}

// Only slots aimed at the About box, none of the level names.
TEST(DialogTexts, TheAboutBoxTakesItsOwnSlots) {
    const dialogs::AboutTexts t(Marked());
    EXPECT_EQ(Taken({t.Caption, t.ContactLabel, t.WebLabel, t.MailDescription, t.WebAddressDescription,
                     t.DocumentDescription}),
              MarksOf({TextTarget::About}));
    EXPECT_EQ(dialogs::AboutTexts().ContactLabel, "Contact: ");
}
