// The New Puzzle dialog driven as a player would: controls set, Start or Cancel clicked.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DialogTestSupport.h"
#include "dialogs/Createsudokuform.h"
#include "platform/ProgramFolder.h"

namespace {

using namespace dialogs;

// Returned by the injected random source for every draw except the level draw, so a drawn puzzle
// number is easy to recognise in an outcome.
constexpr std::int32_t DrawnNumber = 4242;

// Item texts of a combo box in list order, so a whole list is compared in one expectation.
QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

class NewPuzzleDialogTest : public ::testing::Test {
protected:
    // The 9x9 section has two named slots of 81 characters and a slot 2 with text but no name; the
    // 6x6 section has one named slot of 36 characters.
    NewPuzzleDialogTest() {
        folder.Write("patterns.ini",
                     "[9x9]\nPatternCount=3\n"
                     "Pattern1Name=Diagonal\nPattern1=" +
                         std::string(81, '1') +
                         "\n"
                         "Pattern2=" +
                         std::string(81, '0') +
                         "\n"
                         "Pattern3Name=Frame\nPattern3=" +
                         std::string(40, '1') + "0" + std::string(40, '1') +
                         "\n"
                         "[6x6]\nPatternCount=1\nPattern1Name=Six\nPattern1=" +
                         std::string(36, '1') + "\n");
        // Points the program folder at the temporary folder so the dialog reads this patterns
        // file; the destructor resets it so later tests do not.
        platform::ProgramFolder::SetProgramFolder(folder.Path());

        // The array index is the board side minus four: 0 is 4x4, 2 is 6x6, 5 is 9x9 and 8 is
        // 12x12, a size the size list does not offer; 5x5 at index 1 gets no themes.
        request.ThemeNamesBySize[0] = {"Wood"};
        request.ThemeFilesBySize[0] = {"/themes/4x4 wood.ini"};
        request.ThemeNamesBySize[2] = {"Marble", "Wood"};
        request.ThemeFilesBySize[2] = {"/themes/6x6 marble.ini", "/themes/6x6 wood.ini"};
        request.ThemeNamesBySize[5] = {"Wood", "Night"};
        request.ThemeFilesBySize[5] = {"/themes/9x9 wood.ini", "/themes/9x9 night.ini"};
        request.ThemeNamesBySize[8] = {"Twelve"};
        request.ThemeFilesBySize[8] = {"/themes/12x12.ini"};
        // The 0 entry is left out of the countdown list, which then reads 00:05:00, 00:15:00 and
        // 99:00:00.
        request.CountdownMinutes = {5, 0, 15, 6000};
        // Level counts from 1 against the level list, so 2 selects "Medium" at index 1.
        request.Settings.Level = 2;
        request.Settings.PuzzleNumber = 11;
        request.Settings.SelectedSize = 9;

        // Records the bounds of each draw in order; the level draw, with high 5, returns 4 and any
        // other draw returns DrawnNumber.
        form.SetRandomSource([this](std::int32_t low, std::int32_t high) {
            draws.emplace_back(low, high);
            return high == 5 ? 4 : DrawnNumber;
        });
    }

    ~NewPuzzleDialogTest() override { platform::ProgramFolder::SetProgramFolder(""); }

