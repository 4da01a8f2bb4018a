/*
 * Implements AudioDevice over SDL2_mixer, with all state in a Library record held by pointer.
 * Library owns the loaded music and the effect chunks, which are freed through the library's own
 * calls, and remembers both volumes and whether the music should be running. Volumes set while
 * closed are only stored, and Open applies them. Every music change goes through ApplyMusicState,
 * which pauses or resumes the music stream from the stored flag and volume. Close frees the music,
 * halts every channel and frees the chunks before it shuts the library down.
 */
#include "platform/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <climits>

namespace platform {

namespace {

constexpr int OutputFrequency = 44100;
constexpr int OutputChannels = 2;
// Sample frames per mixing buffer: about 23 ms at 44100 Hz, short enough for effects to
// follow the mouse.
constexpr int BufferFrames = 1024;

// Lets unique_ptr release music and chunks through the library's free calls.
struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// A volume 0..100 on the library's scale 0..MIX_MAX_VOLUME, rounded.
int MixerVolume(int volume) { return (std::clamp(volume, 0, 100) * MIX_MAX_VOLUME + 50) / 100; }

}  // namespace

// Keeps the SDL types out of the header.
struct AudioOutput::Library {
    bool Open = false;
    std::unique_ptr<Mix_Music, MusicDeleter> Music;
    std::array<std::unique_ptr<Mix_Chunk, ChunkDeleter>, EffectSlots> Effects;
    // The music was started and not stopped since: it sounds unless its volume is 0.
    bool MusicRunning = false;
    // Defaults used until a setter runs; Open applies them even when set while closed.
    int MusicVolume = 50;
    int EffectsVolume = 50;

    // Plays or holds the music as MusicRunning and MusicVolume say.
    void ApplyMusicState() const {
        // Without music, or while closed, there is nothing to pause or resume.
        if (!Open || !Music) return;
        if (MusicRunning && MusicVolume > 0)
            Mix_ResumeMusic();
        else
            Mix_PauseMusic();
    }

    // False while closed, so every slot call does nothing then.
    bool ValidSlot(int slot) const { return Open && slot >= 0 && slot < EffectSlots; }
};

AudioOutput::AudioOutput() : library_(std::make_unique<Library>()) {}

AudioOutput::~AudioOutput() { Close(); }

AudioOpenResult AudioOutput::Open() {
    Library& lib = *library_;
    // A second Open keeps the existing device and reports success.
    if (lib.Open) return AudioOpenResult::Opened;
    const SDL_version* linked = Mix_Linked_Version();
    if (linked == nullptr || linked->major != SDL_MIXER_MAJOR_VERSION) return AudioOpenResult::WrongLibraryVersion;

    // The hint must be set before SDL_Init to take effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A failed SDL_Init is still balanced by SDL_Quit.
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        SDL_Quit();
        return AudioOpenResult::NoDevice;
    }
    Mix_Init(MIX_INIT_MOD);  // without a module decoder, music files are refused one by one
    if (Mix_OpenAudioDevice(OutputFrequency, AUDIO_S16SYS, OutputChannels, BufferFrames, nullptr, 0) != 0) {
        Mix_Quit();
        SDL_Quit();
        return AudioOpenResult::NoDevice;
    }
    // One channel per slot, so a slot number is used directly as its channel number.
    Mix_AllocateChannels(EffectSlots);
    // -1 sets every channel; for example, 50 becomes (50 * 128 + 50) / 100 = 64 on the library's
    // scale.
    Mix_Volume(-1, MixerVolume(lib.EffectsVolume));
    Mix_VolumeMusic(MixerVolume(lib.MusicVolume));
    lib.Open = true;
    return AudioOpenResult::Opened;
}

void AudioOutput::Close() {
    Library& lib = *library_;
    if (!lib.Open) return;
    // FreeMusic runs before Open is cleared, because it does nothing once closed.
    FreeMusic();
    // Channels are halted before their chunks are freed, so the mixing thread never plays freed
    // samples.
    Mix_HaltChannel(-1);
    for (auto& effect : lib.Effects) effect.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
    lib.Open = false;
}

bool AudioOutput::IsOpen() const { return library_->Open; }

bool AudioOutput::LoadMusic(const std::string& path) {
    Library& lib = *library_;
    if (!lib.Open) return false;
    // The new file is loaded before the old music is freed, so a refused file leaves the old music
    // in place.
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (music == nullptr) return false;
    FreeMusic();
    lib.Music.reset(music);
    return true;
}

void AudioOutput::FreeMusic() {
    Library& lib = *library_;
    // Cleared even while closed, so nothing restarts later.
    lib.MusicRunning = false;
    if (!lib.Open || !lib.Music) return;
    Mix_HaltMusic();
    lib.Music.reset();
}

void AudioOutput::PlayMusic() {
    Library& lib = *library_;
    if (!lib.Open || !lib.Music) return;
    lib.MusicRunning = true;
    // -1 loops forever; ApplyMusicState then pauses it at once when the volume is 0.
    Mix_PlayMusic(lib.Music.get(), -1);
    lib.ApplyMusicState();
}

void AudioOutput::StopMusic() {
    // Also works while closed: ApplyMusicState returns early then.
    library_->MusicRunning = false;
    library_->ApplyMusicState();
}

void AudioOutput::ContinueMusic() {
    Library& lib = *library_;
    if (!lib.Music) return;
    lib.MusicRunning = true;
    lib.ApplyMusicState();
}

void AudioOutput::SetMusicVolume(int volume) {
    Library& lib = *library_;
    lib.MusicVolume = std::clamp(volume, 0, 100);
    if (!lib.Open) return;
    Mix_VolumeMusic(MixerVolume(lib.MusicVolume));
    // Pauses the music when the volume drops to 0 and resumes it when the volume rises again, if
    // it is running.
    lib.ApplyMusicState();
}

bool AudioOutput::LoadEffect(int slot, const std::vector<std::uint8_t>& file) {
    Library& lib = *library_;
    // The size limit exists because SDL_RWFromConstMem takes an int size.
    if (!lib.ValidSlot(slot) || file.empty() || file.size() > static_cast<std::size_t>(INT_MAX)) return false;
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (source == nullptr) return false;
    // The 1 makes the call close `source` itself, whether or not decoding succeeds.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);  // decodes the whole file; the chunk owns its samples
    if (chunk == nullptr) return false;
    // Freeing the old effect halts its channel before the chunk is replaced.
    FreeEffect(slot);
    lib.Effects[static_cast<std::size_t>(slot)].reset(chunk);
    return true;
}

void AudioOutput::FreeEffect(int slot) {
    Library& lib = *library_;
    if (!lib.ValidSlot(slot)) return;
    Mix_HaltChannel(slot);
    lib.Effects[static_cast<std::size_t>(slot)].reset();
}

void AudioOutput::PlayEffect(int slot) {
    Library& lib = *library_;
    if (!lib.ValidSlot(slot)) return;
    Mix_Chunk* chunk = lib.Effects[static_cast<std::size_t>(slot)].get();
    // On its own channel, the effect restarts when it is still playing.
    if (chunk != nullptr) Mix_PlayChannel(slot, chunk, 0);
}

void AudioOutput::SetEffectsVolume(int volume) {
    Library& lib = *library_;
    lib.EffectsVolume = std::clamp(volume, 0, 100);
    if (lib.Open) Mix_Volume(-1, MixerVolume(lib.EffectsVolume));
}

}  // namespace platform
