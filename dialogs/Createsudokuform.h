// The New Puzzle dialog: level, puzzle number, board size, theme, pattern and timer mode.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "Newpuzzlechoices.h"
#include "Patterncatalogue.h"
#include "game/Texts.h"

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace dialogs {

// The dialog's texts, from the text catalogue: the built-in English or a language file's.
struct NewPuzzleTexts {
    explicit NewPuzzleTexts(const game::SlotTexts& texts = game::SlotTexts());

    QString Caption;
    QString OptionsGroup;
    QString LevelLabel;
    QString PuzzleNumberLabel;
    QString SizeLabel;
    QString ThemeLabel;
    QString PatternLabel;
    QString TimerGroup;
    QString Invisible;
    QString Normal;
    QString CountdownMode;
    QString TimeLabel;
    QString WhenTimeExpires;
    QString KeepPlaying;
    QString GameOver;
    QString Start;
    QString Cancel;
    QString RandomHint;
    QString NoPatternText;
    std::array<QString, 5> LevelNames;  // levels 1..5
};

// The New Puzzle dialog. One instance lives as long as the main window. The window calls
// Execute (or Prepare, then shows it) and copies the outcome's settings back; the choice
// rules themselves are the plain functions of Newpuzzlechoices.h.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // Prepares the dialog for `request`, shows it modally and returns what Start or Cancel left.
    NewPuzzleOutcome Execute(const NewPuzzleRequest& request);
    // The steps before a showing: takes the theme lists, the countdown lengths (the list is
    // rebuilt only when they changed, so the chosen length survives) and the settings, and
    // lists the themes and patterns of the size shown.
    void Prepare(const NewPuzzleRequest& request);
    // The result of the current or last showing.
    const NewPuzzleOutcome& Outcome() const { return outcome_; }

    // Replaces the captions, the level names, the hint and the "none" entry.
    void ApplyTexts(const NewPuzzleTexts& texts);
    const NewPuzzleTexts& Texts() const { return texts_; }
    // The level names as the level list shows them, level 1 first (UTF-8).
    std::vector<std::string> LevelNames() const;
    // Draws the random level and puzzle number from `random` instead of the dialog's own generator.
    void SetRandomSource(RandomRange random);

    // Rebuilds the theme list and the pattern list for `size` (4..16). With keepTheme, a theme
    // named like the one selected before the change stays selected.
    void FillThemesAndPatterns(std::int32_t size, bool keepTheme);
    // Fills the countdown list from the layout file's lengths and selects the first.
    void LoadTimeChoices(const std::vector<std::int32_t>& minutes);
    // Enables or disables the countdown length and the time-out choice.
    void SetCountdownControlsEnabled(bool enabled);

    // The patterns offered by the pattern list, line k for list entry k + 1.
    const std::vector<PatternEntry>& PatternTexts() const { return patterns_; }
    // The countdown list, parallel to ComboBox5.
    const std::vector<TimeChoice>& TimeChoices() const { return times_; }

    // Handlers.
    void FormShow();
    void ComboBox3Change();
    void Edit2Enter();
    void Edit2Exit();
    // True when the key is to be discarded: a typed character other than a digit.
    bool Edit2KeyPress(const QKeyEvent& event) const;
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Button2Click();
    void Button3Click();

    // Components.
    QGroupBox* GroupBox1;
    QLabel* Label1;
    QComboBox* ComboBox2;  // level
    QLabel* Label2;
    QLineEdit* Edit2;  // puzzle number
    QLabel* Label5;
    QComboBox* ComboBox3;  // size, parallel to DialogSizes
    QLabel* Label6;
    QComboBox* ComboBox4;  // theme
    QLabel* Label4;
    QComboBox* ComboBox1;  // pattern: "none", then the patterns of the size
    QGroupBox* GroupBox2;
    QRadioButton* RadioButton1;  // invisible
    QRadioButton* RadioButton2;  // normal
    QRadioButton* RadioButton3;  // countdown
    QWidget* Panel1;
    QLabel* Label7;
    QComboBox* ComboBox5;  // countdown length
    QLabel* Label8;
    QRadioButton* RadioButton4;  // keep playing
    QRadioButton* RadioButton5;  // game over
    QPushButton* Button2;        // Start
    QPushButton* Button3;        // Cancel

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NewPuzzleControls ReadControls() const;

    NewPuzzleTexts texts_;
    ThemeLists themeNames_;  // the theme names per size, as last handed in
    ThemeLists themeFiles_;  // the theme files per size, parallel to the names
    std::vector<std::int32_t> loadedMinutes_;
    std::vector<TimeChoice> times_;
    std::vector<PatternEntry> patterns_;
    std::string keptThemeName_;  // theme selected before a size change
    NewPuzzleSettings settings_;
    NewPuzzleOutcome outcome_;
    std::mt19937 generator_;
    RandomRange random_;
};

}  // namespace dialogs
