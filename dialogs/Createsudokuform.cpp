/*
 * Implements the New Puzzle dialog: level, puzzle number, size, theme and pattern, plus the timer
 * mode and countdown options. Execute runs Prepare, which stores the request's theme lists and
 * settings, reloads the countdown lengths only when they differ and fills the theme and pattern
 * lists for the size. It then runs the dialog modally, and the first show calls FormShow, which
 * restores the saved selections. Changing the size refills both lists. Start passes the controls,
 * lists, times, settings and random source to StartChoices, whose result becomes both the returned
 * outcome and the settings for the next showing. An event filter on the number field clears it on
 * entry, rewrites it on exit and blocks non-digit keys.
 */
#include "Createsudokuform.h"
#include "Widgets.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/Random.h"

namespace dialogs {

namespace {

// Characters the puzzle number field holds at most.
constexpr int PuzzleNumberLength = 10;
// Characters a theme or pattern list is wide enough for, whatever it holds.
constexpr int ListWidthInCharacters = 24;

// A theme or pattern list: wide enough for ListWidthInCharacters whatever it holds.
QComboBox* MakeWideList(QWidget* parent, const char* name) {
    // AdjustToMinimumContentsLengthWithIcon sizes the list by minimumContentsLength, not by its
    // longest item. Refilling it for another size then leaves its width, and through the
    // fixed-size layout the dialog's width, unchanged.
    auto* list = MakeList(parent, name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(ListWidthInCharacters);
    return list;
}

// Focus changes that are not the player moving between the dialog's fields: a context menu
// opening, or the dialog losing or regaining the active window.
bool IsFieldChange(Qt::FocusReason reason) {
    // Focus that leaves or returns for these reasons does not run Edit2Enter or Edit2Exit. Opening
    // the field's context menu therefore does not wipe what the player typed.
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace

// LevelNames runs from Easy to Diabolic, so list index i is level i + 1, the mapping FormShow uses
// with settings_.Level - 1.
NewPuzzleTexts::NewPuzzleTexts(const game::SlotTexts& texts) {
    using game::TextSlot;
    const auto text = [&texts](TextSlot slot) { return QString::fromStdString(texts[slot]); };
    Caption = text(TextSlot::NewPuzzleCaption);
    OptionsGroup = text(TextSlot::NewPuzzleOptionsGroup);
    LevelLabel = text(TextSlot::NewPuzzleLevel);
    PuzzleNumberLabel = text(TextSlot::NewPuzzlePuzzleNumber);
    SizeLabel = text(TextSlot::NewPuzzleSize);
    ThemeLabel = text(TextSlot::NewPuzzleTheme);
    PatternLabel = text(TextSlot::NewPuzzlePattern);
    TimerGroup = text(TextSlot::NewPuzzleTimerGroup);
    Invisible = text(TextSlot::NewPuzzleInvisible);
    Normal = text(TextSlot::NewPuzzleNormal);
    CountdownMode = text(TextSlot::NewPuzzleCountdown);
    TimeLabel = text(TextSlot::NewPuzzleTime);
    WhenTimeExpires = text(TextSlot::NewPuzzleWhenTimeExpires);
    KeepPlaying = text(TextSlot::NewPuzzleKeepPlaying);
    GameOver = text(TextSlot::NewPuzzleGameOver);
    Start = text(TextSlot::NewPuzzleStart);
    Cancel = text(TextSlot::NewPuzzleCancel);
    RandomHint = text(TextSlot::NewPuzzleRandomHint);
    NoPatternText = text(TextSlot::NewPuzzleNoPattern);
    LevelNames = {text(TextSlot::LevelEasy), text(TextSlot::LevelMedium), text(TextSlot::LevelHard),
                  text(TextSlot::LevelVeryHard), text(TextSlot::LevelDiabolic)};
}

// The clock-seeded generator_ must exist before SetRandomSource(nullptr) installs the default
// draw, which captures this and uses generator_.
TForm2::TForm2(QWidget* parent) : QDialog(parent), generator_(platform::ClockSeed()) {
    setObjectName(QStringLiteral("Form2"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    SetRandomSource(nullptr);

    GroupBox1 = Make<QGroupBox>(this, "GroupBox1");
    Label1 = Make<QLabel>(GroupBox1, "Label1");
    ComboBox2 = MakeList(GroupBox1, "ComboBox2");
    Label2 = Make<QLabel>(GroupBox1, "Label2");
    Edit2 = Make<QLineEdit>(GroupBox1, "Edit2");
    Label5 = Make<QLabel>(GroupBox1, "Label5");
    ComboBox3 = MakeList(GroupBox1, "ComboBox3");
    Label6 = Make<QLabel>(GroupBox1, "Label6");
    ComboBox4 = MakeWideList(GroupBox1, "ComboBox4");
    Label4 = Make<QLabel>(GroupBox1, "Label4");
    ComboBox1 = MakeWideList(GroupBox1, "ComboBox1");

    GroupBox2 = Make<QGroupBox>(this, "GroupBox2");
    RadioButton1 = Make<QRadioButton>(GroupBox2, "RadioButton1");
    RadioButton2 = Make<QRadioButton>(GroupBox2, "RadioButton2");
    RadioButton3 = Make<QRadioButton>(GroupBox2, "RadioButton3");
    Panel1 = Make<QWidget>(GroupBox2, "Panel1");
    Label7 = Make<QLabel>(Panel1, "Label7");
    ComboBox5 = MakeList(Panel1, "ComboBox5");
    Label8 = Make<QLabel>(Panel1, "Label8");
    RadioButton4 = Make<QRadioButton>(Panel1, "RadioButton4");
    RadioButton5 = Make<QRadioButton>(Panel1, "RadioButton5");

    Button2 = Make<QPushButton>(this, "Button2");
    Button3 = Make<QPushButton>(this, "Button3");
    Button2->setDefault(true);

    auto* options = new QGridLayout(GroupBox1);
    options->addWidget(Label1, 0, 0);
    options->addWidget(ComboBox2, 0, 1, Qt::AlignLeft);
    options->addWidget(Label2, 1, 0);
    options->addWidget(Edit2, 1, 1);
    options->addWidget(Label5, 2, 0);
    options->addWidget(ComboBox3, 2, 1, Qt::AlignLeft);
    options->addWidget(Label6, 3, 0);
    options->addWidget(ComboBox4, 3, 1);
    options->addWidget(Label4, 4, 0);
    options->addWidget(ComboBox1, 4, 1);

    auto* countdown = new QGridLayout(Panel1);
    countdown->setContentsMargins(16, 0, 0, 0);
    countdown->addWidget(Label7, 0, 0);
    countdown->addWidget(ComboBox5, 0, 1, Qt::AlignLeft);
    countdown->addWidget(Label8, 1, 0, 1, 2);
    countdown->addWidget(RadioButton4, 2, 0, 1, 2);
    countdown->addWidget(RadioButton5, 3, 0, 1, 2);
    countdown->setColumnStretch(1, 1);

    auto* timer = new QVBoxLayout(GroupBox2);
    timer->addWidget(RadioButton1);
    timer->addWidget(RadioButton2);
    timer->addWidget(RadioButton3);
    timer->addWidget(Panel1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);

    auto* form = new QVBoxLayout(this);
    // SetFixedSize pins the dialog to its layout's size hint. The player cannot resize it, and it
    // follows changes of content such as translated texts.
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addWidget(GroupBox1);
    form->addWidget(GroupBox2);
    form->addLayout(buttons);

    // Filled before the size list's signal is connected at the connect calls below, so adding
    // items here does not run ComboBox3Change.
    for (const std::int32_t size : DialogSizes) ComboBox3->addItem(QStringLiteral("%1x%1").arg(size));
    ComboBox3->setCurrentIndex(DialogSizeIndex(9));
    // Two groups of their own: left to Qt's grouping by parent, the five buttons of the Timer
    // box acted as one, so a click on the checked "Normal" unchecked it.
    auto* modes = new QButtonGroup(this);
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3}) modes->addButton(button);
    auto* expiry = new QButtonGroup(this);
    for (QRadioButton* button : {RadioButton4, RadioButton5}) expiry->addButton(button);
    // Normal timer and "Game over" on expiry are the defaults. The toggled signals are not
    // connected yet, so the countdown controls are disabled explicitly at the end of the
    // constructor.
    RadioButton2->setChecked(true);
    RadioButton5->setChecked(true);

    // Each field is named by its own label (screen readers, keyboard mnemonics).
    Label1->setBuddy(ComboBox2);
    Label2->setBuddy(Edit2);
    Label5->setBuddy(ComboBox3);
    Label6->setBuddy(ComboBox4);
    Label4->setBuddy(ComboBox1);
    Label7->setBuddy(ComboBox5);

    // A length limit that, unlike QLineEdit's own, leaves the longer hint text in place.
    Edit2->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^.{0,%1}$").arg(PuzzleNumberLength)), Edit2));
    // The filter handles key presses and focus changes of the number field.
    Edit2->installEventFilter(this);

    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] { ComboBox3Change(); });
    // toggled fires both when a button is checked and when it is unchecked; only the button being
    // checked runs its handler.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton2Click();
    });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton3Click();
    });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

    // Index 0 of the pattern list is always the "no pattern" entry. ApplyTexts renames it, and
    // FillThemesAndPatterns re-adds it first.
    ComboBox1->addItem(texts_.NoPatternText);
    ComboBox1->setCurrentIndex(0);
    ApplyTexts(texts_);
    SetCountdownControlsEnabled(false);
}

