// What the game asks of its audio: music that changes with a fade, and the ten sound
// effects a theme names.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"

namespace game {

// The effects in their slot order.
enum class SoundEffect {
    PiecePickup,
    PieceDrop,
    GameStart,
    GamePause,
    GameResume,
    GameEndOK,
    GameEndError,
    PieceInErr,
    PieceOutErr,
    GameEndTimeout,
};

inline constexpr int SoundEffectCount = 10;

// The theme file key that names an effect ("PiecePickup" ...).
const char* SoundEffectKey(SoundEffect effect);

class GameAudio {
public:
    virtual ~GameAudio() = default;

    // Loads and starts a music file at once, replacing the music in play; a missing file
    // leaves the music in play.
    virtual void PlayMusicFile(const std::string& path) = 0;
    // Fades the music in play out, then starts musicFile.
    virtual void StartMusicFade(const std::string& musicFile) = 0;
    // True once the last fade has finished and its music runs.
    virtual bool MusicFadeDone() const = 0;
    // Pause: a fade in progress ends at once (its new music starts at the user's volume),
    // then the music stops where it is.
    virtual void PauseMusic() = 0;
    // Continues the music stopped by PauseMusic from where it stopped.
    virtual void ResumeMusic() = 0;
    // Loads the ten effects a theme file names, replacing the effects held.
    virtual void LoadThemeEffects(const std::string& themeFile) = 0;
    // Plays one effect from its start.
    virtual void PlayEffect(SoundEffect effect) = 0;
    // Frees the music, the effects and the audio output.
    virtual void Release() = 0;
};

// An audio output that plays nothing: no sound device is opened and every request is
// accepted and dropped; a fade counts as finished at once. For tests that want silence.
class SilentAudio final : public GameAudio {
public:
    void PlayMusicFile(const std::string& path) override;
    void StartMusicFade(const std::string& musicFile) override;
    bool MusicFadeDone() const override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void LoadThemeEffects(const std::string& themeFile) override;
    void PlayEffect(SoundEffect effect) override;
    void Release() override;

private:
    bool fadeDone_ = false;
};

// The window's 40 ms music-fade timer: DeviceAudio starts it for a fade and stops it when the
// fade ends; at each tick the window calls DeviceAudio::FadeTimer2Timer.
class FadeTimer {
public:
    static constexpr int IntervalMs = 40;

    virtual ~FadeTimer() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

// Effect files larger than this are refused without being read.
inline constexpr std::uintmax_t MaxEffectFileBytes = 16u * 1024u * 1024u;
// Music files larger than this are refused (the module decoder reads a whole file into memory).
inline constexpr std::uintmax_t MaxMusicFileBytes = 64u * 1024u * 1024u;

// Reads a whole effect file into memory. Empty when the path names no regular file, or the
// file is empty, larger than MaxEffectFileBytes or cannot be read.
std::vector<std::uint8_t> LoadEffectFile(const std::string& path);

// How opening the audio output went.
using AudioStart = platform::AudioOpenResult;
// The message for an output that did not open ("Unable to open default output device."),
// empty for one that did.
std::string AudioStartMessage(AudioStart start);

// The game's music and effects on a sound output: the music fades out before the next one
// starts, the effects of a theme sit in their slots, and the player's two volumes apply.
// Without an output (none opened) every request is silently dropped. Every call comes from
// the window's thread.
class DeviceAudio final : public GameAudio {
public:
    // The full paths of the effect files a theme file names, in slot order; empty for none.
    using EffectFiles = std::array<std::string, SoundEffectCount>;
    using EffectFileReader = std::function<EffectFiles(const std::string& themeFile)>;

    static constexpr int InitialVolume = 50;
    // The music volume falls by this much at each fade step.
    static constexpr int FadeStepVolume = 2;

    DeviceAudio(platform::AudioDevice& device, FadeTimer& fadeTimer, EffectFileReader readEffectFiles);

    // Opens the output. On failure the game goes on without sound.
    AudioStart InitAudio();
    // The volumes the player chose (stored settings), before the output opens; each 0..100.
    void SetVolumes(int musicVolume, int effectsVolume);

    // When the file exists and the output accepts it, it replaces the music held and starts
    // from its beginning at MusicLevel; otherwise the music in play goes on.
    void PlayMusicFile(const std::string& path) override;
    void StartMusicFade(const std::string& musicFile) override;
    // One fade step: MusicLevel falls by FadeStepVolume; once it is no longer above 0 the old
    // music stops, the fade ends, MusicLevel becomes MusicVolume again and the fade's music
    // starts.
    void FadeTimer2Timer();
    // True from StartMusicFade until the fade ends (the window's FadeTimer2 is enabled).
    bool FadeRunning() const { return fadeRunning_; }
    bool MusicFadeDone() const override { return musicFadeDone_; }
    void PauseMusic() override;
    void ResumeMusic() override;

    // A theme file that does not exist changes nothing; otherwise its effects replace the
    // effects held (a slot the theme names no usable file for is silent) and EffectsLevel
    // becomes EffectsVolume.
    void LoadThemeEffects(const std::string& themeFile) override;
    // Empties every effect slot.
    void FreeEffects();
    void PlayEffect(SoundEffect effect) override;

    // The output volumes; values outside 0..100 are ignored. During a fade the music volume
    // holds only until the next fade step.
    void SetMusicVolume(int volume);
    void SetEffectsVolume(int volume);
    // A volume moved in Sound Options: it becomes the player's choice and applies at once.
    void ChooseMusicVolume(int volume);
    void ChooseEffectsVolume(int volume);

    // The player's choices, 0..100.
    int MusicVolume() const { return musicVolume_; }
    int EffectsVolume() const { return effectsVolume_; }
    // The volumes applied now; MusicLevel falls during a fade.
    int MusicLevel() const { return musicLevel_; }
    int EffectsLevel() const { return effectsLevel_; }
    // The music the last fade started or starts at its end.
    const std::string& CurrentMusicFile() const { return currentMusicFile_; }

    void Release() override;

private:
    platform::AudioDevice& device_;
    FadeTimer& fadeTimer_;
    EffectFileReader readEffectFiles_;
    int musicLevel_ = InitialVolume;
    int effectsLevel_ = InitialVolume;
    int musicVolume_ = InitialVolume;
    int effectsVolume_ = InitialVolume;
    std::string currentMusicFile_;
    bool fadeRunning_ = false;
    bool musicFadeDone_ = false;
};

}  // namespace game
