// The print dialog: a page of new puzzles or the puzzle being played, laid out by a print
// theme, previewed and printed.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Newpuzzlechoices.h"
#include "Patterncatalogue.h"
#include "Printchoices.h"
#include "Printpages.h"
#include "game/Texts.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

namespace platform {
class WebView;
}

namespace dialogs {

// The dialog's texts, from the text catalogue: the built-in English or a language file's.
struct PrintTexts {
    explicit PrintTexts(const game::SlotTexts& texts = game::SlotTexts());

    QString PageCaption;
    QString SingleCaption;
    QString OptionsGroup;
    QString PuzzlesLabel;
    QString SizeLabel;
    QString LevelLabel;
    QString ThemeLabel;
    QString PatternLabel;
    QString Refresh;
    QString Print;
    QString Cancel;
    QString ViewSolution;
    QString GeneratingText;
    QString FinishedText;
    QString NoPatternText;
    QString MixedText;       // the pattern list's entry for mixed patterns
    QString MixedLevelText;  // the level list's first entry: levels mixed
    // Shown with the PDF's path on the next line when there is no printer.
    QString PdfSavedText;
    QString PrintFailedText;
    QString PreviewName;                // accessible name of the preview
    std::array<QString, 5> LevelNames;  // levels 1..5
};

// The print dialog. One instance lives as long as the main window, which calls Execute for
// each of its two print commands. The pages go to the per-user print folder (Printthemes.h).
class TForm5 : public QDialog {
    Q_OBJECT

public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

    // Prepares the dialog for `request`, shows it modally and returns what it printed.
    PrintOutcome Execute(const PrintRequest& request);
    // The steps before a showing: caption, theme list, level names, then page or single mode
    // (single mode builds its page at once).
    void Prepare(const PrintRequest& request);
    // What the current or last showing printed.
    const PrintOutcome& Outcome() const { return outcome_; }

    // Replaces every caption and text; the level list is refilled with "Mixed" and the names.
    void ApplyTexts(const PrintTexts& texts);
    const PrintTexts& Texts() const { return texts_; }
    // Draws the page's puzzle numbers, levels and patterns from `random` instead of the
    // dialog's own generator.
    void SetRandomSource(RandomRange random);
    // Writes the PDF even when the system has a printer (tests never print on paper).
    void SetPdfOnly(bool pdfOnly) { pdfOnly_ = pdfOnly; }

    // The page last built.
    const PageDescription& Page() const { return page_; }
    // The Print button may act: set shortly after a build, cleared by any change.
    bool PrintAllowed() const { return printAllowed_; }
    // The patterns the pattern list offers, in list order (after "none" and any "Mixed").
    const std::vector<PatternEntry>& PrintPatterns() const { return patterns_; }

    // Operations.
    void FillPrintThemes(const std::vector<std::string>& themes);
    void SelectDefaultPrintTheme();
    void LoadPrintPatterns(std::int32_t size);
    void PreparePagePrint();
    void PrepareSinglePrint(const PrintedPuzzle& puzzle);
    void BuildAndPreview();
    void ShowGenerationProgress(std::size_t i, std::size_t n);
    void InvalidatePrint();
    void LockPrintOptions();
    void UnlockPrintOptions();
    void NavigatePreview(const QString& url);

    // Handlers.
    void FormShow();
    void FormClose();
    void Button1Click();  // Print
    void Button2Click();  // Cancel
    void Button3Click();  // Refresh
    void CheckBox2Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox5Change();
    void PrintEnableTimer();

    // Components.
    QWidget* Panel1;
    QGroupBox* GroupBox1;
    QLabel* Label1;
    QComboBox* ComboBox1;  // puzzles on the page
    QLabel* Label2;
    QComboBox* ComboBox2;  // size, parallel to DialogSizes
    QLabel* Label3;
    QComboBox* ComboBox3;  // level: "Mixed", then levels 1..5
    QLabel* Label4;
    QComboBox* ComboBox4;  // print theme
    QLabel* Label5;
    QComboBox* ComboBox5;  // pattern: "none", "Mixed" when offered, then the patterns
    QPushButton* Button3;  // Refresh
    QPushButton* Button1;  // Print
    QPushButton* Button2;  // Cancel
    QCheckBox* CheckBox2;  // View Solution
    QLabel* Label6;        // progress caption, then the finished caption
    QLabel* Label7;        // progress count
    QProgressBar* ProgressBar1;
    QTimer* PrintEnable;
    platform::WebView* CppWebBrowser1;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::array<QComboBox*, 5> OptionLists() const;
    PageChoices ReadPageChoices() const;
    // Shows the page file `name` of the print folder when it exists.
    void ShowPageFile(const char* name);
    void SetCaptionForMode();

    PrintTexts texts_;
    bool pageMode_ = false;
    std::int32_t printSize_ = 4;
    std::vector<PatternEntry> patterns_;
    bool mixedOffered_ = false;
    bool printAllowed_ = false;
    std::array<bool, 5> savedListStates_{};
    std::string defaultTheme_;
    PrintedPuzzle current_;
    PageDescription page_;
    std::string folder_;  // the print folder of the last build
    PrintOutcome outcome_;
    bool pdfOnly_ = false;
    std::mt19937 generator_;
    RandomRange random_;
};

}  // namespace dialogs
