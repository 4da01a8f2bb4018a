#include "Gameaudio.h"

namespace game {

const char* SoundEffectKey(SoundEffect effect) {
    switch (effect) {
        case SoundEffect::PiecePickup: return "PiecePickup";
        case SoundEffect::PieceDrop: return "PieceDrop";
        case SoundEffect::GameStart: return "GameStart";
        case SoundEffect::GamePause: return "GamePause";
        case SoundEffect::GameResume: return "GameResume";
        case SoundEffect::GameEndOK: return "GameEndOK";
        case SoundEffect::GameEndError: return "GameEndError";
        case SoundEffect::PieceInErr: return "PieceInErr";
        case SoundEffect::PieceOutErr: return "PieceOutErr";
        case SoundEffect::GameEndTimeout: return "GameEndTimeout";
    }
    return "";
}

// Nothing is played: this output never opens a sound device.
void SilentAudio::PlayMusicFile(const std::string&) {}

void SilentAudio::StartMusicFade(const std::string&) { fadeDone_ = true; }

bool SilentAudio::MusicFadeDone() const { return fadeDone_; }

void SilentAudio::PauseMusic() {}

void SilentAudio::ResumeMusic() {}

void SilentAudio::LoadThemeEffects(const std::string&) {}

void SilentAudio::PlayEffect(SoundEffect) {}

void SilentAudio::Release() {}

}  // namespace game
