// The main window's audio: the sound output, the game's music and effects played on it, and
// the window's 40 ms music-fade timer FadeTimer2, all on the window's thread.
#pragma once

#include <QTimer>

#include "game/Gameaudio.h"
#include "platform/AudioOutput.h"

namespace shell {

// Owns the sound output and the fade timer; the game talks to Sound(). The output opens at
// Sound().InitAudio() and closes at Sound().Release() or with this object.
class WindowAudio final : private game::FadeTimer {
public:
    WindowAudio();
    ~WindowAudio() override;
    WindowAudio(const WindowAudio&) = delete;
    WindowAudio& operator=(const WindowAudio&) = delete;

    game::DeviceAudio& Sound() { return sound_; }
    // Runs while a music fade does, calling Sound().FadeTimer2Timer() every 40 ms.
    const QTimer& FadeTimer2() const { return fadeTimer2_; }

private:
    void Start() override;
    void Stop() override;

    QTimer fadeTimer2_;
    platform::AudioOutput output_;
    game::DeviceAudio sound_;
};

}  // namespace shell