TForm2::~TForm2() = default;

// The outcome is returned for Start and for Cancel alike. A cancel or close leaves the value set
// by Prepare and FormShow, with Accepted false and the settings passed in.
NewPuzzleOutcome TForm2::Execute(const NewPuzzleRequest& request) {
    Prepare(request);
    exec();
    return outcome_;
}

void TForm2::Prepare(const NewPuzzleRequest& request) {
    themeNames_ = request.ThemeNamesBySize;
    themeFiles_ = request.ThemeFilesBySize;
    // Rebuilding the countdown list would reset its selection to the first entry, so it is
    // reloaded only when the lengths differ.
    if (request.CountdownMinutes != loadedMinutes_) LoadTimeChoices(request.CountdownMinutes);
    settings_ = request.Settings;
    outcome_ = NewPuzzleOutcome{false, settings_, {}, {}};
    // The lists follow the size the size list will show, so that a size the dialog does not
    // offer cannot leave another size's themes and patterns under "4x4".
    FillThemesAndPatterns(DialogSizes[static_cast<std::size_t>(DialogSizeIndex(settings_.SelectedSize))], false);
}

void TForm2::ApplyTexts(const NewPuzzleTexts& texts) {
    // Kept so the number field is re-translated only while it still shows the old hint; a number
    // the player typed stays.
    const QString oldHint = texts_.RandomHint;
    texts_ = texts;
    setWindowTitle(texts_.Caption);
    GroupBox1->setTitle(texts_.OptionsGroup);
    Label1->setText(texts_.LevelLabel);
    Label2->setText(texts_.PuzzleNumberLabel);
    Label5->setText(texts_.SizeLabel);
    Label6->setText(texts_.ThemeLabel);
    Label4->setText(texts_.PatternLabel);
    GroupBox2->setTitle(texts_.TimerGroup);
    RadioButton1->setText(texts_.Invisible);
    RadioButton2->setText(texts_.Normal);
    RadioButton3->setText(texts_.CountdownMode);
    Label7->setText(texts_.TimeLabel);
    Label8->setText(texts_.WhenTimeExpires);
    RadioButton4->setText(texts_.KeepPlaying);
    RadioButton5->setText(texts_.GameOver);
    Button2->setText(texts_.Start);
    Button3->setText(texts_.Cancel);

    // clear() leaves the level list with no selection, so the index is saved and restored around
    // the refill.
    const int level = ComboBox2->currentIndex();
    ComboBox2->clear();
    for (const QString& name : texts_.LevelNames) ComboBox2->addItem(name);
    ComboBox2->setCurrentIndex(level);

    if (ComboBox1->count() > 0) ComboBox1->setItemText(0, texts_.NoPatternText);
    if (Edit2->text() == oldHint) Edit2->setText(texts_.RandomHint);
}

