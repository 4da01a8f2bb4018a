// The sound output over SDL2_mixer, heard through SDL's "disk" driver: the mixed output is
// written to a file as it plays (44100 Hz, 16-bit stereo, in real time), and the tests read
// what was written after each request. The fixtures are made here: a one-note tracker module
// (its sample a looped square wave) and a WAV whose samples all hold one value, so that the
// mixed output shows exactly how loud it is and whether two copies overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../game/FakeAudioDevice.h"
#include "game/Gameaudio.h"
#include "platform/AudioOutput.h"

namespace {

namespace fs = std::filesystem;
using platform::AudioOpenResult;
using platform::AudioOutput;

constexpr int Rate = 44100;
constexpr std::uintmax_t BytesPerFrame = 4;  // 16-bit stereo
// Every sample of the test WAV holds this value, so at full effects volume the output peaks at
// exactly 8000 and at half volume at 4000.
constexpr std::int16_t EffectSample = 8000;
// Below this the music counts as not heard; the fixture module plays at about 4700 at volume 50.
constexpr double HeardRms = 300;

// Writes a 16-bit value at `at` in either byte order: the module's header fields are big-endian
// and the WAV's are little-endian.
void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, unsigned value, bool bigEndian) {
    const auto high = static_cast<std::uint8_t>(value >> 8);
    const auto low = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at] = bigEndian ? high : low;
    bytes[at + 1] = bigEndian ? low : high;
}

// Little-endian 32-bit write, the order in which the WAV header stores its sizes and rate.
void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A four-channel module ("M.K."): one pattern whose first row plays sample 1, a looped
// 64-byte square wave, at period 428; the song loops for ever.
std::vector<std::uint8_t> OneNoteModule() {
    constexpr std::size_t HeaderBytes = 1084;
    constexpr std::size_t PatternBytes = 64 * 4 * 4;
    constexpr std::size_t SampleBytes = 64;
    // 1084 header bytes, one 1024-byte pattern (64 rows of four channels, four bytes each) and the
    // 64-byte sample make 2172 bytes, all zero until filled.
    std::vector<std::uint8_t> module(HeaderBytes + PatternBytes + SampleBytes, 0);
    std::memcpy(module.data(), "kestrova test", 13);
    // Each of the 31 sample records is 30 bytes long and starts at offset 20. This gives every
    // record a loop length of one word; sample 1's values are overwritten below.
    for (std::size_t sample = 0; sample < 31; ++sample) Put16(module, 20 + sample * 30 + 28, 1, true);
    std::memcpy(&module[20], "square", 6);
    // 64 bytes is 32 words.
    Put16(module, 20 + 22, SampleBytes / 2, true);  // length in words
    module[20 + 25] = 64;                           // volume
    Put16(module, 20 + 28, SampleBytes / 2, true);  // the whole sample loops
    module[950] = 1;                                // one position in the song, pattern 0
    module[951] = 127;
    std::memcpy(&module[1080], "M.K.", 4);
    constexpr unsigned Period = 428;
    // The note's first two bytes hold the period 428 (0x01AC). The third byte's upper nibble, 1 in
    // 0x10, completes the sample number, so the note plays sample 1.
    module[HeaderBytes] = static_cast<std::uint8_t>(Period >> 8);  // sample 1 (high nibble 0), period
    module[HeaderBytes + 1] = static_cast<std::uint8_t>(Period & 0xFF);
    module[HeaderBytes + 2] = 0x10;
    for (std::size_t i = 0; i < SampleBytes; ++i)
        module[HeaderBytes + PatternBytes + i] = i < SampleBytes / 2 ? 100 : 156;  // +100, -100
    return module;
}

// A mono 16-bit WAV at 44100 Hz whose samples all hold `value`.
std::vector<std::uint8_t> ConstantWav(std::int16_t value, int milliseconds) {
    // At 400 ms this gives 44100 * 400 / 1000 = 17640 frames, each a single 2-byte mono sample.
    const auto frames = static_cast<std::uint32_t>(Rate * milliseconds / 1000);
    // 44 bytes of RIFF, fmt and data headers, followed by the samples.
    std::vector<std::uint8_t> wav(44 + frames * 2);
    std::memcpy(&wav[0], "RIFF", 4);
    Put32(wav, 4, static_cast<std::uint32_t>(wav.size() - 8));
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    Put32(wav, 16, 16);
    Put16(wav, 20, 1, false);  // PCM
    Put16(wav, 22, 1, false);  // mono
    Put32(wav, 24, Rate);
    // The byte rate is 44100 frames of 2 bytes each, 88200; block align 2 and 16 bits per sample
    // follow.
    Put32(wav, 28, Rate * 2);
    Put16(wav, 32, 2, false);
    Put16(wav, 34, 16, false);
    std::memcpy(&wav[36], "data", 4);
    Put32(wav, 40, frames * 2);
    // The cast keeps the two's-complement bit pattern when the value is negative.
    for (std::uint32_t i = 0; i < frames; ++i) Put16(wav, 44 + i * 2, static_cast<std::uint16_t>(value), false);
    return wav;
}

