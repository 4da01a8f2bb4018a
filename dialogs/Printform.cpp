/*
 * Builds the print dialog: five option lists and three buttons above an embedded web preview.
 * Execute runs Prepare, which sets page or single mode, then shows the dialog. Refresh (Button3)
 * plans or copies the puzzles, writes the puzzle and solution pages into the print folder and
 * shows one of them in the preview. Print (Button1) sends the puzzle page to the printer or to a
 * PDF. A change to any option list after a build turns Print off, and a short single-shot timer
 * after each build decides, through printAllowed_, whether Print may act.
 */
#include "Printform.h"
#include "Widgets.h"

#include "platform/Random.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "Printthemes.h"
#include "platform/WebView.h"

namespace dialogs {

namespace {

// Client area the dialog opens with.
constexpr int DefaultWidth = 684;
constexpr int DefaultHeight = 573;
// Delay after a build before Print may act.
constexpr int PrintEnableMilliseconds = 5;
// Blanks after the progress caption, so the label keeps its width for the longer texts.
constexpr int GeneratingPadding = 12;
// Name of the PDF written when there is no printer.
constexpr const char* PdfFile = "print.pdf";

// Selects `index` without running the list's change handler, as a selection made by the
// program and not by the player.
void Select(QComboBox* list, int index) {
    // The blocker lasts only to the end of this function, so later changes made by the player
    // still reach the handler.
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(index);
}

// The file URL of a local path, as the preview takes it.
QString FileUrl(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)).toString(); }

}  // namespace

// The level names are read in level order 1..5, the order ComboBox3 lists them after its Mixed
// entry.
PrintTexts::PrintTexts(const game::SlotTexts& texts) {
    using game::TextSlot;
    const auto text = [&texts](TextSlot slot) { return QString::fromStdString(texts[slot]); };
    PageCaption = text(TextSlot::PrintPageCaption);
    SingleCaption = text(TextSlot::PrintSingleCaption);
    OptionsGroup = text(TextSlot::PrintOptionsGroup);
    PuzzlesLabel = text(TextSlot::PrintPuzzlesOnPage);
    SizeLabel = text(TextSlot::PrintSize);
    LevelLabel = text(TextSlot::PrintLevel);
    ThemeLabel = text(TextSlot::PrintTheme);
    PatternLabel = text(TextSlot::PrintPattern);
    Refresh = text(TextSlot::PrintRefresh);
    Print = text(TextSlot::PrintPrint);
    Cancel = text(TextSlot::PrintCancel);
    ViewSolution = text(TextSlot::PrintViewSolution);
    GeneratingText = text(TextSlot::PrintGenerating);
    FinishedText = text(TextSlot::PrintFinished);
    NoPatternText = text(TextSlot::PrintNoPattern);
    MixedText = text(TextSlot::PrintMixedPattern);
    MixedLevelText = text(TextSlot::PrintMixedLevel);
    PdfSavedText = text(TextSlot::PrintPdfSaved);
    PrintFailedText = text(TextSlot::PrintFailed);
    PreviewName = text(TextSlot::PrintPreviewName);
    LevelNames = {text(TextSlot::LevelEasy), text(TextSlot::LevelMedium), text(TextSlot::LevelHard),
                  text(TextSlot::LevelVeryHard), text(TextSlot::LevelDiabolic)};
}

