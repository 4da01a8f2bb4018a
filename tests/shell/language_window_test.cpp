// The language menu of the real main window: built at the first showing from the files below
// Languages/, a click applies a file to the menus, the toolbar, the dialogs and the board's
// labels, a corrupt file changes nothing, and the choice comes back at the next start.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "dialogs/Aboutform.h"
#include "dialogs/Createsudokuform.h"
#include "dialogs/Mainoptions.h"
#include "dialogs/Printform.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "shell/Dxmaincode.h"

using namespace shell;
using namespace shelltest;

namespace {

const QString ShippedLanguages = QStringLiteral(KESTROVA_DATA_DIR "/Languages/");

// The lines of a shipped language file.
QStringList ShippedLines(const QString& file) {
    // Reads a shipped file as its lines of text; the fixture re-encodes them, so the copies always
    // have the byte-order mark and CR LF endings, whatever the shipped bytes end with.
    QFile in(ShippedLanguages + file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    // Skips the two-byte byte-order mark; each remaining pair of bytes becomes one QChar, and the
    // integer division drops a stray odd byte.
    const QByteArray bytes = in.readAll().mid(2);
    QString text(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // Relies on the file ending in CR LF: without it, removeLast would drop the real last line.
    lines.removeLast();  // after the last line end
    return lines;
}

// A language file's bytes: a byte-order mark and the lines in UTF-16 little-endian, each
// ending in CR LF.
std::string FileBytes(const QStringList& lines) {
    // Each UTF-16 unit is written low byte first; for example, 'ü' (U+00FC) becomes FC 00.
    std::string bytes = "\xFF\xFE";
    for (const QString& line : lines) {
        const QString withEnd = line + QStringLiteral("\r\n");
        for (const QChar c : withEnd) {
            bytes.push_back(static_cast<char>(c.unicode() & 0xFF));
            bytes.push_back(static_cast<char>(c.unicode() >> 8));
        }
    }
    return bytes;
}

// Each test gets a fresh program folder holding four language files, and the stored language
// choice is cleared before any window exists.
class LanguageWindowTest : public ::testing::Test {
protected:
    // withTitle is handed to the folder; only LanguageWindowTitleTest sets it, and its test
    // expects the window to open on the title screen.
    explicit LanguageWindowTest(bool withTitle = false) : folder(withTitle) {
        // An empty stored choice means the window starts without applying a language file, so the
        // built-in English texts are the baseline.
        platform::SettingsStore().WriteString("ActiveLanguage", "");
        // The toolbar is shown so the tooltip of ToolButton1 can be compared with the menu text.
        platform::SettingsStore().WriteBool("ShowToolbar", true);
        folder.Write("Languages/German.txt", FileBytes(ShippedLines("German.txt")));
        folder.Write("Languages/Russian.txt", FileBytes(ShippedLines("Russian.txt")));
        QStringList broken = ShippedLines("German.txt").mid(0, 104);  // one line short
        broken[0] = QStringLiteral("Kaputt");
        folder.Write("Languages/Broken.txt", FileBytes(broken));
        QStringList gaps = ShippedLines("German.txt");
        gaps[0] = QStringLiteral("Lücken");
        gaps[40] = QString();  // Exit
        folder.Write("Languages/Gaps.txt", FileBytes(gaps));
    }
    // Resets the global program folder so the next test does not resolve paths into this test's
    // temporary folder.
    ~LanguageWindowTest() override { platform::ProgramFolder::SetProgramFolder({}); }

    std::string LanguagePath(const std::string& file) const { return folder.Path() + "/Languages/" + file; }

    // Turns each menu item into "objectName text", with " *" when it is checked, so order, names
    // and check marks compare in one vector.
    static std::vector<std::string> Items(const TForm1& window) {
        std::vector<std::string> items;
        for (const QAction* item : window.Selectlanguage1->actions())
            items.push_back(item->objectName().toStdString() + " " + item->text().toStdString() +
                            (item->isChecked() ? " *" : ""));
        return items;
    }

    // Finds the item by its object name, such as "MenuLang2", and triggers it as a click would. A
    // failed ASSERT here ends only this helper; the test goes on.
    static void Choose(TForm1& window, const char* item) {
        QAction* action = window.Selectlanguage1->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    // Starts a 4 x 4 pattern puzzle through New Puzzle and waits until it is on the board.
    static void NewPuzzle(TForm1& window) {
        // Queued before the trigger, this runs at the next event processing, after New Puzzle has
        // opened its dialog. It fills the dialog and presses its start button.
        QTimer::singleShot(0, &window, [&window] {
            window.Form2->ComboBox3->setCurrentIndex(0);
            window.Form2->ComboBox1->setCurrentIndex(1);
            // 4321 is the puzzle number checked below, which proves the dialog's values reached
            // the game.
            window.Form2->Edit2->setText(QStringLiteral("4321"));
            window.Form2->Button2->click();
        });
        window.Command("CreateSudoku1")->trigger();
        // Puzzle creation is deferred through DelayCreateTimer. Once that timer stops, the new
        // puzzle is on the board.
        ASSERT_TRUE(WaitUntil([&] { return !window.DelayCreateTimer->isActive(); }));
        ASSERT_EQ(window.CurrentGame().State.Puzzle.PuzzleNumber, 4321);
    }

    ProgramFolder folder;
};

class LanguageWindowTitleTest : public LanguageWindowTest {
protected:
    LanguageWindowTitleTest() : LanguageWindowTest(true) {}
};

// What the message box shown during `action` said; it is closed with its OK button.
struct Message {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// The timer is queued before the action runs, so it fires inside the message box's own event loop.
// It copies what the box says and clicks OK, which lets the action return. If no QMessageBox is
// the active modal widget, `seen` stays default: empty texts and NoIcon.
Message MessageDuring(const std::function<void()>& action) {
    Message seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        box->button(QMessageBox::Ok)->click();
    });
    action();
    return seen;
}

}  // namespace

TEST_F(LanguageWindowTest, TheMenuListsTheLanguagesAtTheFirstShowingWithNothingCheckedWithoutAChoice) {
    TForm1 window(folder.Path());
    EXPECT_TRUE(window.Selectlanguage1->actions().isEmpty()) << "built at the first showing";
    window.show();
    const std::vector<std::string> expected{"MenuLang0 Kaputt", "MenuLang1 Lücken", "MenuLang2 Deutsch",
                                            "MenuLang3 Русский"};
    EXPECT_EQ(Items(window), expected);
    for (const QAction* item : window.Selectlanguage1->actions()) EXPECT_TRUE(item->isCheckable());
    // No language is active yet, so the menus, the toolbar and the dialogs still hold the built-in
    // English texts.
    EXPECT_EQ(window.ActiveLanguageFile(), "");
    EXPECT_EQ(window.Command("Exit1")->text(), "Exit");
    EXPECT_EQ(window.Command("ToolButton1")->toolTip(), "New Puzzle...");
    EXPECT_EQ(window.Form2->windowTitle(), "New Puzzle");

    // A second showing must not rebuild the menu or add items a second time.
    window.hide();
    window.show();
    EXPECT_EQ(Items(window), expected) << "only the first showing builds the menu";
}

TEST_F(LanguageWindowTest, ALanguageReachesMenusHintsDialogsAndTheBoardAndChecksOnlyItsItem) {
    TForm1 window(folder.Path());
    window.show();
    // A puzzle is started first so the status and indicator labels exist and can be re-worded.
    NewPuzzle(window);
    const game::GameState& state = window.CurrentGame().State;
    ASSERT_EQ(state.Labels.StatusText, "Play Kestrova!");

    // MenuLang2 is German.txt. A single choice re-words the menus, the toolbar hints, every dialog
    // and the combo box entries.
    Choose(window, "MenuLang2");
    EXPECT_EQ(window.ActiveLanguageFile(), LanguagePath("German.txt"));
    EXPECT_EQ(Items(window), (std::vector<std::string>{"MenuLang0 Kaputt", "MenuLang1 Lücken", "MenuLang2 Deutsch *",
                                                       "MenuLang3 Русский"}));
    EXPECT_EQ(window.File1->title(), "Spiel");
    EXPECT_EQ(window.Command("Exit1")->text(), "Beenden");
    EXPECT_EQ(window.Command("CreateSudoku1")->text(), "Neues Rätsel...");
    EXPECT_EQ(window.Command("ToolButton1")->toolTip(), "Neues Rätsel...");
    EXPECT_EQ(window.Form2->windowTitle(), "Neues Rätsel");
    EXPECT_EQ(window.Form2->Button2->text(), "Starten");
    EXPECT_EQ(window.Form2->GroupBox1->title(), " Optionen ");
    EXPECT_EQ(window.Form2->ComboBox2->itemText(4), "Teuflisch");
    EXPECT_EQ(window.Form3->windowTitle(), "Soundeinstellungen");
    EXPECT_EQ(window.Form4->windowTitle(), "Über Kestrova");
    EXPECT_EQ(window.Form5->Button3->text(), "Aktualisieren");
    EXPECT_EQ(window.Form5->ComboBox3->itemText(1), "Leicht");

    // The board's labels take the new words at once.
    const std::string level = state.Texts.LevelNames[static_cast<std::size_t>(state.Puzzle.Level - 1)];
    EXPECT_EQ(state.Labels.StatusText, "Viel Spaß mit Kestrova!");
    EXPECT_EQ(state.Labels.IndicatorText, "Rätselnummer: 4321 - Stufe: " + level);
    EXPECT_NE(level, game::GameTexts().LevelNames[static_cast<std::size_t>(state.Puzzle.Level - 1)]);

    // Switching from one language to another moves the check mark, so only the Russian item stays
    // checked.
    Choose(window, "MenuLang3");
    EXPECT_EQ(window.ActiveLanguageFile(), LanguagePath("Russian.txt"));
    EXPECT_EQ(Items(window), (std::vector<std::string>{"MenuLang0 Kaputt", "MenuLang1 Lücken", "MenuLang2 Deutsch",
                                                       "MenuLang3 Русский *"}));
    EXPECT_EQ(window.Command("Exit1")->text(), "Выход");
    EXPECT_EQ(window.Form3->Button1->text(), "ОК");
    EXPECT_EQ(state.Labels.StatusText, "Kestrova — приятной игры!");

    // Choosing the checked item again keeps it checked.
    Choose(window, "MenuLang3");
    EXPECT_TRUE(window.Selectlanguage1->actions()[3]->isChecked());
}

TEST_F(LanguageWindowTest, ACorruptFileIsReportedAndChangesNoTextAndNoCheck) {
    TForm1 window(folder.Path());
    window.show();
    NewPuzzle(window);
    Choose(window, "MenuLang2");
    const game::GameState& state = window.CurrentGame().State;
    // The indicator is saved before the failed choice, so it can be shown unchanged afterwards.
    const std::string indicator = state.Labels.IndicatorText;

    // MessageDuring closes the error box with OK, so the choice returns and the state can be
    // inspected.
    const Message message = MessageDuring([&] { Choose(window, "MenuLang0"); });
    EXPECT_EQ(message.title, "Error");
    EXPECT_EQ(message.text, "Language file corrupted!");
    EXPECT_EQ(message.icon, QMessageBox::Critical);
    EXPECT_EQ(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // After the refused file, the active file, the check mark, the menu texts, the combo box
    // counts and contents, and the board texts all still come from German.
    EXPECT_EQ(window.ActiveLanguageFile(), LanguagePath("German.txt"));
    EXPECT_EQ(Items(window), (std::vector<std::string>{"MenuLang0 Kaputt", "MenuLang1 Lücken", "MenuLang2 Deutsch *",
                                                       "MenuLang3 Русский"}));
    EXPECT_EQ(window.Command("Exit1")->text(), "Beenden");
    EXPECT_EQ(window.Form2->ComboBox2->count(), 5);
    EXPECT_EQ(window.Form2->ComboBox2->itemText(0), "Leicht");
    EXPECT_EQ(window.Form5->ComboBox3->count(), 6);
    EXPECT_EQ(state.Texts.PlayText, "Viel Spaß mit Kestrova!");
    EXPECT_EQ(state.Labels.IndicatorText, indicator);
}

TEST_F(LanguageWindowTest, AnEmptyLineBringsBackTheBuiltInTextAnotherLanguageHadReplaced) {
    TForm1 window(folder.Path());
    window.show();
    Choose(window, "MenuLang2");
    ASSERT_EQ(window.Command("Exit1")->text(), "Beenden");
    Choose(window, "MenuLang1");
    EXPECT_EQ(window.Command("Exit1")->text(), "Exit");
    EXPECT_EQ(window.File1->title(), "Spiel");
}

TEST_F(LanguageWindowTitleTest, OnTheTitleScreenTheStatusAndIndicatorStayAsTheyAre) {
    TForm1 window(folder.Path());
    window.show();
    game::GameState& state = window.CurrentGame().State;
    // The title fixture makes the window open on the title screen. There, a language choice
    // re-words the menus but leaves the status and indicator labels as they were set.
    ASSERT_EQ(state.Screen.ScreenMode, game::TScreenMode::Title);
    state.Labels.StatusText = "status before";
    state.Labels.IndicatorText = "indicator before";
    Choose(window, "MenuLang2");
    EXPECT_EQ(window.Command("Exit1")->text(), "Beenden");
    EXPECT_EQ(state.Labels.StatusText, "status before");
    EXPECT_EQ(state.Labels.IndicatorText, "indicator before");
    EXPECT_EQ(state.Screen.ScreenMode, game::TScreenMode::Title);
}

TEST_F(LanguageWindowTest, TheChoiceIsStoredAtTheFinalCloseAndAppliedAtTheNextStart) {
    {
        TForm1 window(folder.Path());
        window.show();
        Choose(window, "MenuLang3");
        // The first close only moves to the end screen and refuses. The second close is the final
        // one, and it stores the choice.
        EXPECT_FALSE(window.close());  // the end screen
        EXPECT_TRUE(window.close());
    }
    // The choice is stored as the full path of the file, and it is read back at the next
    // construction.
    EXPECT_EQ(platform::SettingsStore().ReadString("ActiveLanguage", ""), LanguagePath("Russian.txt"));
    {
        TForm1 window(folder.Path());
        window.show();
        EXPECT_EQ(window.Command("Exit1")->text(), "Выход");
        EXPECT_TRUE(window.Selectlanguage1->actions()[3]->isChecked());
    }

    // The stored file is gone: the layout file's language is applied instead, even from
    // outside the Languages folder, and no item is checked for it.
    platform::SettingsStore().WriteString("ActiveLanguage", folder.Path() + "/Languages/Gone.txt");
    folder.Write("Other/Deutsch.txt", FileBytes(ShippedLines("German.txt")));
    folder.Write("Sudoku.ini", "[Locale]\nLanguage=Other\\Deutsch.txt\n");
    TForm1 window(folder.Path());
    window.show();
    EXPECT_EQ(window.Command("Exit1")->text(), "Beenden");
    EXPECT_EQ(window.ActiveLanguageFile(), folder.Path() + "/Other/Deutsch.txt");
    // That file is not one of the menu's Languages items, so no item is checked although German is
    // applied.
    for (const QAction* item : window.Selectlanguage1->actions()) EXPECT_FALSE(item->isChecked());
}

TEST_F(LanguageWindowTest, AStoredCorruptFileIsReportedAtTheFirstShowingAndEnglishStays) {
    // A stored choice naming the corrupt file is applied at the first showing, so the error box
    // appears during show().
    platform::SettingsStore().WriteString("ActiveLanguage", LanguagePath("Broken.txt"));
    TForm1 window(folder.Path());
    const Message message = MessageDuring([&] { window.show(); });
    EXPECT_EQ(message.text, "Language file corrupted!");
    EXPECT_EQ(window.Command("Exit1")->text(), "Exit");
    EXPECT_EQ(window.ActiveLanguageFile(), "");
    for (const QAction* item : window.Selectlanguage1->actions()) EXPECT_FALSE(item->isChecked());
}