std::uintmax_t Bytes(int milliseconds) {
    // Dividing before the multiplication by 4 keeps the result a whole number of frames: 150 ms
    // gives 6615 frames, or 26460 bytes.
    return static_cast<std::uintmax_t>(Rate) * static_cast<std::uintmax_t>(milliseconds) / 1000 * BytesPerFrame;
}

double Rms(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (const std::int16_t s : samples) sum += static_cast<double>(s) * s;
    // Root mean square over every sample of both channels; an empty list gives 0 instead of
    // dividing by zero.
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

bool Silent(const std::vector<std::int16_t>& samples) { return Peak(samples) == 0; }

// Frames whose left sample is not zero.
std::size_t SoundingFrames(const std::vector<std::int16_t>& samples) {
    std::size_t frames = 0;
    // Samples alternate left and right, so stepping by 2 looks only at the left channel and counts
    // each frame once.
    for (std::size_t i = 0; i < samples.size(); i += 2) frames += samples[i] != 0 ? 1u : 0u;
    return frames;
}

// A temporary folder with the output file of the disk driver.
class DiskOutputTest : public ::testing::Test {
protected:
    // The driver and its output file are set in the environment before any test opens the output.
    // mkdtemp fills in the XXXXXX in place, which is why the pattern lives in a writable string.
    DiskOutputTest() {
        std::string pattern = (fs::temp_directory_path() / "kestrova-sound-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        capture_ = (folder_ / "output.raw").string();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", capture_.c_str(), 1);
    }
    // Closes the output before switching back to the dummy driver and deleting the folder, so
    // nothing is still writing into the capture file. The error code keeps remove_all from
    // throwing.
    ~DiskOutputTest() override {
        output.Close();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_DISKAUDIOFILE");
        std::error_code error;
        fs::remove_all(folder_, error);
    }

    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    // A file not yet created counts as 0 bytes, and a partly written frame at the end is left out:
    // 26463 bytes counts as 26460.
    std::uintmax_t Written() const {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(capture_, error);
        return error ? 0 : size / BytesPerFrame * BytesPerFrame;
    }

    // Waits until the output file holds `size` bytes; false after ten seconds without.
    bool WaitForSize(std::uintmax_t size) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Written() < size) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Reads `size` bytes from `from` as 16-bit samples. If the file ends early, the result shrinks
    // to what was read, at two bytes per sample.
    std::vector<std::int16_t> Read(std::uintmax_t from, std::uintmax_t size) const {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(size / 2));
        std::ifstream in(capture_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(size));
        samples.resize(static_cast<std::size_t>(in.gcount()) / 2);
        return samples;
    }

    // What the output plays from `skip` ms after now (time for a request to reach the
    // mixer and the file) for `length` ms.
    std::vector<std::int16_t> Listen(int skip = 150, int length = 250) const {
        // The window starts `skip` ms past what is already written, so it holds output mixed after
        // the last request. The defaults start 26460 bytes ahead and read 250 ms, or 44100 bytes.
        const std::uintmax_t from = Written() + Bytes(skip);
        EXPECT_TRUE(WaitForSize(from + Bytes(length))) << "the output stopped growing";
        return Read(from, Bytes(length));
    }

    AudioOutput output;

private:
    fs::path folder_;
    std::string capture_;
};