// The generator is seeded from the clock; SetRandomSource(nullptr) installs the default draw on
// it, so random_ is set before any build can run.
TForm5::TForm5(QWidget* parent) : QDialog(parent), generator_(platform::ClockSeed()) {
    setObjectName(QStringLiteral("Form5"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    SetRandomSource(nullptr);

    Panel1 = Make<QWidget>(this, "Panel1");
    GroupBox1 = Make<QGroupBox>(Panel1, "GroupBox1");
    Label1 = Make<QLabel>(GroupBox1, "Label1");
    ComboBox1 = MakeList(GroupBox1, "ComboBox1");
    Label2 = Make<QLabel>(GroupBox1, "Label2");
    ComboBox2 = MakeList(GroupBox1, "ComboBox2");
    Label3 = Make<QLabel>(GroupBox1, "Label3");
    ComboBox3 = MakeList(GroupBox1, "ComboBox3");
    Label4 = Make<QLabel>(GroupBox1, "Label4");
    ComboBox4 = MakeList(GroupBox1, "ComboBox4");
    Label5 = Make<QLabel>(GroupBox1, "Label5");
    ComboBox5 = MakeList(GroupBox1, "ComboBox5");
    Button3 = Make<QPushButton>(Panel1, "Button3");
    Button1 = Make<QPushButton>(Panel1, "Button1");
    Button2 = Make<QPushButton>(Panel1, "Button2");
    CheckBox2 = Make<QCheckBox>(Panel1, "CheckBox2");
    Label6 = Make<QLabel>(Panel1, "Label6");
    Label7 = Make<QLabel>(Panel1, "Label7");
    ProgressBar1 = Make<QProgressBar>(Panel1, "ProgressBar1");
    PrintEnable = Make<QTimer>(this, "PrintEnable");
    CppWebBrowser1 = Make<platform::WebView>(this, "CppWebBrowser1");

    // Labels and lists are paired by index, so the order OptionLists returns decides which label
    // names which list; setBuddy lets a label's mnemonic move focus to its list.
    const std::array<QLabel*, 5> labels{Label1, Label2, Label3, Label4, Label5};
    const std::array<QComboBox*, 5> lists = OptionLists();
    auto* options = new QGridLayout(GroupBox1);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setBuddy(lists[i]);
        options->addWidget(labels[i], static_cast<int>(i), 0);
        options->addWidget(lists[i], static_cast<int>(i), 1, Qt::AlignLeft);
    }
    options->setColumnStretch(1, 1);

    Label6->setWordWrap(true);
    Label6->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ProgressBar1->setTextVisible(false);
    auto* actions = new QVBoxLayout;
    actions->addWidget(Button3);
    actions->addWidget(Button1);
    actions->addWidget(Button2);
    actions->addWidget(CheckBox2);
    actions->addStretch();

    // The progress and the messages of a build or a print, across the whole panel.
    auto* status = new QHBoxLayout;
    status->addWidget(Label6, 1);
    status->addWidget(Label7);
    status->addWidget(ProgressBar1);

    auto* choices = new QHBoxLayout;
    choices->addWidget(GroupBox1, 1);
    choices->addLayout(actions);
    auto* panel = new QVBoxLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addLayout(choices);
    panel->addLayout(status);

    auto* form = new QVBoxLayout(this);
    form->addWidget(Panel1);
    form->addWidget(CppWebBrowser1, 1);
    resize(DefaultWidth, DefaultHeight);

    // ComboBox2 lists DialogSizes in order, so its position is an index into DialogSizes, which
    // ComboBox2Change and PreparePagePrint rely on.
    for (const char* choice : PuzzlesPerPageChoices) ComboBox1->addItem(QString::fromLatin1(choice));
    for (const std::int32_t size : DialogSizes) ComboBox2->addItem(QStringLiteral("%1x%1").arg(size));
    PrintEnable->setSingleShot(true);
    PrintEnable->setInterval(PrintEnableMilliseconds);

    // The handlers are connected before the lists are filled; every later fill made by the program
    // blocks signals, so it does not count as a change by the player.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] { ComboBox3Change(); });
    connect(ComboBox4, &QComboBox::currentIndexChanged, this, [this] { ComboBox4Change(); });
    connect(ComboBox5, &QComboBox::currentIndexChanged, this, [this] { ComboBox5Change(); });
    connect(PrintEnable, &QTimer::timeout, this, [this] { PrintEnableTimer(); });

    // The pattern list gets its "none" entry first, because ApplyTexts only renames an entry 0
    // that already exists.
    ComboBox5->addItem(texts_.NoPatternText);
    ApplyTexts(texts_);
    Label6->hide();
    Label7->hide();
    ProgressBar1->hide();
    // Print stays off until a build has succeeded.
    InvalidatePrint();
}

TForm5::~TForm5() = default;

// exec blocks until the dialog closes; Prepare has reset outcome_, so Cancel returns Printed false
// and no file.
PrintOutcome TForm5::Execute(const PrintRequest& request) {
    Prepare(request);
    exec();
    return outcome_;
}

void TForm5::Prepare(const PrintRequest& request) {
    outcome_ = PrintOutcome{};
    // The level names replace the dialog's own only when their count matches. They are stored in
    // texts_, so later showings that give none keep them.
    if (request.LevelNames.size() == texts_.LevelNames.size()) {
        PrintTexts texts = texts_;
        for (std::size_t i = 0; i < texts.LevelNames.size(); ++i)
            texts.LevelNames[i] = QString::fromStdString(request.LevelNames[i]);
        ApplyTexts(texts);
    }
    defaultTheme_ = request.DefaultTheme;
    FillPrintThemes(request.Themes);
    pageMode_ = request.Mode == PrintMode::Page;
    SetCaptionForMode();
    if (pageMode_) {
        // Every showing in page mode starts from 6 puzzles per page, 9x9 and the Mixed level.
        Select(ComboBox1, static_cast<int>(PuzzlesPerPageChoices.size()) - 1);  // 6
        Select(ComboBox2, DialogSizeIndex(9));
        Select(ComboBox3, 0);
        PreparePagePrint();
    } else {
        PrepareSinglePrint(request.Current);
    }
}

void TForm5::ApplyTexts(const PrintTexts& texts) {
    texts_ = texts;
    SetCaptionForMode();
    GroupBox1->setTitle(texts_.OptionsGroup);
    Label1->setText(texts_.PuzzlesLabel);
    Label2->setText(texts_.SizeLabel);
    Label3->setText(texts_.LevelLabel);
    Label4->setText(texts_.ThemeLabel);
    Label5->setText(texts_.PatternLabel);
    Button3->setText(texts_.Refresh);
    Button1->setText(texts_.Print);
    Button2->setText(texts_.Cancel);
    CheckBox2->setText(texts_.ViewSolution);
    ProgressBar1->setAccessibleName(texts_.GeneratingText);
    CppWebBrowser1->setAccessibleName(texts_.PreviewName);

    // The level list is rebuilt with the new names but keeps its position; when nothing was
    // selected it falls back to Mixed.
    const int level = ComboBox3->currentIndex();
    {
        const QSignalBlocker quiet(ComboBox3);
        ComboBox3->clear();
        ComboBox3->addItem(texts_.MixedLevelText);
        for (const QString& name : texts_.LevelNames) ComboBox3->addItem(name);
        ComboBox3->setCurrentIndex(level < 0 ? 0 : level);
    }
    // Only the fixed entries are renamed; entry 1 is Mixed only when Mixed is offered.
    if (ComboBox5->count() > 0) ComboBox5->setItemText(0, texts_.NoPatternText);
    if (mixedOffered_ && ComboBox5->count() > 1) ComboBox5->setItemText(1, texts_.MixedText);
}

void TForm5::SetRandomSource(RandomRange random) {
    if (random) {
        random_ = std::move(random);
        return;
    }
    // The default draw captures this and uses generator_, so it is valid for as long as the dialog
    // exists.
    random_ = [this](std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(generator_);
    };
}

void TForm5::FillPrintThemes(const std::vector<std::string>& themes) {
    const QSignalBlocker quiet(ComboBox4);
    ComboBox4->clear();
    for (const std::string& theme : themes) ComboBox4->addItem(QString::fromStdString(theme));
    // After each refill the default theme is looked up again by name, so a changed theme list
    // still selects it, or entry 0 when it is absent.
    SelectDefaultPrintTheme();
}

void TForm5::SelectDefaultPrintTheme() {
    std::vector<std::string> themes;
    for (int i = 0; i < ComboBox4->count(); ++i) themes.push_back(ComboBox4->itemText(i).toStdString());
    Select(ComboBox4, DefaultThemeIndex(themes, defaultTheme_));
}

void TForm5::LoadPrintPatterns(std::int32_t size) {
    // A size outside 4..16 leaves the previous patterns and printSize_ as they were.
    if (size < 4 || size > 16) return;
    patterns_ = PrintablePatterns(ReadProgramPatterns(size), size);
    // Mixed is offered only in page mode with two patterns or more, so in single mode the patterns
    // start at entry 1, as PatternListIndex counts them.
    mixedOffered_ = OffersMixedPatterns(pageMode_, patterns_.size());
    {
        const QSignalBlocker quiet(ComboBox5);
        ComboBox5->clear();
        ComboBox5->addItem(texts_.NoPatternText);
        if (mixedOffered_) ComboBox5->addItem(texts_.MixedText);
        for (const PatternEntry& pattern : patterns_) ComboBox5->addItem(QString::fromStdString(pattern.Name));
        ComboBox5->setCurrentIndex(0);
    }
    // printSize_ is set only here, after the patterns of that size are loaded; BuildAndPreview
    // asks the engine for puzzles of this size.
    printSize_ = size;
}

void TForm5::PreparePagePrint() {
    pageMode_ = true;
    for (QComboBox* list : OptionLists()) list->setEnabled(true);
    InvalidatePrint();
    Button3->setEnabled(true);
    Button3->setDefault(true);
    Button1->setDefault(false);
    Label6->hide();
    Label7->hide();
    ProgressBar1->setValue(0);
    ProgressBar1->hide();
    // The max with 0 covers a size list with nothing selected (-1), which then means 4x4.
    LoadPrintPatterns(DialogSizes[static_cast<std::size_t>(std::max(ComboBox2->currentIndex(), 0))]);
}

void TForm5::PrepareSinglePrint(const PrintedPuzzle& puzzle) {
    pageMode_ = false;
    current_ = puzzle;
    Label6->hide();
    Label7->hide();
    ProgressBar1->hide();
    // A puzzle can be printed only with a size in 4..16 and an answer of 2 x Size x Size bytes,
    // for example 162 bytes for 9x9.
    const bool usable = puzzle.Size >= 4 && puzzle.Size <= 16 &&
                        puzzle.Answer.size() == static_cast<std::size_t>(2 * puzzle.Size * puzzle.Size);
    if (!usable) {
        // Nothing to print: every option and Refresh stay off, and the preview stays blank.
        InvalidatePrint();
        for (QComboBox* list : OptionLists()) list->setEnabled(false);
        Button3->setEnabled(false);
        NavigatePreview(QStringLiteral("about:blank"));
        return;
    }

    // Single mode prints one puzzle, so the puzzles-per-page list is fixed at "1"; every list
    // except the theme list is locked to the puzzle's own settings.
    Select(ComboBox1, 0);
    ComboBox1->setEnabled(false);
    const auto size = std::find(DialogSizes.begin(), DialogSizes.end(), puzzle.Size);
    // A size that DialogSizes does not hold (10..16) leaves the size list with nothing selected.
    Select(ComboBox2, size == DialogSizes.end() ? -1 : static_cast<int>(size - DialogSizes.begin()));
    ComboBox2->setEnabled(false);
    // The patterns are loaded before the lookup below, because LoadPrintPatterns rebuilds the
    // pattern list and resets it to "none".
    LoadPrintPatterns(puzzle.Size);
    // Level k is list entry k because entry 0 is Mixed; a level outside 0..5 clears the selection.
    Select(ComboBox3, puzzle.Level >= 0 && puzzle.Level <= 5 ? puzzle.Level : -1);
    ComboBox3->setEnabled(false);

    int pattern = PatternListIndex(patterns_, puzzle.PatternText);
    if (pattern < 0) {
        // A pattern the catalogue no longer holds (a loaded game): listed under its own name.
        patterns_.push_back({puzzle.PatternName, puzzle.PatternText});
        const QSignalBlocker quiet(ComboBox5);
        ComboBox5->addItem(QString::fromStdString(puzzle.PatternName));
        pattern = ComboBox5->count() - 1;
    }
    Select(ComboBox5, pattern);
    ComboBox5->setEnabled(false);
    ComboBox4->setEnabled(true);

    InvalidatePrint();
    Button3->setEnabled(true);
    Button3->setDefault(true);
    Button1->setDefault(false);
    // Single mode builds at once, so the preview shows the played puzzle without pressing Refresh.
    BuildAndPreview();
}

void TForm5::BuildAndPreview() {
    // Print and Refresh stay off for the whole build, so neither can start another action halfway
    // through it.
    InvalidatePrint();
    Button3->setEnabled(false);
    PageDescription page;
    page.ThemeName = ComboBox4->currentIndex() >= 0 ? ComboBox4->currentText().toStdString() : std::string();
    page.PuzzlesPerPage = ComboBox1->currentText().toStdString();
    page.PrintSize = printSize_;
    for (const QString& name : texts_.LevelNames) page.LevelNames.push_back(name.toStdString());

    if (pageMode_) {
        Label6->setText(texts_.GeneratingText + QString(GeneratingPadding, QLatin1Char(' ')));
        Label6->show();
        // repaint draws the label at once, because the build below runs on this thread without
        // returning to the event loop.
        Label6->repaint();
        Label7->show();
        ProgressBar1->show();
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The whole page is planned before the first engine call; puzzle i then fills slot i of
        // each page array.
        const std::vector<PlannedPuzzle> planned = PlanPage(ReadPageChoices(), random_);
        for (std::size_t i = 0; i < planned.size(); ++i) {
            ShowGenerationProgress(i + 1, planned.size());
            const MadePuzzle made = MakePagePuzzle(planned[i], printSize_);
            page.PagePuzzles[i] = made.Answer;
            page.PagePuzzleNumbers[i] = planned[i].Number;
            page.PageLevels[i] = made.Level;
            page.PagePatternNames[i] = planned[i].PatternName;
        }
        QGuiApplication::restoreOverrideCursor();
    } else {
        // Single mode takes the stored answer, and the pattern name exactly as the pattern list
        // shows it.
        page.PagePuzzles[0] = current_.Answer;
        page.PagePuzzleNumbers[0] = current_.PuzzleNumber;
        page.PageLevels[0] = current_.Level;
        page.PagePatternNames[0] = ComboBox5->currentText().toStdString();
    }
    page_ = std::move(page);

    // Pages are built only when there is a print folder: it is emptied, the theme files are copied
    // in, then the puzzle page and the solution page are written; the && skips the solution page
    // when the puzzle page fails.
    folder_ = PrintFolder();
    bool built = false;
    if (!folder_.empty()) {
        ClearPrintFolder(folder_);
        CopyThemeFiles(page_.ThemeName, folder_);
        built = BuildPrintPage(page_, false, folder_) && BuildPrintPage(page_, true, folder_);
    }
    // InvalidatePrint unchecked the box at the start, so after a build this shows the puzzle page.
    ShowPageFile(CheckBox2->isChecked() ? SolutionPageFile : PuzzlePageFile);

    Label6->setText(texts_.FinishedText);
    // The finished note, Print and the solution check box come back only when both pages were
    // written.
    Label6->setVisible(built);
    Button1->setEnabled(built);
    CheckBox2->setEnabled(built);
    Label7->hide();
    ProgressBar1->hide();
    Button3->setEnabled(true);
    // Print does nothing until the timer fires and copies Button1's state into printAllowed_.
    PrintEnable->start();
}

void TForm5::ShowGenerationProgress(std::size_t i, std::size_t n) {
    // Example: the third of six puzzles shows "(3 / 6)" with the bar at 3 of 6.
    Label7->setText(QStringLiteral("(%1 / %2)").arg(i).arg(n));
    ProgressBar1->setMaximum(static_cast<int>(n));
    ProgressBar1->setValue(static_cast<int>(i));
    Label6->repaint();
    Label7->repaint();
}

void TForm5::InvalidatePrint() {
    printAllowed_ = false;
    Button1->setEnabled(false);
    CheckBox2->setEnabled(false);
    // Unchecking a checked box fires CheckBox2Click, which switches the preview back to the puzzle
    // page.
    CheckBox2->setChecked(false);
}

void TForm5::LockPrintOptions() {
    const std::array<QComboBox*, 5> lists = OptionLists();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // The states are saved before locking, so the unlock restores the lists that single mode
        // keeps disabled as disabled.
        savedListStates_[i] = lists[i]->isEnabled();
        lists[i]->setEnabled(false);
    }
}

