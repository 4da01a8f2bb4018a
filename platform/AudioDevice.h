// What the game's audio asks of a sound output: one looping music, effect slots played from
// in-memory files, and a global volume for each. Tests hand in a fake.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The outcome of opening a sound output.
enum class AudioOpenResult {
    Opened,
    WrongLibraryVersion,  // the audio library linked is not the major version built against
    NoDevice,             // no default output device could be opened
};

// A sound output. Volumes are 0..100. Every call may be made while the output is closed
// (or failed to open): it then does nothing, and loads report failure.
class AudioDevice {
public:
    // Number of effect slots; slot i plays on a channel of its own.
    static constexpr int EffectSlots = 16;

    virtual ~AudioDevice() = default;

    virtual AudioOpenResult Open() = 0;
    // Frees the music and the effects and closes the output.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Loads a music file to loop (stopped until PlayMusic). The music held is replaced only
    // when the file is accepted; false when it is not.
    virtual bool LoadMusic(const std::string& path) = 0;
    virtual void FreeMusic() = 0;
    // Starts the music from its beginning.
    virtual void PlayMusic() = 0;
    // Stops the music where it is.
    virtual void StopMusic() = 0;
    // Plays the music on from where StopMusic left it.
    virtual void ContinueMusic() = 0;
    // The global music volume, 0..100; 0 is silent.
    virtual void SetMusicVolume(int volume) = 0;

    // Decodes a whole effect file held in memory into a slot (0..EffectSlots-1), replacing
    // the effect held; false when the slot is out of range or the file is not accepted.
    virtual bool LoadEffect(int slot, const std::vector<std::uint8_t>& file) = 0;
    virtual void FreeEffect(int slot) = 0;
    // Plays a slot's effect from its beginning, cutting short the same effect still playing;
    // a slot without an effect is silent.
    virtual void PlayEffect(int slot) = 0;
    // The global volume of every effect slot, 0..100.
    virtual void SetEffectsVolume(int volume) = 0;
};

}  // namespace platform