    // The main window's steps: hand the lists and settings over, then show the dialog.
    void Show() {
        form.Prepare(request);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Clicks Start with the mouse and returns the outcome the dialog holds afterwards.
    const NewPuzzleOutcome& Start() {
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        return form.Outcome();
    }

    // Gives the number field the focus, types `keys` and moves the focus on.
    void TypeNumber(const QString& keys) {
        // Entering the field by mouse empties it, so each call starts from an empty field instead
        // of adding to the previous call's text.
        form.Edit2->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(form.Edit2, keys);
        // Moving the focus on by Tab is when the typed text is expected to be cut to a number or
        // replaced by the hint.
        form.ComboBox2->setFocus(Qt::TabFocusReason);
    }

    dialogs_test::TempFolder folder;
    NewPuzzleRequest request;
    TForm2 form;
    std::vector<std::pair<std::int32_t, std::int32_t>> draws;
};

// Checks the state before Prepare: object names, captions, list items, Normal and Game over
// checked, the countdown list disabled and Start as the default button.
TEST_F(NewPuzzleDialogTest, ControlsCarryTheirNamesAndDefaultCaptions) {
    const std::pair<const char*, const char*> captions[] = {
        {"GroupBox1", " Options "},
        {"Label1", "Level"},
        {"Label2", "Puzzle number"},
        {"Label5", "Size"},
        {"Label6", "Theme"},
        {"Label4", "Pattern"},
        {"GroupBox2", " Timer "},
        {"RadioButton1", "Invisible"},
        {"RadioButton2", "Normal"},
        {"RadioButton3", "Countdown"},
        {"Label7", "Time"},
        {"Label8", "When time expires:"},
        {"RadioButton4", "Keep playing"},
        {"RadioButton5", "Game over"},
        {"Button2", "Start"},
        {"Button3", "Cancel"},
    };
    for (const auto& [name, caption] : captions) {
        const QObject* control = form.findChild<QObject*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        const QString text = control->property(qobject_cast<const QGroupBox*>(control) ? "title" : "text").toString();
        EXPECT_EQ(text, QString::fromLatin1(caption)) << name;
    }
    EXPECT_EQ(form.windowTitle(), "New Puzzle");
    EXPECT_EQ(Items(form.ComboBox2), (QStringList{"Easy", "Medium", "Hard", "Very Hard", "Diabolic"}));
    EXPECT_EQ(Items(form.ComboBox3), (QStringList{"4x4", "5x5", "6x6", "7x7", "8x8", "9x9"}));
    EXPECT_TRUE(form.RadioButton2->isChecked());
    EXPECT_TRUE(form.RadioButton5->isChecked());
    EXPECT_FALSE(form.ComboBox5->isEnabled());
    EXPECT_TRUE(form.Button2->isDefault());
}

TEST_F(NewPuzzleDialogTest, StartWithTheShownChoicesStartsARandomPuzzle) {
    Show();
    EXPECT_EQ(form.ComboBox2->currentText(), "Medium");
    EXPECT_EQ(form.ComboBox3->currentText(), "9x9");
    EXPECT_EQ(Items(form.ComboBox4), (QStringList{"Wood", "Night"}));
    EXPECT_EQ(form.ComboBox4->currentIndex(), 0);
    EXPECT_EQ(form.ComboBox1->currentText(), "none");
    EXPECT_EQ(form.Edit2->text(), "Random (or click to enter)");

    const NewPuzzleOutcome& outcome = Start();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(outcome.Accepted);
    EXPECT_EQ(outcome.Settings.Level, 2);
    EXPECT_EQ(outcome.Settings.PuzzleNumber, DrawnNumber);
    // A single draw: level 2 lies inside the list, so only the number is drawn, because the field
    // shows the hint.
    EXPECT_EQ(draws, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, MaxPuzzleNumber}}));
    EXPECT_EQ(outcome.Settings.SelectedSize, 9);
    EXPECT_EQ(outcome.ChosenThemeFile, "/themes/9x9 wood.ini");
    EXPECT_EQ(outcome.ChosenPatternText, "");
    EXPECT_EQ(outcome.Settings.ThemeChoice, 0);
    EXPECT_EQ(outcome.Settings.PatternChoice, 0);
}