void TForm5::UnlockPrintOptions() {
    const std::array<QComboBox*, 5> lists = OptionLists();
    for (std::size_t i = 0; i < lists.size(); ++i) lists[i]->setEnabled(savedListStates_[i]);
}

void TForm5::NavigatePreview(const QString& url) { CppWebBrowser1->Navigate(url); }

// Single mode keeps the preview that Prepare built; page mode has built nothing yet, so old files
// are cleared and the preview is blanked.
void TForm5::FormShow() {
    if (!pageMode_) return;
    ClearPrintFolder(PrintFolder());
    NavigatePreview(QStringLiteral("about:blank"));
}

// Stopping the timer keeps it from firing after the dialog has closed.
void TForm5::FormClose() { PrintEnable->stop(); }

void TForm5::Button1Click() {
    // printAllowed_ stays false until the timer after a build has fired, which keeps Print from
    // acting straight after a build.
    if (!printAllowed_) return;
    LockPrintOptions();
    InvalidatePrint();
    Button3->setEnabled(false);

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string pdf = folder_ + PdfFile;
    // Only the puzzle page is sent, whichever page the preview shows.
    const platform::PrintResult result =
        platform::PrintPage({folder_ + PuzzlePageFile, pdf, pdfOnly_, platform::PdfPaper::SystemDefault});
    QGuiApplication::restoreOverrideCursor();
    switch (result.Status) {
        // On Failed, outcome_ keeps its earlier value, so an earlier successful print in the same
        // showing is still reported.
        case platform::PrintStatus::Printed: outcome_ = {true, {}}; break;
        case platform::PrintStatus::SavedAsPdf:
            outcome_ = {true, pdf};
            Label6->setText(texts_.PdfSavedText + QLatin1Char('\n') + QString::fromStdString(pdf));
            Label6->show();
            break;
        case platform::PrintStatus::Failed:
            Label6->setText(texts_.PrintFailedText);
            Label6->show();
            break;
    }

    // After printing, Print stays available, so the same page can be printed again without a new
    // build.
    UnlockPrintOptions();
    Button1->setEnabled(true);
    Button3->setEnabled(true);
    CheckBox2->setEnabled(true);
    printAllowed_ = true;
}

