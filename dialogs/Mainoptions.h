// The Sound Options dialog: the music and effects volumes, each applied as soon as its track
// bar moves.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

#include "game/Texts.h"

class QLabel;
class QPushButton;
class QShowEvent;
class QSlider;

namespace dialogs {

// The dialog's texts, from the text catalogue: the built-in English or a language file's.
struct SoundOptionsTexts {
    explicit SoundOptionsTexts(const game::SlotTexts& texts = game::SlotTexts());

    QString Caption;
    QString MusicVolumeLabel;
    QString EffectsVolumeLabel;
    QString Ok;
};

// The Sound Options dialog. One instance lives as long as the main window. There is no
// Cancel: every move of a track bar goes at once to the volume setter handed in, and stays.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    // Receives a volume 0..100 that the player chose.
    using VolumeSetter = std::function<void(int volume)>;

    TForm3(VolumeSetter setMusicVolume, VolumeSetter setEffectsVolume, QWidget* parent = nullptr);
    ~TForm3() override;

    // Puts the track bars at the volumes in use and shows the dialog modally.
    void Execute(int musicVolume, int effectsVolume);
    // Puts the track bars at the volumes in use without calling the setters.
    void Prepare(int musicVolume, int effectsVolume);

    // Replaces the caption, the two labels and the button text.
    void ApplyTexts(const SoundOptionsTexts& texts);
    const SoundOptionsTexts& Texts() const { return texts_; }

    // Handlers.
    void FormShow();
    void TrackBar1Change();
    void TrackBar2Change();
    void Button1Click();

    // Components.
    QLabel* Label1;        // "Music Volume:"
    QSlider* TrackBar1;    // music volume
    QLabel* Label3;        // music volume as a number
    QLabel* Label2;        // "Effects Volume:"
    QSlider* TrackBar2;    // effects volume
    QLabel* Label4;        // effects volume as a number
    QPushButton* Button1;  // OK

protected:
    void showEvent(QShowEvent* event) override;

private:
    SoundOptionsTexts texts_;
    VolumeSetter setMusicVolume_;
    VolumeSetter setEffectsVolume_;
};

}  // namespace dialogs
