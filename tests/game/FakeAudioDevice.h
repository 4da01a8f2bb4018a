// A sound output and a fade timer for audio tests: they record what the game's audio asks of
// them and play nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/Gameaudio.h"
#include "platform/AudioDevice.h"

namespace gametest {

// Records every request as a line ("music volume 48", "play music" ...). A music file is
// refused when its path contains "junk", an effect file when it does not start with "RIFF".
class FakeAudioDevice final : public platform::AudioDevice {
public:
    platform::AudioOpenResult Open() override {
        Log.push_back("open");
        open_ = OpenResult == platform::AudioOpenResult::Opened;
        return OpenResult;
    }
    void Close() override {
        Log.push_back("close");
        open_ = false;
        Music.clear();
        Effects = {};
    }
    bool IsOpen() const override { return open_; }

    bool LoadMusic(const std::string& path) override {
        if (!open_ || path.find("junk") != std::string::npos) return false;
        Log.push_back("load music " + path);
        Music = path;
        MusicPlaying = false;
        return true;
    }
    void FreeMusic() override {
        Log.push_back("free music");
        Music.clear();
        MusicPlaying = false;
    }
    void PlayMusic() override {
        Log.push_back("play music");
        MusicPlaying = !Music.empty();
    }
    void StopMusic() override {
        Log.push_back("stop music");
        MusicPlaying = false;
    }
    void ContinueMusic() override {
        Log.push_back("continue music");
        MusicPlaying = !Music.empty();
    }
    void SetMusicVolume(int volume) override {
        Log.push_back("music volume " + std::to_string(volume));
        MusicVolume = volume;
    }

    bool LoadEffect(int slot, const std::vector<std::uint8_t>& file) override {
        if (!open_ || file.size() < 4 || std::string(file.begin(), file.begin() + 4) != "RIFF") return false;
        Effects[static_cast<std::size_t>(slot)] = file;
        return true;
    }
    void FreeEffect(int slot) override { Effects[static_cast<std::size_t>(slot)].clear(); }
    void PlayEffect(int slot) override {
        if (!Effects[static_cast<std::size_t>(slot)].empty()) Played.push_back(slot);
    }
    void SetEffectsVolume(int volume) override {
        Log.push_back("effects volume " + std::to_string(volume));
        EffectsVolume = volume;
    }

    // The lines logged since the last call.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> lines;
        lines.swap(Log);
        return lines;
    }

    platform::AudioOpenResult OpenResult = platform::AudioOpenResult::Opened;
    std::vector<std::string> Log;
    std::string Music;  // the music loaded
    bool MusicPlaying = false;
    int MusicVolume = -1;
    int EffectsVolume = -1;
    std::array<std::vector<std::uint8_t>, EffectSlots> Effects;  // the effect files held, by slot
    std::vector<int> Played;                                     // slots played, in order

private:
    bool open_ = false;
};

// The window's fade timer, ticked by hand.
class FakeFadeTimer final : public game::FadeTimer {
public:
    void Start() override {
        Running = true;
        ++Starts;
    }
    void Stop() override { Running = false; }

    bool Running = false;
    int Starts = 0;
};

}  // namespace gametest
