// kestrova-audiorender: plays one music module or sound effect through SDL2_mixer on SDL's
// "disk" audio driver, the same decoder and mixer the game plays through, and writes what
// the driver received as a WAV file (44.1 kHz, 16-bit, stereo), from the first buffer that
// holds the sound on.
//
//   kestrova-audiorender [--seconds S] INPUT OUTPUT.wav
//
// A .wav INPUT is played once on one channel, to its end. Anything else is loaded as music
// and played looping for S seconds; by default 6 s past its loop point, and at least 70 s.
// For music it prints the loop point: where the end leads back into the start.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int Rate = 44100;
constexpr int FrameBytes = 4;  // 16-bit stereo

// Counted in frames mixed: the driver also writes silence of its own before the mixer's
// first buffer, which the count leaves out.
std::atomic<long long> framesMixed{0};  // frames handed to the driver so far
std::atomic<long long> startFrame{-1};  // first frame of the first buffer holding the sound
std::atomic<long long> endFrame{-1};    // end of the buffer in which an effect finished
std::atomic<bool> isMusic{false};

// Runs on the audio thread after every mix, with the mixer locked.
void AfterMix(void*, Uint8*, int bytes) {
    const long long before = framesMixed.fetch_add(bytes / FrameBytes);
    const bool playing = isMusic ? Mix_PlayingMusic() != 0 : Mix_Playing(0) != 0;
    if (playing && startFrame < 0) startFrame = before;
    if (!playing && startFrame >= 0 && endFrame < 0) endFrame = before + bytes / FrameBytes;
}

void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::string& path, const std::vector<char>& pcm) {
    std::ofstream out(path, std::ios::binary);
    const auto size = static_cast<std::uint32_t>(pcm.size());
    out.write("RIFF", 4);
    PutLe(out, 36 + size, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, 2, 2);
    PutLe(out, Rate, 4);
    PutLe(out, Rate * FrameBytes, 4);
    PutLe(out, FrameBytes, 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, size, 4);
    out.write(pcm.data(), static_cast<std::streamsize>(pcm.size()));
    return static_cast<bool>(out);
}

std::uint32_t Le(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes.at(at + static_cast<std::size_t>(i));
    return value;
}

// Seconds from the start of an XM module to the end of its last order, read from its
// header and pattern lengths at its initial speed and tempo (what our modules keep, looping
// from their last row); 0 when the file is no XM module.
double XmLoopSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 336 || std::string(bytes.begin(), bytes.begin() + 17) != "Extended Module: ") return 0;
    const std::uint32_t headerEnd = 60 + Le(bytes, 60, 4);
    const std::uint32_t orders = Le(bytes, 64, 2), patterns = Le(bytes, 70, 2);
    const std::uint32_t speed = Le(bytes, 76, 2), tempo = Le(bytes, 78, 2);
    std::vector<std::uint32_t> rows;
    for (std::size_t at = headerEnd; rows.size() < patterns; at += Le(bytes, at, 4) + Le(bytes, at + 7, 2))
        rows.push_back(Le(bytes, at + 5, 2));
    std::uint32_t total = 0;
    for (std::uint32_t i = 0; i < orders; ++i) total += rows.at(bytes.at(80 + i));
    return tempo == 0 ? 0 : total * speed * 2.5 / tempo;
}

int Usage() {
    std::fprintf(stderr, "usage: kestrova-audiorender [--seconds S] INPUT OUTPUT.wav\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 0;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (arg.rfind("--", 0) == 0)
            return Usage();
        else
            files.push_back(arg);
    }
    if (files.size() != 2 || seconds < 0) return Usage();
    const std::string& input = files[0];
    const std::string& output = files[1];
    const std::string raw = output + ".raw";
    isMusic = input.size() < 4 || input.compare(input.size() - 4, 4, ".wav") != 0;

    // The disk driver writes every mixed buffer to a file, as fast as it is mixed.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(Rate, AUDIO_S16LSB, 2, 1024) != 0) {
        std::fprintf(stderr, "kestrova-audiorender: cannot open the audio output: %s\n", SDL_GetError());
        return 1;
    }
    Mix_SetPostMix(AfterMix, nullptr);
    Mix_Music* music = nullptr;
    Mix_Chunk* chunk = nullptr;
    bool started = false;
    if (isMusic) {
        music = Mix_LoadMUS(input.c_str());
        started = music != nullptr && Mix_PlayMusic(music, -1) == 0;
    } else {
        chunk = Mix_LoadWAV(input.c_str());
        started = chunk != nullptr && Mix_PlayChannel(0, chunk, 0) == 0;
    }
    if (!started) {
        std::fprintf(stderr, "kestrova-audiorender: cannot play %s: %s\n", input.c_str(), Mix_GetError());
        Mix_CloseAudio();
        SDL_Quit();
        std::remove(raw.c_str());
        return 1;
    }
    const double loop = isMusic ? XmLoopSeconds(input) : 0;
    if (seconds == 0) seconds = std::max(70.0, loop + 6);
    const auto wanted = static_cast<long long>(seconds * Rate);
    while (startFrame < 0 || (isMusic ? framesMixed - startFrame < wanted : endFrame < 0))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Mix_CloseAudio();
    Mix_FreeMusic(music);
    Mix_FreeChunk(chunk);
    SDL_Quit();

    std::ifstream in(raw, std::ios::binary);
    std::vector<char> all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::remove(raw.c_str());
    // What the driver wrote before the mixer's first buffer: silence, and no part of the count.
    const long long before = static_cast<long long>(all.size()) - framesMixed * FrameBytes;
    const long long first = before + startFrame * FrameBytes;
    const long long last = before + (isMusic ? startFrame + wanted : endFrame.load()) * FrameBytes;
    if (before < 0 || std::any_of(all.begin(), all.begin() + before, [](char byte) { return byte != 0; })) {
        std::fprintf(stderr, "kestrova-audiorender: the driver's file does not match what was mixed\n");
        return 1;
    }
    const std::vector<char> pcm(all.begin() + first, all.begin() + last);
    if (!WriteWav(output, pcm)) {
        std::fprintf(stderr, "kestrova-audiorender: cannot write %s\n", output.c_str());
        return 1;
    }
    if (isMusic) std::printf("loop point %.3f s, recorded %.3f s\n", loop, seconds);
    return 0;
}
