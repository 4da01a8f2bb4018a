/*
 * Gives the names of the sound effects, an output that plays nothing, and DeviceAudio, which
 * drives a platform::AudioDevice. DeviceAudio keeps a chosen volume and a current level for music
 * and for effects. A music fade lowers the current music level on each FadeTimer2Timer tick. At
 * zero it stops the music, restores the chosen level and plays the file given to StartMusicFade.
 * The size of each music and effect file is checked before the device gets it. Release stops a
 * running fade, then frees the music, the effects and the device.
 */
#include "Gameaudio.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

namespace game {

// Each effect has its own name. A value outside the enum gives an empty string.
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

// The silent fade finishes at once, so MusicFadeDone is true as soon as a fade starts and the end
// screen takes presses straight away.
void SilentAudio::StartMusicFade(const std::string&) { fadeDone_ = true; }

bool SilentAudio::MusicFadeDone() const { return fadeDone_; }

void SilentAudio::PauseMusic() {}

void SilentAudio::ResumeMusic() {}

void SilentAudio::LoadThemeEffects(const std::string&) {}

void SilentAudio::PlayEffect(SoundEffect) {}

void SilentAudio::Release() {}

namespace {

namespace fs = std::filesystem;

// The size of a regular file; nothing for a missing path, a folder, a pipe or a device.
std::optional<std::uintmax_t> RegularFileSize(const std::string& path) {
    // An empty path is refused before any filesystem call. The error_code overloads report
    // failures without throwing.
    if (path.empty()) return std::nullopt;
    std::error_code error;
    const fs::path file(path);
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    return size;
}

bool ValidVolume(int volume) { return volume >= 0 && volume <= 100; }

}  // namespace

std::vector<std::uint8_t> LoadEffectFile(const std::string& path) {
    const std::optional<std::uintmax_t> size = RegularFileSize(path);
    // An empty, missing or oversized file gives an empty vector, which LoadThemeEffects treats as
    // no sound for that slot.
    if (!size || *size == 0 || *size > MaxEffectFileBytes) return {};
    std::ifstream in(fs::path(path), std::ios::binary);
    if (!in) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(*size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return {};  // the file shrank meanwhile
    return bytes;
}

std::string AudioStartMessage(AudioStart start) {
    switch (start) {
        case AudioStart::Opened: return {};
        case AudioStart::WrongLibraryVersion: return "Incorrect SDL2_mixer version loaded.";
        case AudioStart::NoDevice: return "Unable to open default output device.";
    }
    return {};
}

DeviceAudio::DeviceAudio(platform::AudioDevice& device, FadeTimer& fadeTimer, EffectFileReader readEffectFiles)
    : device_(device), fadeTimer_(fadeTimer), readEffectFiles_(std::move(readEffectFiles)) {}

AudioStart DeviceAudio::InitAudio() { return device_.Open(); }

void DeviceAudio::SetVolumes(int musicVolume, int effectsVolume) {
    // Both the chosen volume and the current level are set, clamped into 0..100: 150 becomes 100
    // and -5 becomes 0.
    musicVolume_ = musicLevel_ = std::clamp(musicVolume, 0, 100);
    effectsVolume_ = effectsLevel_ = std::clamp(effectsVolume, 0, 100);
}

void DeviceAudio::PlayMusicFile(const std::string& path) {
    const std::optional<std::uintmax_t> size = RegularFileSize(path);
    // A missing or oversized file, or one the device fails to load, leaves the music that is
    // playing as it was.
    if (!size || *size > MaxMusicFileBytes || !device_.LoadMusic(path)) return;
    device_.SetMusicVolume(musicLevel_);
    device_.PlayMusic();
}

void DeviceAudio::StartMusicFade(const std::string& musicFile) {
    currentMusicFile_ = musicFile;
    fadeRunning_ = true;
    fadeTimer_.Start();
}

void DeviceAudio::FadeTimer2Timer() {
    // Each tick lowers the level by FadeStepVolume. The step that reaches zero or below ends the
    // fade.
    musicLevel_ -= FadeStepVolume;
    if (musicLevel_ > 0) {
        device_.SetMusicVolume(musicLevel_);
        musicFadeDone_ = false;
        return;
    }
    device_.StopMusic();
    fadeTimer_.Stop();
    fadeRunning_ = false;
    musicLevel_ = musicVolume_;
    PlayMusicFile(currentMusicFile_);
    musicFadeDone_ = true;
}

void DeviceAudio::PauseMusic() {
    if (fadeRunning_) {  // the fade ends at once: its music starts, to be stopped below
        fadeTimer_.Stop();
        fadeRunning_ = false;
        musicLevel_ = musicVolume_;
        PlayMusicFile(currentMusicFile_);
        musicFadeDone_ = true;
    }
    device_.StopMusic();
}

void DeviceAudio::ResumeMusic() { device_.ContinueMusic(); }

void DeviceAudio::LoadThemeEffects(const std::string& themeFile) {
    // A missing theme file keeps the effects that are already loaded.
    if (!RegularFileSize(themeFile)) return;
    FreeEffects();
    effectsLevel_ = effectsVolume_;
    // With the device closed, the effects are freed and none are loaded, but the effects volume is
    // still applied.
    if (device_.IsOpen()) {
        const EffectFiles files = readEffectFiles_(themeFile);
        // A slot index matches the value of its SoundEffect, because PlayEffect passes the effect
        // cast to int as the slot.
        for (int slot = 0; slot < SoundEffectCount; ++slot) {
            const std::vector<std::uint8_t> file = LoadEffectFile(files[static_cast<std::size_t>(slot)]);
            if (!file.empty()) device_.LoadEffect(slot, file);
        }
    }
    device_.SetEffectsVolume(effectsLevel_);
}

void DeviceAudio::FreeEffects() {
    for (int slot = 0; slot < platform::AudioDevice::EffectSlots; ++slot) device_.FreeEffect(slot);
}

void DeviceAudio::PlayEffect(SoundEffect effect) { device_.PlayEffect(static_cast<int>(effect)); }

void DeviceAudio::SetMusicVolume(int volume) {
    if (!ValidVolume(volume)) return;
    device_.SetMusicVolume(volume);
    // During a fade the device volume changes, but musicLevel_ does not. The next tick sets the
    // device to the faded level again.
    if (!fadeRunning_) musicLevel_ = volume;
}

void DeviceAudio::SetEffectsVolume(int volume) {
    if (!ValidVolume(volume)) return;
    device_.SetEffectsVolume(volume);
    effectsLevel_ = volume;
}

void DeviceAudio::ChooseMusicVolume(int volume) {
    if (!ValidVolume(volume)) return;
    // The chosen volume is the level a fade restores when it ends or is cut short by PauseMusic.
    musicVolume_ = volume;
    SetMusicVolume(volume);
}

void DeviceAudio::ChooseEffectsVolume(int volume) {
    if (!ValidVolume(volume)) return;
    effectsVolume_ = volume;
    SetEffectsVolume(volume);
}

void DeviceAudio::Release() {
    if (fadeRunning_) {
        fadeTimer_.Stop();
        fadeRunning_ = false;
    }
    device_.FreeMusic();
    FreeEffects();
    device_.Close();
}

}  // namespace game
