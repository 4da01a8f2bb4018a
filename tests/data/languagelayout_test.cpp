// Every shipped language shows whole: no text of New Puzzle, Sound Options, the print dialog
// or the About box is cut by its control, and the scene's label font draws every letter of
// the texts the labels show (through a fallback font where the label font has none).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/Aboutform.h"
#include "dialogs/Createsudokuform.h"
#include "dialogs/Mainoptions.h"
#include "dialogs/Printform.h"
#include "game/Gamestate.h"
#include "platform/FileBytes.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/RenderDevice.h"
#include "shell/Languagefile.h"

namespace {

const QString DataDir = KESTROVA_DATA_DIR;

// One language's file name with its texts by slot.
struct ShippedLanguage {
    std::string file;
    game::SlotTexts texts;
};

// Parses each *.txt in name order; a file that fails is reported and left out, so the count check
// in the dialog test then fails too.
std::vector<ShippedLanguage> ShippedLanguages() {
    std::vector<ShippedLanguage> languages;
    const QDir folder(DataDir + "/Languages");
    for (const QString& name : folder.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
        const std::optional<std::string> bytes =
            platform::ReadFileBytes(folder.filePath(name).toStdString(), shell::LanguageFileMaxBytes + 1);
        const std::optional<shell::Language> language = shell::ParseLanguageFile(bytes.value_or(std::string()));
        EXPECT_TRUE(language) << name.toStdString();
        if (language) languages.push_back({name.toStdString(), game::SlotTexts(language->Slots)});
    }
    return languages;
}

// Width a line edit has for its text.
int TextWidth(const QLineEdit& edit) {
    // Fills the same frame option a line edit paints with, so the style gives the contents
    // rectangle for this edit's size and frame width.
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    return contents.width() - margins.left() - margins.right() - 4;  // the edit keeps 2 pixels each side
}

// Width a list has for the entry it shows.
int TextWidth(const QComboBox& list) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    // The edit field rectangle the style returns depends on this flag, so it must match the list.
    option.editable = list.isEditable();
    return list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list).width();
}

// The controls of `dialog` shown in it whose text does not fit them, with that text.
std::vector<std::string> CutTexts(QWidget& dialog) {
    std::vector<std::string> cut;
    // Records a control whose text needs more pixels than it has, as its object name, the text and
    // both widths.
    const auto check = [&cut](const QWidget* widget, const QString& text, int needed, int has) {
        if (needed > has)
            cut.push_back(widget->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
                          std::to_string(needed) + " has " + std::to_string(has));
    };
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        // Controls hidden inside the dialog are skipped, since a hidden control shows no text.
        if (!widget->isVisibleTo(&dialog)) continue;
        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            // A word-wrapping label may break its text over lines, so its one-line size hint says
            // nothing of a cut.
            if (!label->wordWrap() && !label->text().isEmpty())
                check(label, label->text(), label->sizeHint().width(), label->width());
        } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (!button->text().isEmpty()) check(button, button->text(), button->sizeHint().width(), button->width());
        } else if (const auto* box = qobject_cast<QGroupBox*>(widget)) {
            // A group box's minimum size hint includes its title, so a narrower box cuts it.
            check(box, box->title(), box->minimumSizeHint().width(), box->width());
        } else if (const auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // An edit is judged by the advance of its text in its own font against the room inside
            // its frame.
            check(edit, edit->text(), edit->fontMetrics().horizontalAdvance(edit->text()), TextWidth(*edit));
        } else if (const auto* list = qobject_cast<QComboBox*>(widget)) {
            // Every entry of a list must fit, not only the one it shows now.
            for (int i = 0; i < list->count(); ++i)
                check(list, list->itemText(i), list->fontMetrics().horizontalAdvance(list->itemText(i)),
                      TextWidth(*list));
        }
    }
    return cut;
}

// Lays the dialog out as it shows.
void Show(QWidget& dialog) {
    // Processing the events lets the pending layout run, so every control has its final size
    // before it is measured.
    dialog.show();
    QApplication::processEvents();
}