// The level list's current texts, in list order, as ApplyTexts last set them.
std::vector<std::string> TForm2::LevelNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < ComboBox2->count(); ++i) names.push_back(ComboBox2->itemText(i).toStdString());
    return names;
}

void TForm2::SetRandomSource(RandomRange random) {
    // A non-empty callable replaces the source. An empty one installs the default, a uniform draw
    // from generator_ over low..high inclusive.
    if (random) {
        random_ = std::move(random);
        return;
    }
    random_ = [this](std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(generator_);
    };
}

void TForm2::FillThemesAndPatterns(std::int32_t size, bool keepTheme) {
    const std::vector<std::string>& names = ListOfSize(themeNames_, size);
    ComboBox4->clear();
    for (const std::string& name : names) ComboBox4->addItem(QString::fromStdString(name));
    // With keepTheme, KeptThemeIndex picks the index for the name saved by ComboBox3Change.
    // Otherwise the first theme is chosen, or -1 when the size has no themes.
    ComboBox4->setCurrentIndex(keepTheme ? KeptThemeIndex(names, keptThemeName_) : names.empty() ? -1 : 0);

    // The patterns are re-read from the program folder for this size on every refill; patterns_
    // keeps them for StartChoices.
    patterns_ = ReadProgramPatterns(size);
    ComboBox1->clear();
    ComboBox1->addItem(texts_.NoPatternText);
    for (const PatternEntry& pattern : patterns_) ComboBox1->addItem(QString::fromStdString(pattern.Name));
    ComboBox1->setCurrentIndex(0);

    outcome_.ChosenThemeFile.clear();
}