// Slot 2 of the 9x9 section has no name, so the list holds "none" and the two named slots, and
// index 2 picks Frame.
TEST_F(NewPuzzleDialogTest, PatternListOffersCompleteSlotsAndStartHandsOverItsText) {
    Show();
    EXPECT_EQ(Items(form.ComboBox1), (QStringList{"none", "Diagonal", "Frame"}));
    form.ComboBox1->setCurrentIndex(2);
    const NewPuzzleOutcome& outcome = Start();
    EXPECT_TRUE(outcome.Accepted);
    EXPECT_EQ(outcome.ChosenPatternText, std::string(40, '1') + "0" + std::string(40, '1'));
    EXPECT_EQ(outcome.Settings.PatternChoice, 2);
    ASSERT_EQ(form.PatternTexts().size(), 2u);
}

// Picking Night before the size changes walks through each branch of the theme rule; the pattern
// picked at 9x9 is reset to "none".
TEST_F(NewPuzzleDialogTest, SizeChangeKeepsAThemeOfTheSameNameElseTheFirstAndResetsThePattern) {
    Show();
    form.ComboBox4->setCurrentIndex(1);  // Night: no 6x6 theme of that name
    form.ComboBox1->setCurrentIndex(1);
    form.ComboBox3->setCurrentIndex(2);  // 6x6
    EXPECT_EQ(Items(form.ComboBox4), (QStringList{"Marble", "Wood"}));
    EXPECT_EQ(form.ComboBox4->currentText(), "Marble");
    EXPECT_EQ(Items(form.ComboBox1), (QStringList{"none", "Six"}));
    EXPECT_EQ(form.ComboBox1->currentIndex(), 0);

    form.ComboBox3->setCurrentIndex(5);  // back to 9x9: Marble is not there either
    EXPECT_EQ(form.ComboBox4->currentText(), "Wood");
    form.ComboBox3->setCurrentIndex(2);  // Wood exists at 6x6, second in its list
    EXPECT_EQ(form.ComboBox4->currentText(), "Wood");

    const NewPuzzleOutcome& outcome = Start();
    EXPECT_TRUE(outcome.Accepted);
    EXPECT_EQ(outcome.Settings.SelectedSize, 6);
    EXPECT_EQ(outcome.ChosenThemeFile, "/themes/6x6 wood.ini");
    // ThemeChoice is the position in the chosen size's list, so Wood gives 1 at 6x6 but 0 at 9x9.
    EXPECT_EQ(outcome.Settings.ThemeChoice, 1);
}

TEST_F(NewPuzzleDialogTest, NumberFieldTakesDigitsOnlyAndShowsTheHintForNoNumber) {
    Show();
    // Non-digits vanish, leading zeros go, a zero value counts as no number, and the largest
    // 32-bit value stays as typed.
    const std::pair<QString, QString> cases[] = {
        {"12ab-3.", "123"},
        {"007", "7"},
        {"0", "Random (or click to enter)"},
        {"9999999999", "Random (or click to enter)"},  // not a 32-bit number
        {"123456789012", "1234567890"},                // ten characters at most
        {"2147483647", "2147483647"},
    };
    // Each round types into an emptied field and leaves it; the shown text is what remains after
    // leaving.
    for (const auto& [keys, shown] : cases) {
        TypeNumber(keys);
        EXPECT_EQ(form.Edit2->text(), shown) << keys.toStdString();
    }
    // Even a typed number is cleared when the field is entered again by mouse.
    form.Edit2->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form.Edit2->text(), "") << "entering the field empties it";
}

// A focus change caused by a window switch neither normalises nor empties the field: "0815" keeps
// its leading zero, unlike leaving by Tab.
TEST_F(NewPuzzleDialogTest, SwitchingToAnotherWindowAndBackKeepsATypedNumber) {
    Show();
    form.Edit2->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(form.Edit2, "0815");
    // Sends the focus events directly with the reason a window switch gives, instead of activating
    // another window.
    for (const QEvent::Type type : {QEvent::FocusOut, QEvent::FocusIn}) {
        QFocusEvent event(type, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(form.Edit2, &event);
    }
    EXPECT_EQ(form.Edit2->text(), "0815");
}

TEST_F(NewPuzzleDialogTest, StartReadsTheTypedNumberOrDrawsOneForNone) {
    Show();
    // The too-large value is replaced by the hint on leaving, so Start finds no number and draws
    // DrawnNumber.
    TypeNumber("9999999999");
    EXPECT_EQ(Start().Settings.PuzzleNumber, DrawnNumber);

    Show();
    form.Edit2->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(form.Edit2, "0815");
    QTest::keyClick(form.Edit2, Qt::Key_Return);  // Enter in the field presses Start
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.Outcome().Accepted);
    EXPECT_EQ(form.Outcome().Settings.PuzzleNumber, 815);
}