class LanguageLayoutTest : public ::testing::Test {
protected:
    // Points the program folder at the data folder for the dialogs, and clears it afterwards so
    // later tests start without one.
    LanguageLayoutTest() { platform::ProgramFolder::SetProgramFolder(DataDir.toStdString()); }
    ~LanguageLayoutTest() override { platform::ProgramFolder::SetProgramFolder({}); }

    const std::vector<ShippedLanguage> languages = ShippedLanguages();
};

}  // namespace

TEST_F(LanguageLayoutTest, NoTextOfTheDialogsIsCut) {
    // Ten shipped files; fewer means one failed to parse or is missing.
    ASSERT_EQ(languages.size(), 10u);
    dialogs::TForm2 newPuzzle;
    dialogs::TForm3 soundOptions({}, {});
    dialogs::TForm4 about;
    dialogs::TForm5 print;
    dialogs::PrintRequest request;
    request.Mode = dialogs::PrintMode::Page;
    // The print dialog is prepared once, for a page of puzzles, before any texts are applied.
    print.Prepare(request);
    for (const ShippedLanguage& language : languages) {
        // The same four dialogs are reused for every language; each gets that language's texts
        // before it is shown.
        newPuzzle.ApplyTexts(dialogs::NewPuzzleTexts(language.texts));
        soundOptions.ApplyTexts(dialogs::SoundOptionsTexts(language.texts));
        about.ApplyTexts(dialogs::AboutTexts(language.texts));
        about.SetLinks({"player@kestrova.example", "Help/index.html"});
        print.ApplyTexts(dialogs::PrintTexts(language.texts));
        for (QWidget* dialog : std::initializer_list<QWidget*>{&newPuzzle, &soundOptions, &about, &print}) {
            Show(*dialog);
            EXPECT_EQ(CutTexts(*dialog), std::vector<std::string>())
                << language.file << " " << dialog->objectName().toStdString();
            // Hidden again so the next language's texts are laid out by a fresh show.
            dialog->hide();
        }
    }
}

TEST_F(LanguageLayoutTest, TheLabelFontDrawsEveryLetterOfTheLabelsInEveryLanguage) {
    const platform::IniFile layout((DataDir + "/Sudoku.ini").toStdString());
    const platform::Font font(layout.ReadInteger("Labels", "FontHeight", 20),
                              QString::fromStdString(layout.ReadString("Labels", "FontFace", "Arial")),
                              layout.ReadInteger("Labels", "TypeQuality", 2));
    for (const ShippedLanguage& language : languages) {
        const game::GameTexts texts(language.texts);
        QString shown;
        // All label texts and level names are joined into one string, so one layout shapes every
        // letter the labels can show in this language.
        for (const std::string& text : {texts.PlayText,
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
                                        texts.PuzzleNumberWord,
                                        texts.GenerationFailedText,
                                        texts.SolveCellPromptText,
                                        texts.DoingWellText,
                                        texts.MoreToGoText,
                                        texts.YouHaveText,
                                        texts.ErrorCountText})
            shown += QString::fromStdString(text);
        for (const std::string& name : texts.LevelNames) shown += QString::fromStdString(name);

        // QTextLayout picks a fallback font for letters the label font lacks; each glyph run
        // records the font it actually used.
        QTextLayout line(shown, font.QtFont());
        line.beginLayout();
        line.createLine();
        line.endLayout();
        int glyphs = 0;
        for (const QGlyphRun& run : line.glyphRuns()) {
            for (const quint32 glyph : run.glyphIndexes()) {
                // Glyph 0 is a font's missing-glyph box, so it means no font, fallback included,
                // had the letter.
                EXPECT_NE(glyph, 0u) << language.file << ": a letter without a glyph in "
                                     << run.rawFont().familyName().toStdString();
                ++glyphs;
            }
        }
        // Guards against an empty layout passing with no glyph checked.
        EXPECT_GT(glyphs, 0) << language.file;
    }
}