void TForm2::LoadTimeChoices(const std::vector<std::int32_t>& minutes) {
    // Remembered so Prepare can tell whether the next request's lengths differ.
    loadedMinutes_ = minutes;
    times_ = BuildTimeChoices(minutes);
    ComboBox5->clear();
    for (const TimeChoice& choice : times_) ComboBox5->addItem(QString::fromStdString(choice.Text));
    if (ComboBox5->count() > 0) ComboBox5->setCurrentIndex(0);
}

void TForm2::SetCountdownControlsEnabled(bool enabled) {
    // The casts give the braced list one element type, QWidget*, so it can be iterated.
    for (QWidget* control :
         {static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label8), static_cast<QWidget*>(ComboBox5),
          static_cast<QWidget*>(RadioButton4), static_cast<QWidget*>(RadioButton5)})
        control->setEnabled(enabled);
}

void TForm2::FormShow() {
    // Resets the outcome on every show, in case the dialog is shown without Prepare.
    outcome_ = NewPuzzleOutcome{false, settings_, {}, {}};
    // A saved level outside the list gives -1, no level selected. A theme or pattern choice of -1
    // keeps the selection Prepare made, and an out-of-range choice also keeps the current index.
    ComboBox2->setCurrentIndex(RestoredIndex(settings_.Level - 1, ComboBox2->count(), -1));
    if (settings_.ThemeChoice != -1)
        ComboBox4->setCurrentIndex(RestoredIndex(settings_.ThemeChoice, ComboBox4->count(), ComboBox4->currentIndex()));
    if (settings_.PatternChoice != -1)
        ComboBox1->setCurrentIndex(
            RestoredIndex(settings_.PatternChoice, ComboBox1->count(), ComboBox1->currentIndex()));
    {
        // Blocked so setting the size does not run ComboBox3Change, which would refill both lists
        // and lose the theme and pattern just restored.
        const QSignalBlocker quiet(ComboBox3);
        ComboBox3->setCurrentIndex(DialogSizeIndex(settings_.SelectedSize));
    }
    Edit2->setText(texts_.RandomHint);
    // OtherFocusReason passes IsFieldChange, but the focus goes to the level list, so the number
    // field keeps its hint.
    ComboBox2->setFocus(Qt::OtherFocusReason);
}

