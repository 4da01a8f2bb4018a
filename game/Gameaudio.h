// What the game asks of its audio: music that changes with a fade, and the ten sound
// effects a theme names.
#pragma once

#include <string>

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
// accepted and dropped. It stands in until the game's music and effects are built; a fade
// counts as finished at once.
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

}  // namespace game