void TForm5::Button2Click() { reject(); }

void TForm5::Button3Click() { BuildAndPreview(); }

void TForm5::CheckBox2Click() { ShowPageFile(CheckBox2->isChecked() ? SolutionPageFile : PuzzlePageFile); }

void TForm5::ComboBox1Change() {
    // Only a change made after a finished build turns Print off; while Print is already off there
    // is nothing to take back.
    if (Button1->isEnabled()) InvalidatePrint();
}

void TForm5::ComboBox2Change() {
    const int index = ComboBox2->currentIndex();
    // A new size reloads the patterns of that size and resets the pattern list to "none".
    if (index >= 0) LoadPrintPatterns(DialogSizes[static_cast<std::size_t>(index)]);
    if (Button1->isEnabled()) InvalidatePrint();
}

void TForm5::ComboBox3Change() {
    if (Button1->isEnabled()) InvalidatePrint();
}

void TForm5::ComboBox4Change() {
    if (Button1->isEnabled()) InvalidatePrint();
}

void TForm5::ComboBox5Change() {
    if (Button1->isEnabled()) InvalidatePrint();
}

void TForm5::PrintEnableTimer() {
    PrintEnable->stop();
    // If an option change turned Print off before the timer fired, printAllowed_ stays false.
    printAllowed_ = Button1->isEnabled();
}