void TForm2::ComboBox3Change() {
    const int index = ComboBox3->currentIndex();
    // clear() on the size list would report index -1; there is nothing to refill then.
    if (index < 0) return;
    // The current theme's name is carried to the new size. With no theme selected the name is
    // empty, and the new list starts at its first theme.
    keptThemeName_ = ComboBox4->currentIndex() >= 0 ? ComboBox4->currentText().toStdString() : std::string();
    FillThemesAndPatterns(DialogSizes[static_cast<std::size_t>(index)], !keptThemeName_.empty());
}

// Clears whatever the field holds, whether the hint or a typed number, when the player moves into
// it.
void TForm2::Edit2Enter() { Edit2->clear(); }

void TForm2::Edit2Exit() {
    const std::int32_t number = PuzzleNumberFromText(Edit2->text().toStdString());
    // A text that PuzzleNumberFromText turns into 0 shows the hint again. Any other result is
    // shown as QString::number writes it.
    Edit2->setText(number == 0 ? texts_.RandomHint : QString::number(number));
}

// Returns true to swallow the key. A key with no text or a non-printable first character
// (Backspace, Enter, Tab) passes through. A printable non-digit such as "a" is blocked; "5" is let
// through.
bool TForm2::Edit2KeyPress(const QKeyEvent& event) const {
    const QString typed = event.text();
    if (typed.isEmpty()) return false;
    for (const QChar c : typed) {
        if (!c.isPrint()) return false;  // backspace, Enter, Tab, Esc and control shortcuts
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return true;
    }
    return false;
}

void TForm2::RadioButton1Click() { SetCountdownControlsEnabled(false); }

void TForm2::RadioButton2Click() { SetCountdownControlsEnabled(false); }

// Only Countdown enables the countdown length and expiry controls; the other two modes disable
// them.
void TForm2::RadioButton3Click() { SetCountdownControlsEnabled(true); }

void TForm2::Button2Click() {
    // StartChoices decides whether the start is accepted and what the settings become.
    outcome_ = StartChoices(ReadControls(), themeFiles_, patterns_, times_, settings_, random_);
    // The returned settings are kept whether or not the start was accepted, so the next
    // Prepare-free showing restores them.
    settings_ = outcome_.Settings;
    done(outcome_.Accepted ? QDialog::Accepted : QDialog::Rejected);
}

void TForm2::Button3Click() { reject(); }

void TForm2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore from minimised. Only
    // a show started by the program runs FormShow, so a restore does not reset the fields.
    if (!event->spontaneous()) FormShow();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit2) {
        switch (event->type()) {
            // The key's result is returned directly: true swallows it, false lets the line edit
            // and its validator handle it.
            case QEvent::KeyPress: return Edit2KeyPress(*static_cast<QKeyEvent*>(event));
            case QEvent::FocusIn:
                if (IsFieldChange(static_cast<QFocusEvent*>(event)->reason())) Edit2Enter();
                break;
            case QEvent::FocusOut:
                if (IsFieldChange(static_cast<QFocusEvent*>(event)->reason())) Edit2Exit();
                break;
            default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

NewPuzzleControls TForm2::ReadControls() const {
    NewPuzzleControls controls;
    controls.LevelIndex = ComboBox2->currentIndex();
    controls.NumberText = Edit2->text().toStdString();
    controls.SizeIndex = ComboBox3->currentIndex();
    controls.ThemeIndex = ComboBox4->currentIndex();
    controls.ThemeCount = ComboBox4->count();
    controls.PatternIndex = ComboBox1->currentIndex();
    // Invisible if the first button is checked, Countdown if the third is, otherwise Normal.
    controls.Timer = RadioButton1->isChecked()   ? TimerMode::Invisible
                     : RadioButton3->isChecked() ? TimerMode::Countdown
                                                 : TimerMode::Normal;
    controls.TimeIndex = ComboBox5->currentIndex();
    // True only for "Keep playing"; "Game over" gives false.
    controls.KeepPlaying = RadioButton4->isChecked();
    return controls;
}

}  // namespace dialogs
