/*
 * Builds the window's audio: the sound takes the output, this object as its fade timer and
 * ThemeEffectFiles, and the timer's ticks go to FadeTimer2Timer.
 */
#include "Windowaudio.h"

#include "Themefiles.h"

namespace shell {

WindowAudio::WindowAudio() : sound_(output_, *this, &ThemeEffectFiles) {
    fadeTimer2_.setObjectName(QStringLiteral("FadeTimer2"));
    fadeTimer2_.setInterval(IntervalMs);
    QObject::connect(&fadeTimer2_, &QTimer::timeout, [this] { sound_.FadeTimer2Timer(); });
}

WindowAudio::~WindowAudio() { fadeTimer2_.stop(); }

void WindowAudio::Start() { fadeTimer2_.start(); }

void WindowAudio::Stop() { fadeTimer2_.stop(); }

}  // namespace shell