TEST_F(DiskOutputTest, MusicIsHeardWhilePlayingSilentWhilePausedAndPlaysOnAfterwards) {
    gametest::FakeFadeTimer timer;
    // The fake fade timer lets the test step fades by hand, and the effect lookup returns no
    // files, so only music is involved.
    game::DeviceAudio audio(output, timer, [](const std::string&) { return game::DeviceAudio::EffectFiles{}; });
    ASSERT_EQ(audio.InitAudio(), AudioOpenResult::Opened);
    audio.PlayMusicFile(Write("song.mod", OneNoteModule()));

    const double playing = Rms(Listen());
    EXPECT_GT(playing, HeardRms);
    audio.PauseMusic();
    const std::vector<std::int16_t> paused = Listen();
    EXPECT_TRUE(Silent(paused)) << "paused";
    audio.ResumeMusic();
    const double resumed = Rms(Listen());
    // Resumed music must come back within 10% of the level it had before the pause.
    EXPECT_NEAR(resumed, playing, playing * 0.1) << "playing on";
    // Recorded in the test report so the measured levels can be read after a run.
    RecordProperty("rms_playing", static_cast<int>(playing));
    RecordProperty("peak_paused", Peak(paused));
    RecordProperty("rms_resumed", static_cast<int>(resumed));
}

TEST_F(DiskOutputTest, TheMusicVolumeScalesTheOutputAndAtZeroTheModuleIsSilent) {
    ASSERT_EQ(output.Open(), AudioOpenResult::Opened);
    ASSERT_TRUE(output.LoadMusic(Write("song.mod", OneNoteModule())));
    output.SetMusicVolume(50);
    output.PlayMusic();
    const double half = Rms(Listen());
    EXPECT_GT(half, HeardRms);

    output.SetMusicVolume(25);
    // At volume 25 the output must be half of what it was at 50, within 0.05 of that ratio.
    EXPECT_NEAR(Rms(Listen()) / half, 0.5, 0.05);
    output.SetMusicVolume(100);
    EXPECT_GT(Rms(Listen()), half * 1.2);  // the module decoder keeps the upper half from clipping
    output.SetMusicVolume(0);
    EXPECT_TRUE(Silent(Listen()));
    output.SetMusicVolume(50);
    EXPECT_NEAR(Rms(Listen()), half, half * 0.1);

    output.StopMusic();
    // After StopMusic, setting a volume must not bring the music back.
    output.SetMusicVolume(40);
    EXPECT_TRUE(Silent(Listen())) << "a volume change does not start stopped music";
}

TEST_F(DiskOutputTest, AFadeLowersTheMusicThenTheNextMusicStartsAtTheUsersVolume) {
    gametest::FakeFadeTimer timer;
    game::DeviceAudio audio(output, timer, [](const std::string&) { return game::DeviceAudio::EffectFiles{}; });
    ASSERT_EQ(audio.InitAudio(), AudioOpenResult::Opened);
    audio.PlayMusicFile(Write("title.mod", OneNoteModule()));
    const double before = Rms(Listen());
    ASSERT_GT(before, HeardRms);

    audio.StartMusicFade(Write("theme.mod", OneNoteModule()));
    // The fake timer never ticks on its own. Fifteen manual ticks must bring the level to 20, and
    // the output to about 20 / 50 = 0.4 of what it was.
    for (int step = 0; step < 15; ++step) audio.FadeTimer2Timer();
    ASSERT_EQ(audio.MusicLevel(), 20);
    const double fading = Rms(Listen());
    EXPECT_NEAR(fading / before, 0.4, 0.1);

    while (audio.FadeRunning()) audio.FadeTimer2Timer();
    const double after = Rms(Listen());
    EXPECT_NEAR(after, before, before * 0.1);
    RecordProperty("rms_level_50", static_cast<int>(before));
    RecordProperty("rms_level_20_in_fade", static_cast<int>(fading));
    RecordProperty("rms_next_music", static_cast<int>(after));
}

TEST_F(DiskOutputTest, AnEffectPlaysAtTheEffectsVolume) {
    ASSERT_EQ(output.Open(), AudioOpenResult::Opened);
    ASSERT_TRUE(output.LoadEffect(1, ConstantWav(EffectSample, 400)));
    // Volume 100 must give the WAV's full 8000 and volume 50 exactly 4000. Each round waits out
    // the 400 ms effect so the next play starts on silence.
    for (const auto& [volume, level] : {std::pair{100, 8000}, std::pair{50, 4000}}) {
        output.SetEffectsVolume(volume);
        output.PlayEffect(1);
        EXPECT_EQ(Peak(Listen(100, 150)), level) << "volume " << volume;
        WaitForSize(Written() + Bytes(400));  // let it end
    }
    output.SetEffectsVolume(0);
    output.PlayEffect(1);
    // At volume 0 the effect is started but nothing may be heard.
    EXPECT_TRUE(Silent(Listen(100, 150)));
}