// Timer choices written by Start and fed back through the request come back as the checked mode
// and the countdown position.
TEST_F(NewPuzzleDialogTest, CountdownChoicesAndTimerModeOutliveTheShowing) {
    Show();
    EXPECT_EQ(Items(form.ComboBox5), (QStringList{"00:05:00", "00:15:00", "99:00:00"}));
    EXPECT_FALSE(form.ComboBox5->isEnabled());
    form.RadioButton3->click();
    EXPECT_TRUE(form.ComboBox5->isEnabled());
    EXPECT_TRUE(form.RadioButton4->isEnabled());
    form.ComboBox5->setCurrentIndex(1);
    form.RadioButton4->click();
    NewPuzzleSettings settings = Start().Settings;
    EXPECT_TRUE(settings.Timer.ShowTimer);
    EXPECT_TRUE(settings.Timer.Countdown);
    EXPECT_FALSE(settings.Timer.EndGameOnTimeout);
    // Index 1 is 15 minutes: 15 × 60 = 900 seconds.
    EXPECT_EQ(settings.Timer.TimeoutSeconds, 900);

    // The next Show has only these settings from which to restore Countdown and the 15-minute
    // position.
    request.Settings = settings;
    Show();
    EXPECT_TRUE(form.RadioButton3->isChecked());
    EXPECT_EQ(form.ComboBox5->currentIndex(), 1);
    form.ComboBox5->setCurrentIndex(2);
    EXPECT_EQ(Start().Settings.Timer.TimeoutSeconds, 6000 * 60) << "99:00:00 counts down the full 6000 minutes";

    // Invisible disables the countdown list and writes ShowTimer and Countdown off with 0 seconds,
    // whatever countdown was remembered.
    Show();
    form.RadioButton1->click();
    EXPECT_FALSE(form.ComboBox5->isEnabled());
    settings = Start().Settings;
    EXPECT_FALSE(settings.Timer.ShowTimer);
    EXPECT_FALSE(settings.Timer.Countdown);
    EXPECT_EQ(settings.Timer.TimeoutSeconds, 0);
}

