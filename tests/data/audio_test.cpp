// The shipped music and effects in the game's audio library: every module and effect loads
// through SDL2_mixer (on the dummy driver), and every effect is a short 16-bit 44.1 kHz
// sound that starts at once and stays clear of full scale.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path DataDir = KESTROVA_DATA_DIR;

// Walks the folder recursively and sorts the result, so the files are checked in the same order on
// every file system; the extension must match exactly, dot and case included.
std::vector<fs::path> FilesUnder(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class ShippedAudio : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The dummy driver is set before SDL_Init, so audio opens without a sound device; the last
        // argument replaces any value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // opened_ is true only when both SDL and the mixer open; otherwise SetUp fails every test
        // with SDL's error.
        opened_ = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    }
    static void TearDownTestSuite() {
        if (opened_) Mix_CloseAudio();
        SDL_Quit();
    }
    void SetUp() override { ASSERT_TRUE(opened_) << SDL_GetError(); }

    static bool opened_;
};

bool ShippedAudio::opened_ = false;

}  // namespace

TEST_F(ShippedAudio, EveryModuleLoadsAsMusicThatPlaysForAtLeastAMinuteBeforeItLoops) {
    const std::vector<fs::path> modules = FilesUnder(DataDir, ".xm");
    EXPECT_EQ(modules.size(), 4u);
    for (const fs::path& path : modules) {
        SCOPED_TRACE(path.string());
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        ASSERT_NE(music, nullptr) << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music), MUS_MOD);
        // Mix_MusicDuration gives seconds, so one pass of the module must last at least 60.
        EXPECT_GE(Mix_MusicDuration(music), 60.0);
        // A loop count of -1 repeats forever; the music is halted at once, so this only checks
        // that playback starts.
        EXPECT_EQ(Mix_PlayMusic(music, -1), 0) << Mix_GetError();
        Mix_HaltMusic();
        Mix_FreeMusic(music);
    }
}

TEST_F(ShippedAudio, EveryEffectLoadsIsShortStartsAtOnceAndDoesNotClip) {
    const std::vector<fs::path> effects = FilesUnder(DataDir / "Themes", ".wav");
    EXPECT_EQ(effects.size(), 20u);
    for (const fs::path& path : effects) {
        SCOPED_TRACE(path.string());
        // The mixer load proves the file plays; SDL_LoadWAV then reads it again as stored, to
        // check the format of the file itself.
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        Mix_FreeChunk(chunk);

        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV(path.c_str(), &spec, &buffer, &length), nullptr) << SDL_GetError();
        EXPECT_EQ(spec.freq, 44100);
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        EXPECT_EQ(spec.channels, 1);
        std::vector<Sint16> samples(length / 2);
        SDL_memcpy(samples.data(), buffer, samples.size() * 2);
        SDL_FreeWAV(buffer);

        // Mono 16-bit, so each sample is one frame: 44100 * 3 / 2 = 66150 samples is 1.5 s.
        EXPECT_LE(samples.size(), 44100u * 3 / 2) << "longer than 1.5 s";
        // Heard at once: a sample above -60 dBFS within the first 10 ms.
        const auto first = std::find_if(samples.begin(), samples.end(), [](Sint16 s) { return std::abs(s) > 32; });
        EXPECT_LT(first - samples.begin(), 441) << "silent for more than 10 ms";
        // Headroom: the peak stays below -1 dBFS.
        int peak = 0;
        for (Sint16 s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        // 32768 * 10^(-1/20) is about 29204.5, truncated to 29204, so the loudest sample must stay
        // at 29203 or below.
        EXPECT_LT(peak, static_cast<int>(32768 * std::pow(10.0, -1.0 / 20)));
    }
}
