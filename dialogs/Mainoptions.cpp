/*
 * Builds the Sound Options dialog with two track bars and their number labels. Prepare sets the
 * bars without signals, and the show handler then copies their values to the labels. Each later
 * move updates its label and calls the matching setter at once, so OK only closes the dialog.
 */
#include "Mainoptions.h"
#include "Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <utility>

namespace dialogs {

namespace {

// Pixels a track bar is wide.
constexpr int TrackBarWidth = 160;

// The 0..100 range is what the setters receive; 50 is only the value before Prepare runs.
QSlider* MakeTrackBar(QWidget* parent, const char* name) {
    auto* bar = Make<QSlider>(parent, name, Qt::Horizontal);
    bar->setRange(0, 100);
    bar->setValue(50);
    bar->setTickPosition(QSlider::NoTicks);
    bar->setFixedWidth(TrackBarWidth);
    return bar;
}

// A number label wide enough for "100", so the dialog keeps its size as the number changes.
QLabel* MakeNumberLabel(QWidget* parent, const char* name) {
    // The "xxx" text is a placeholder that FormShow replaces with the number.
    auto* label = Make<QLabel>(parent, name, QStringLiteral("xxx"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("100")));
    return label;
}

}  // namespace

SoundOptionsTexts::SoundOptionsTexts(const game::SlotTexts& texts)
    : Caption(QString::fromStdString(texts[game::TextSlot::SoundOptionsCaption])),
      MusicVolumeLabel(QString::fromStdString(texts[game::TextSlot::SoundOptionsMusicVolume])),
      EffectsVolumeLabel(QString::fromStdString(texts[game::TextSlot::SoundOptionsEffectsVolume])),
      Ok(QString::fromStdString(texts[game::TextSlot::SoundOptionsOk])) {}

TForm3::TForm3(VolumeSetter setMusicVolume, VolumeSetter setEffectsVolume, QWidget* parent)
    : QDialog(parent), setMusicVolume_(std::move(setMusicVolume)), setEffectsVolume_(std::move(setEffectsVolume)) {
    setObjectName(QStringLiteral("Form3"));
    // With CustomizeWindowHint only the listed title-bar parts appear: a title, a system menu and
    // a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    Label1 = Make<QLabel>(this, "Label1");
    TrackBar1 = MakeTrackBar(this, "TrackBar1");
    Label3 = MakeNumberLabel(this, "Label3");
    Label2 = Make<QLabel>(this, "Label2");
    TrackBar2 = MakeTrackBar(this, "TrackBar2");
    Label4 = MakeNumberLabel(this, "Label4");
    Button1 = Make<QPushButton>(this, "Button1");
    Button1->setDefault(true);
    // Screen readers name each track bar after its label.
    Label1->setBuddy(TrackBar1);
    Label2->setBuddy(TrackBar2);

    auto* volumes = new QGridLayout;
    volumes->addWidget(Label1, 0, 0);
    volumes->addWidget(TrackBar1, 0, 1);
    volumes->addWidget(Label3, 0, 2);
    volumes->addWidget(Label2, 1, 0);
    volumes->addWidget(TrackBar2, 1, 1);
    volumes->addWidget(Label4, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);

    auto* form = new QVBoxLayout(this);
    // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized.
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addLayout(volumes);
    form->addLayout(buttons);

    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    // Shows the default-constructed texts held in texts_ until the window hands in others.
    ApplyTexts(texts_);
}

TForm3::~TForm3() = default;

void TForm3::Execute(int musicVolume, int effectsVolume) {
    Prepare(musicVolume, effectsVolume);
    exec();
}

void TForm3::Prepare(int musicVolume, int effectsVolume) {
    // Blocking the signals keeps setValue from calling the setters with volumes already in use; it
    // also leaves the number labels stale, which is why FormShow refreshes them.
    const QSignalBlocker musicBlocker(TrackBar1);
    const QSignalBlocker effectsBlocker(TrackBar2);
    TrackBar1->setValue(musicVolume);
    TrackBar2->setValue(effectsVolume);
}

void TForm3::ApplyTexts(const SoundOptionsTexts& texts) {
    texts_ = texts;
    setWindowTitle(texts_.Caption);
    Label1->setText(texts_.MusicVolumeLabel);
    Label2->setText(texts_.EffectsVolumeLabel);
    Button1->setText(texts_.Ok);
}

void TForm3::FormShow() {
    Label3->setText(QString::number(TrackBar1->value()));
    Label4->setText(QString::number(TrackBar2->value()));
}

// Runs on every value change, whether from dragging, keys or the wheel, so one drag can call the
// setter many times.
void TForm3::TrackBar1Change() {
    const int volume = TrackBar1->value();
    Label3->setText(QString::number(volume));
    if (setMusicVolume_) setMusicVolume_(volume);
}

void TForm3::TrackBar2Change() {
    const int volume = TrackBar2->value();
    Label4->setText(QString::number(volume));
    if (setEffectsVolume_) setEffectsVolume_(volume);
}

void TForm3::Button1Click() { accept(); }

void TForm3::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored; only the show that exec or show triggers refreshes the labels.
    if (!event->spontaneous()) FormShow();
}

}  // namespace dialogs
