// The sound output over SDL2_mixer (audio subsystem only; tracker modules through its
// module decoder).
#pragma once

#include <memory>

#include "platform/AudioDevice.h"

namespace platform {

// The default output device at 44100 Hz, 16-bit stereo: the music on the mixer's music
// stream, effect slot i on mixer channel i. SDL2_mixer is process-wide, so at most one
// AudioOutput may be open at a time. Every call comes from the window's thread; the library
// mixes on a thread of its own.
class AudioOutput final : public AudioDevice {
public:
    AudioOutput();
    ~AudioOutput() override;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Checks the library version, starts the audio subsystem (without SDL's signal handlers,
    // so the program still ends on SIGTERM) and opens the default output. The driver follows
    // SDL_AUDIODRIVER ("dummy" and "disk" in tests).
    AudioOpenResult Open() override;
    void Close() override;
    bool IsOpen() const override;

    bool LoadMusic(const std::string& path) override;
    void FreeMusic() override;
    void PlayMusic() override;
    void StopMusic() override;
    void ContinueMusic() override;
    // The library does not silence a module at volume 0: the music is held paused then.
    void SetMusicVolume(int volume) override;

    bool LoadEffect(int slot, const std::vector<std::uint8_t>& file) override;
    void FreeEffect(int slot) override;
    void PlayEffect(int slot) override;
    // The library has no global channel volume: it is set on every effect channel.
    void SetEffectsVolume(int volume) override;

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

}  // namespace platform