TEST_F(DiskOutputTest, AnEffectPlayedAgainRestartsFromItsBeginningInsteadOfOverlapping) {
    ASSERT_EQ(output.Open(), AudioOpenResult::Opened);
    output.SetEffectsVolume(100);
    ASSERT_TRUE(output.LoadEffect(1, ConstantWav(EffectSample, 300)));
    // One play lasts 300 ms, which is 13230 frames.
    const std::size_t once = static_cast<std::size_t>(Rate) * 300 / 1000;

    const std::uintmax_t from = Written();
    output.PlayEffect(1);
    // The second play comes about 120 ms into the first one.
    ASSERT_TRUE(WaitForSize(from + Bytes(120)));
    output.PlayEffect(1);  // the second drop, while the first still sounds
    ASSERT_TRUE(WaitForSize(from + Bytes(1200)));
    const std::vector<std::int16_t> heard = Read(from, Bytes(1200));

    // Two overlapping copies would add up past 8000 where they meet, so a peak of exactly 8000
    // means only one copy sounds at a time.
    EXPECT_EQ(Peak(heard), EffectSample) << "one copy at a time";
    // A restart sounds for about 120 + 300 = 420 ms, some 18500 frames, while an ignored second
    // play would stop at 13230. The bar sits at 13230 + 2205 = 15435.
    EXPECT_GT(SoundingFrames(heard), once + once / 6) << "the second play started it again";
    RecordProperty("effect_frames", static_cast<int>(once));
    RecordProperty("sounding_frames", static_cast<int>(SoundingFrames(heard)));
}

TEST_F(DiskOutputTest, FilesTheLibraryDoesNotAcceptAreRefusedAndTheMusicPlaysOn) {
    ASSERT_EQ(output.Open(), AudioOpenResult::Opened);
    ASSERT_TRUE(output.LoadMusic(Write("song.mod", OneNoteModule())));
    output.SetMusicVolume(50);
    output.PlayMusic();

    // Junk bytes that both LoadMusic and LoadEffect must refuse.
    const std::vector<std::uint8_t> junk(5000, 0x5A);
    EXPECT_FALSE(output.LoadMusic(Write("junk.mod", junk)));
    // Writes the junk again only to learn the folder, then names a file that does not exist in it.
    EXPECT_FALSE(output.LoadMusic((fs::path(Write("junk.mod", junk)).parent_path() / "missing.mod").string()));
    EXPECT_GT(Rms(Listen()), HeardRms) << "the music in play goes on";

    // Valid slots run from 0 to EffectSlots - 1. Junk data, empty data and any slot outside that
    // range are all refused.
    EXPECT_FALSE(output.LoadEffect(0, junk));
    EXPECT_FALSE(output.LoadEffect(0, {}));
    EXPECT_FALSE(output.LoadEffect(platform::AudioDevice::EffectSlots, ConstantWav(EffectSample, 10)));
    EXPECT_FALSE(output.LoadEffect(-1, ConstantWav(EffectSample, 10)));
    // Playing an empty slot or one out of range only has to return; nothing is checked about the
    // output.
    output.PlayEffect(0);
    output.PlayEffect(-1);
    output.PlayEffect(platform::AudioDevice::EffectSlots);
}

TEST(AudioOutputTest, WithoutASoundDeviceOpeningFailsAndEveryCallIsSilent) {
    // An unknown driver makes Open fail. The variable is set back to dummy right after, so the
    // later Open in this test finds a driver.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioOutput output;
    EXPECT_EQ(output.Open(), AudioOpenResult::NoDevice);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // After the failed open, each call below returns false or does nothing.
    EXPECT_FALSE(output.IsOpen());
    EXPECT_FALSE(output.LoadMusic("song.mod"));
    EXPECT_FALSE(output.LoadEffect(0, ConstantWav(EffectSample, 10)));
    output.PlayMusic();
    output.StopMusic();
    output.ContinueMusic();
    output.SetMusicVolume(10);
    output.SetEffectsVolume(10);
    output.PlayEffect(0);
    output.FreeEffect(0);
    output.FreeMusic();
    output.Close();

    EXPECT_EQ(output.Open(), AudioOpenResult::Opened) << "a later attempt with a driver succeeds";
    EXPECT_TRUE(output.IsOpen());
    output.Close();
    EXPECT_FALSE(output.IsOpen());
}

}  // namespace