// The timer mode and the time-out choice are two groups of their own: clicking a checked button
// keeps it checked, and a click in one group never unchecks the other.
TEST_F(NewPuzzleDialogTest, TheTwoTimerGroupsEachKeepExactlyOneChoiceUnderClicks) {
    Show();
    const std::vector<QRadioButton*> modes{form.RadioButton1, form.RadioButton2, form.RadioButton3};
    const std::vector<QRadioButton*> expiry{form.RadioButton4, form.RadioButton5};
    auto checked = [](const std::vector<QRadioButton*>& group) {
        std::vector<QRadioButton*> on;
        for (QRadioButton* button : group)
            if (button->isChecked()) on.push_back(button);
        return on;
    };
    auto click = [](QRadioButton* button) {
        // Clicks at x 8, half way down, near the left edge where the radio indicator sits.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    };

    // The checked Normal is clicked again and must stay checked without touching the time-out
    // group.
    click(form.RadioButton2);  // the checked "Normal" again
    EXPECT_EQ(checked(modes), std::vector<QRadioButton*>{form.RadioButton2});
    EXPECT_EQ(checked(expiry), std::vector<QRadioButton*>{form.RadioButton5});

    // A click in the second group must not uncheck Countdown, nor must a second click on Countdown
    // itself.
    click(form.RadioButton3);
    click(form.RadioButton4);
    click(form.RadioButton3);
    EXPECT_EQ(checked(modes), std::vector<QRadioButton*>{form.RadioButton3});
    EXPECT_EQ(checked(expiry), std::vector<QRadioButton*>{form.RadioButton4});
    EXPECT_TRUE(form.ComboBox5->isEnabled());
    const NewPuzzleSettings settings = Start().Settings;
    EXPECT_TRUE(settings.Timer.Countdown) << "Start gives the countdown the player picked";
    EXPECT_FALSE(settings.Timer.EndGameOnTimeout);
}

// Screen readers and mnemonics name each field by its own label, not by its group box.
TEST_F(NewPuzzleDialogTest, EveryFieldIsNamedByItsOwnLabel) {
    Show();
    // Each label with the field it names; the buddy is the mnemonic target and the accessible
    // Label relation is what a screen reader reads.
    const std::pair<QLabel*, QWidget*> fields[] = {
        {form.Label1, form.ComboBox2}, {form.Label2, form.Edit2},     {form.Label5, form.ComboBox3},
        {form.Label6, form.ComboBox4}, {form.Label4, form.ComboBox1}, {form.Label7, form.ComboBox5},
    };
    for (const auto& [label, field] : fields) {
        EXPECT_EQ(label->buddy(), field) << label->text().toStdString();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(accessible, nullptr);
        QStringList labelledBy;
        for (const auto& [other, relation] : accessible->relations(QAccessible::Label))
            labelledBy << other->text(QAccessible::Name);
        // Its own label first; the group box around it comes after.
        ASSERT_FALSE(labelledBy.isEmpty()) << field->objectName().toStdString();
        EXPECT_EQ(labelledBy.front(), label->text()) << field->objectName().toStdString();
    }
    // The number field's accessible name is its label text, not the hint it shows.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Edit2)->text(QAccessible::Name), form.Label2->text());
}

// Each round changes size, theme and timer mode, then closes one way; the outcome is rejected and
// its settings equal the request's.
TEST_F(NewPuzzleDialogTest, CancelAndTheCloseBoxChangeNoSetting) {
    const std::pair<const char*, std::function<void(TForm2&)>> ways[] = {
        {"Cancel", [](TForm2& f) { QTest::mouseClick(f.Button3, Qt::LeftButton); }},
        {"close box", [](TForm2& f) { f.close(); }},
        {"Esc", [](TForm2& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
    };
    // Non-zero positions, so an outcome that wrote back the changed theme at index 0 would differ
    // from the request.
    request.Settings.ThemeChoice = 1;
    request.Settings.PatternChoice = 1;
    for (const auto& [what, close] : ways) {
        Show();
        form.ComboBox3->setCurrentIndex(2);
        form.ComboBox4->setCurrentIndex(0);
        form.RadioButton1->click();
        close(form);
        EXPECT_FALSE(form.isVisible()) << what;
        EXPECT_FALSE(form.Outcome().Accepted) << what;
        EXPECT_EQ(form.Outcome().Settings, request.Settings) << what;
        form.RadioButton2->click();
    }
}

// Positions inside the lists are restored; positions past a list's end fall back to its first
// entry.
TEST_F(NewPuzzleDialogTest, RememberedListPositionsAreRestoredWhenTheyFit) {
    request.Settings.ThemeChoice = 1;
    request.Settings.PatternChoice = 2;
    Show();
    EXPECT_EQ(form.ComboBox4->currentText(), "Night");
    EXPECT_EQ(form.ComboBox1->currentText(), "Frame");

    // Positions remembered from a longer list keep the first theme and "none", so Start
    // still starts a game.
    request.Settings.ThemeChoice = 5;
    // 9x9 has two themes and three pattern entries, so positions 5 and 9 both lie past the end.
    request.Settings.PatternChoice = 9;
    Show();
    EXPECT_EQ(form.ComboBox4->currentText(), "Wood");
    EXPECT_EQ(form.ComboBox1->currentText(), "none");
    EXPECT_TRUE(Start().Accepted);
}

// 5x5 has no theme list, so Start finds no theme file and closes without accepting; the size stays
// 9, the empty theme list is recorded as -1 and the reset pattern as 0.
TEST_F(NewPuzzleDialogTest, ASizeWithoutThemesClosesWithoutAGame) {
    Show();
    form.ComboBox1->setCurrentIndex(1);
    form.ComboBox3->setCurrentIndex(1);  // 5x5
    EXPECT_EQ(form.ComboBox4->count(), 0);
    const NewPuzzleOutcome& outcome = Start();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(outcome.Accepted);
    EXPECT_EQ(outcome.Settings.SelectedSize, 9);
    EXPECT_EQ(outcome.Settings.ThemeChoice, -1);
    EXPECT_EQ(outcome.Settings.PatternChoice, 0);
}

// Level 0 has no entry in the list, so nothing is selected and Start draws a level from 1 to 5;
// the fixture's source answers 4.
TEST_F(NewPuzzleDialogTest, ALevelOutsideTheListIsDrawnAtRandom) {
    request.Settings.Level = 0;  // a pattern puzzle rated 0
    Show();
    EXPECT_EQ(form.ComboBox2->currentIndex(), -1);
    EXPECT_EQ(Start().Settings.Level, 4);
    ASSERT_FALSE(draws.empty());
    // The level is drawn before the puzzle number.
    EXPECT_EQ(draws.front(), std::make_pair(1, 5));
}

// Size 12 is not in the size list, so the list falls back to its first entry and Start hands over
// 4x4 with its theme.
TEST_F(NewPuzzleDialogTest, ASizeTheDialogDoesNotOfferListsTheFirstSize) {
    request.Settings.SelectedSize = 12;
    Show();
    EXPECT_EQ(form.ComboBox3->currentText(), "4x4");
    EXPECT_EQ(Items(form.ComboBox4), QStringList{"Wood"});
    const NewPuzzleOutcome& outcome = Start();
    EXPECT_EQ(outcome.Settings.SelectedSize, 4);
    EXPECT_EQ(outcome.ChosenThemeFile, "/themes/4x4 wood.ini");
}

// ApplyTexts on a shown dialog keeps the level list's selection, so "Medium" at index 1 becomes
// "Mittel".
TEST_F(NewPuzzleDialogTest, LanguageTextsReplaceCaptionsAndLevelNames) {
    Show();
    NewPuzzleTexts texts;
    texts.Start = "Los";
    texts.NoPatternText = "keines";
    texts.LevelNames = {"Leicht", "Mittel", "Schwer", "Sehr schwer", "Teuflisch"};
    form.ApplyTexts(texts);
    EXPECT_EQ(form.Button2->text(), "Los");
    EXPECT_EQ(form.ComboBox1->itemText(0), "keines");
    EXPECT_EQ(form.ComboBox2->currentText(), "Mittel");
    EXPECT_EQ(form.LevelNames(), (std::vector<std::string>{"Leicht", "Mittel", "Schwer", "Sehr schwer", "Teuflisch"}));
}

// Execute prepares, runs the dialog modally and returns the outcome once it closes.
TEST_F(NewPuzzleDialogTest, ExecuteRunsTheModalDialogAndReturnsWhatStartChose) {
    // A zero-delay timer fires inside Execute's modal loop, which is when the dialog can be
    // driven; index 4 gives level 5.
    QTimer::singleShot(0, &form, [this] {
        form.ComboBox2->setCurrentIndex(4);
        form.Button2->click();
    });
    const NewPuzzleOutcome outcome = form.Execute(request);
    EXPECT_TRUE(outcome.Accepted);
    EXPECT_EQ(outcome.Settings.Level, 5);
    EXPECT_EQ(outcome.ChosenThemeFile, "/themes/9x9 wood.ini");
}

}  // namespace