void TForm5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only shows made by the program, not ones coming from the window system, run FormShow;
    // hideEvent filters in the same way.
    if (!event->spontaneous()) FormShow();
}

void TForm5::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) FormClose();
    QDialog::hideEvent(event);
}

// This order matches the labels in the constructor and the slots of savedListStates_.
std::array<QComboBox*, 5> TForm5::OptionLists() const {
    return {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5};
}

PageChoices TForm5::ReadPageChoices() const {
    PageChoices choices;
    choices.PuzzlesPerPage = ComboBox1->currentText().toStdString();
    choices.LevelIndex = ComboBox3->currentIndex();
    // The raw list position is passed on, so the "none" and Mixed entries are counted as PlanPage
    // expects.
    choices.PatternIndex = ComboBox5->currentIndex();
    choices.MixedOffered = mixedOffered_;
    choices.Patterns = patterns_;
    choices.NoPatternText = texts_.NoPatternText.toStdString();
    return choices;
}

void TForm5::ShowPageFile(const char* name) {
    // Without a print folder the preview is left unchanged.
    if (folder_.empty()) return;
    const std::string file = folder_ + name;
    // A page file that does not exist leaves the previous preview in place.
    if (QFileInfo::exists(QString::fromStdString(file))) NavigatePreview(FileUrl(file));
}

void TForm5::SetCaptionForMode() { setWindowTitle(pageMode_ ? texts_.PageCaption : texts_.SingleCaption); }

}  // namespace dialogs
