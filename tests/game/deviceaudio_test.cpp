// The game's music and effects on a recording sound output: fades step by step, the volume
// rules, theme effects and the files that are refused.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FakeAudioDevice.h"
#include "game/Gameaudio.h"

using namespace game;
using gametest::FakeAudioDevice;
using gametest::FakeFadeTimer;

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temporary folder and a DeviceAudio that is already opened on the
// recording device, and it starts with an empty log. The destructor removes the folder again.
class DeviceAudioTest : public ::testing::Test {
protected:
    DeviceAudioTest() {
        std::string pattern = (fs::temp_directory_path() / "kestrova-audio-XXXXXX").string();
        // mkdtemp rewrites the trailing XXXXXX of the buffer in place, so it needs the mutable
        // data() of a local string rather than a temporary path.
        folder_ = mkdtemp(pattern.data());
        // Opening here means every test starts from an opened output, and the following TakeLog
        // drops the open's own entries so each test sees only its own calls.
        EXPECT_EQ(audio.InitAudio(), AudioStart::Opened);
        device.TakeLog();
    }
    ~DeviceAudioTest() override {
        std::error_code error;
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        fs::remove_all(folder_, error);
    }

    // Writes a file into the test's folder and returns its full path.
    std::string Write(const std::string& name, const std::string& contents) const {
        const fs::path path = folder_ / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed back.
        std::ofstream(path, std::ios::binary) << contents;
        return path.string();
    }
    // A file of `size` bytes that starts like a sound file and takes no room on disk.
    std::string Sparse(const std::string& name, std::uintmax_t size) const {
        const std::string path = Write(name, "RIFF");
        // resize_file pads with zero bytes after the four written ones, so the file still begins
        // with "RIFF" at any size.
        fs::resize_file(path, size);
        return path;
    }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    // Runs fade steps until the fade ends and returns how many it took.
    int FinishFade() {
        int steps = 0;
        // The cap of 1000 stops a fade that never ends from hanging the test. The count that comes
        // back then shows the failure instead.
        while (audio.FadeRunning() && steps < 1000) {
            audio.FadeTimer2Timer();
            ++steps;
        }
        return steps;
    }

    // The device and timer are declared before audio, so they are built before the DeviceAudio
    // that is given them. Moving them below audio would hand it unconstructed objects.
    FakeAudioDevice device;
    FakeFadeTimer timer;
    // Reset in several tests to change what the theme reader returns.
    DeviceAudio::EffectFiles themeEffects;  // what the theme file names, as the reader gives it
    // The reader lambda captures this and reads themeEffects on each call, so tests can change the
    // member after audio is built.
    DeviceAudio audio{device, timer, [this](const std::string&) { return themeEffects; }};

private:
    fs::path folder_;
};

// Counts the music volume each fade step sets, then checks the switch to the new file at the
// user's level of From.
TEST_F(DeviceAudioTest, AFadeLowersTheMusicByTwoEachStepThenStartsTheNewMusicAtTheUsersVolume) {
    const struct {
        int From;
        int Steps;
    } cases[] = {{50, 25}, {100, 50}, {3, 2}, {2, 1}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.From);
        FakeAudioDevice output;
        FakeFadeTimer fadeTimer;
        // A separate device, timer and DeviceAudio per case keeps one case's fade and volumes from
        // reaching the next. SetVolumes is called here before InitAudio.
        DeviceAudio sound(output, fadeTimer, [](const std::string&) { return DeviceAudio::EffectFiles{}; });
        sound.SetVolumes(c.From, 50);
        ASSERT_EQ(sound.InitAudio(), AudioStart::Opened);
        sound.PlayMusicFile(Write("old.mod", "old"));
        const std::string next = Write("new.mod", "new");
        // Drops the entries of the first PlayMusicFile so only the fade's entries are compared.
        output.TakeLog();

        sound.StartMusicFade(next);
        EXPECT_TRUE(fadeTimer.Running);
        EXPECT_TRUE(sound.FadeRunning());
        std::vector<std::string> expected;
        // Mirrors the fade's own arithmetic: each level above zero is one step with its volume
        // entry, and the step that would reach zero or below is instead the switch that follows.
        for (int level = c.From - DeviceAudio::FadeStepVolume; level > 0; level -= DeviceAudio::FadeStepVolume) {
            sound.FadeTimer2Timer();
            EXPECT_FALSE(sound.MusicFadeDone());
            EXPECT_EQ(sound.MusicLevel(), level);
            expected.push_back("music volume " + std::to_string(level));
        }
        ASSERT_TRUE(sound.FadeRunning());
        sound.FadeTimer2Timer();
        // The final step stops the old music, loads the next file, restores the user's volume From
        // and only then plays, so the new music never starts at the faded level.
        expected.insert(expected.end(),
                        {"stop music", "load music " + next, "music volume " + std::to_string(c.From), "play music"});
        EXPECT_EQ(output.TakeLog(), expected);
        // The expected log holds one volume entry per lowering step plus four switch entries, so
        // its size minus 3 is the number of steps. For From 50 that is 24 + 4 - 3 = 25.
        EXPECT_EQ(static_cast<int>(expected.size()) - 3, c.Steps);
        EXPECT_FALSE(fadeTimer.Running);
        EXPECT_FALSE(sound.FadeRunning());
        EXPECT_TRUE(sound.MusicFadeDone());
        EXPECT_EQ(sound.MusicLevel(), c.From);
        EXPECT_TRUE(output.MusicPlaying);
    }
}

TEST_F(DeviceAudioTest, AMusicVolumeMovedDuringAFadeHoldsOnlyUntilTheNextStep) {
    audio.PlayMusicFile(Write("old.mod", "old"));
    audio.StartMusicFade(Write("new.mod", "new"));
    for (int step = 0; step < 5; ++step) audio.FadeTimer2Timer();
    // Five steps of 2 below the fixture's volume of 50 leave 40.
    ASSERT_EQ(audio.MusicLevel(), 40);

    // Choosing a volume mid-fade reaches the device at once but does not reset the fade's own
    // level.
    audio.ChooseMusicVolume(80);
    EXPECT_EQ(device.MusicVolume, 80) << "heard at once";
    EXPECT_EQ(audio.MusicLevel(), 40) << "the fade goes on from where it was";
    EXPECT_EQ(audio.MusicVolume(), 80);
    audio.FadeTimer2Timer();
    // The next step goes on from 40 and writes 38, overriding the 80 just heard.
    EXPECT_EQ(device.MusicVolume, 38);

    // From 38 the fade lowers through 36, ..., 2, which is 18 steps, and then switches on the
    // 19th.
    EXPECT_EQ(FinishFade(), 19);
    EXPECT_EQ(device.MusicVolume, 80) << "the new music starts at the new setting";
    EXPECT_EQ(audio.MusicLevel(), 80);
}

// SetMusicVolume and SetEffectsVolume change only the level that is heard. ChooseMusicVolume and
// ChooseEffectsVolume also change the stored choice, which MusicVolume and EffectsVolume report.
TEST_F(DeviceAudioTest, VolumeSettersIgnoreValuesOutside0To100) {
    audio.SetMusicVolume(30);
    audio.SetEffectsVolume(70);
    EXPECT_EQ(audio.MusicLevel(), 30);
    EXPECT_EQ(audio.EffectsLevel(), 70);
    EXPECT_EQ(audio.MusicVolume(), 50) << "the setters alone leave the player's choice";
    // Twelve out-of-range calls in all, none of which may reach the device or any stored value.
    for (const int volume : {101, -1, 10000}) {
        audio.SetMusicVolume(volume);
        audio.SetEffectsVolume(volume);
        audio.ChooseMusicVolume(volume);
        audio.ChooseEffectsVolume(volume);
    }
    // Only the two in-range setters from above reached the device.
    EXPECT_EQ(device.TakeLog(), (std::vector<std::string>{"music volume 30", "effects volume 70"}));
    EXPECT_EQ(audio.MusicLevel(), 30);
    EXPECT_EQ(audio.EffectsLevel(), 70);
    EXPECT_EQ(audio.MusicVolume(), 50);

    // Both ends of 0..100 are accepted by the choosers.
    audio.ChooseMusicVolume(0);
    audio.ChooseEffectsVolume(100);
    EXPECT_EQ(device.MusicVolume, 0);
    EXPECT_EQ(device.EffectsVolume, 100);
    EXPECT_EQ(audio.MusicVolume(), 0);
    EXPECT_EQ(audio.EffectsVolume(), 100);

    // SetVolumes sets both the choice and the heard level, and unlike the single setters it keeps
    // an out-of-range value by clamping it to 0 or 100.
    audio.SetVolumes(250, -5);  // stored settings out of range are clamped
    EXPECT_EQ(audio.MusicVolume(), 100);
    EXPECT_EQ(audio.MusicLevel(), 100);
    EXPECT_EQ(audio.EffectsVolume(), 0);
    EXPECT_EQ(audio.EffectsLevel(), 0);
}

TEST_F(DeviceAudioTest, AMusicFileThatIsMissingRefusedOrTooLargeLeavesTheMusicInPlay) {
    const std::string song = Write("song.mod", "song");
    audio.PlayMusicFile(song);
    // The user's volume is applied between loading and playing.
    EXPECT_EQ(device.TakeLog(), (std::vector<std::string>{"load music " + song, "music volume 50", "play music"}));

    // A folder and a named pipe carry the .mod name, so the extension alone cannot get a file
    // accepted. A read of the pipe would wait for a writer that never comes, so the test passing
    // also shows the pipe is refused without such a wait.
    fs::create_directory(Path("folder.mod"));
    ASSERT_EQ(mkfifo(Path("pipe.mod").c_str(), 0600), 0);
    // The list covers a missing file, contents that are not music, a folder, a pipe, one byte over
    // MaxMusicFileBytes, and an empty path.
    for (const std::string& path : {Path("missing.mod"), Write("junk.mod", "not music"), Path("folder.mod"),
                                    Path("pipe.mod"), Sparse("huge.mod", MaxMusicFileBytes + 1), std::string()})
        audio.PlayMusicFile(path);
    // An empty log means not even a stop was sent, so the song in play is never interrupted by a
    // file that is then refused.
    EXPECT_EQ(device.TakeLog(), std::vector<std::string>{});
    EXPECT_EQ(device.Music, song);
    EXPECT_TRUE(device.MusicPlaying);
}

TEST_F(DeviceAudioTest, PauseFinishesARunningFadeAtOnceThenStopsTheNewMusic) {
    audio.PlayMusicFile(Write("old.mod", "old"));
    const std::string next = Write("new.mod", "new");
    audio.StartMusicFade(next);
    // Three steps leave the fade partway down when the pause arrives.
    for (int step = 0; step < 3; ++step) audio.FadeTimer2Timer();
    device.TakeLog();

    audio.PauseMusic();
    // The pause first completes the switch at the user's volume of 50 and then stops, so resuming
    // plays the new file rather than the old one.
    EXPECT_EQ(device.TakeLog(),
              (std::vector<std::string>{"load music " + next, "music volume 50", "play music", "stop music"}));
    EXPECT_FALSE(timer.Running);
    EXPECT_FALSE(audio.FadeRunning());
    EXPECT_EQ(audio.MusicLevel(), 50);

    audio.ResumeMusic();
    // Resume continues the stopped music instead of loading or restarting it.
    EXPECT_EQ(device.TakeLog(), std::vector<std::string>{"continue music"});
    EXPECT_TRUE(device.MusicPlaying);
    EXPECT_EQ(device.Music, next);

    audio.PauseMusic();  // without a fade: only the stop
    EXPECT_EQ(device.TakeLog(), std::vector<std::string>{"stop music"});
}

TEST_F(DeviceAudioTest, AThemesEffectsFillTheirSlotsAndAThemeWithoutEffectsIsSilent) {
    // The two slots holding real "RIFF" files are the only ones expected to sound below.
    themeEffects[static_cast<std::size_t>(SoundEffect::PiecePickup)] = Write("pickup.wav", "RIFF pickup");
    themeEffects[static_cast<std::size_t>(SoundEffect::PieceDrop)] = Write("drop.wav", "RIFF drop");
    themeEffects[static_cast<std::size_t>(SoundEffect::GameStart)] = Path("missing.wav");
    themeEffects[static_cast<std::size_t>(SoundEffect::GamePause)] = Write("pause.wav", "not a sound");
    // 20 MiB, above MaxEffectFileBytes as the LoadEffectFile test shows, so this slot is refused
    // for size.
    themeEffects[static_cast<std::size_t>(SoundEffect::GameResume)] = Sparse("huge.wav", 20u * 1024u * 1024u);
    // The theme file exists so that loading goes ahead. Its contents do not matter here, because
    // the fixture's reader returns themeEffects whatever the path.
    const std::string theme = Write("theme.ini", "[SFX]\n");
    audio.PlayMusicFile(Write("song.mod", "song"));
    audio.ChooseEffectsVolume(70);
    // The heard effects level is pushed to 20 below the chosen 70, to see that loading a theme
    // restores it.
    audio.SetEffectsVolume(20);
    device.TakeLog();

    audio.LoadThemeEffects(theme);
    EXPECT_EQ(audio.EffectsLevel(), 70) << "the player's effects volume applies again";
    EXPECT_EQ(device.TakeLog(), std::vector<std::string>{"effects volume 70"}) << "the music is left alone";
    for (int slot = 0; slot < SoundEffectCount; ++slot) audio.PlayEffect(static_cast<SoundEffect>(slot));
    // PiecePickup and PieceDrop are recorded as slots 0 and 1, and every other slot stays silent.
    EXPECT_EQ(device.Played, (std::vector<int>{0, 1})) << "missing, refused and oversized files leave slots silent";
    device.Played.clear();

    audio.PlayEffect(SoundEffect::PieceDrop);
    audio.PlayEffect(SoundEffect::PieceDrop);
    // Each play call reaches the device, so no repeat is swallowed.
    EXPECT_EQ(device.Played, (std::vector<int>{1, 1})) << "two drops in quick succession play it twice";
    device.Played.clear();

    audio.LoadThemeEffects(Path("missing.ini"));
    audio.PlayEffect(SoundEffect::PieceDrop);
    EXPECT_EQ(device.Played, std::vector<int>{1}) << "a theme file that does not exist changes nothing";
    device.Played.clear();

    // Clears every slot. The reader lambda reads this member at its next call.
    themeEffects = {};
    audio.LoadThemeEffects(theme);
    for (int slot = 0; slot < SoundEffectCount; ++slot) audio.PlayEffect(static_cast<SoundEffect>(slot));
    EXPECT_EQ(device.Played, std::vector<int>{}) << "a theme without effects plays none";
    EXPECT_TRUE(device.MusicPlaying) << "and keeps the music";
}

// LoadEffectFile returns the whole file up to MaxEffectFileBytes inclusive. An empty vector is its
// answer for everything it refuses, so a zero-byte file is listed with the refusals.
TEST(LoadEffectFileTest, ReadsWholeRegularFilesUpTo16MegabytesAndNothingElse) {
    std::string pattern = (fs::temp_directory_path() / "kestrova-effect-XXXXXX").string();
    const fs::path folder = mkdtemp(pattern.data());
    const auto sparse = [&](const char* name, std::uintmax_t size) {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << "RIFF";
        fs::resize_file(path, size);
        return path.string();
    };
    // Closing the unnamed stream at once leaves a zero-byte file.
    std::ofstream(folder / "empty.wav").close();
    fs::create_directory(folder / "folder.wav");
    ASSERT_EQ(mkfifo((folder / "pipe.wav").c_str(), 0600), 0);

    const std::vector<std::uint8_t> limit = LoadEffectFile(sparse("limit.wav", MaxEffectFileBytes));
    EXPECT_EQ(limit.size(), MaxEffectFileBytes);
    // The first four bytes read back are the written header, so the content comes from the file
    // and not only its size.
    EXPECT_EQ(std::string(limit.begin(), limit.begin() + 4), "RIFF");
    // One byte past the limit is enough to be refused.
    EXPECT_TRUE(LoadEffectFile(sparse("over.wav", MaxEffectFileBytes + 1)).empty());
    EXPECT_TRUE(LoadEffectFile(sparse("huge.wav", 20u * 1024u * 1024u)).empty());
    for (const char* name : {"empty.wav", "folder.wav", "pipe.wav", "missing.wav"})
        EXPECT_TRUE(LoadEffectFile((folder / name).string()).empty()) << name;
    EXPECT_TRUE(LoadEffectFile("").empty());
    fs::remove_all(folder);
}

// When InitAudio reports NoDevice, music, theme and effect requests are dropped before any file is
// read. A fade still runs to its end.
TEST_F(DeviceAudioTest, WithoutAnOutputDeviceEveryRequestIsDropped) {
    FakeAudioDevice output;
    output.OpenResult = AudioStart::NoDevice;
    FakeFadeTimer fadeTimer;
    bool themeRead = false;
    DeviceAudio sound(output, fadeTimer, [&](const std::string&) {
        themeRead = true;
        return DeviceAudio::EffectFiles{};
    });
    EXPECT_EQ(sound.InitAudio(), AudioStart::NoDevice);
    // Only NoDevice has a message. Opened maps to an empty one.
    EXPECT_EQ(AudioStartMessage(AudioStart::NoDevice), "Unable to open default output device.");
    EXPECT_EQ(AudioStartMessage(AudioStart::Opened), "");

    sound.PlayMusicFile(Write("song.mod", "song"));
    sound.LoadThemeEffects(Write("theme.ini", "[SFX]\n"));
    sound.PlayEffect(SoundEffect::PieceDrop);
    // The reader lambda sets themeRead, so false shows LoadThemeEffects never called it.
    EXPECT_FALSE(themeRead) << "no effect file is read for an output that is not there";
    EXPECT_EQ(output.Music, "");
    EXPECT_EQ(output.Played, std::vector<int>{});

    sound.StartMusicFade(Path("song.mod"));  // the end screen still fades and then takes its click
    while (sound.FadeRunning()) sound.FadeTimer2Timer();
    EXPECT_TRUE(sound.MusicFadeDone());
}

TEST_F(DeviceAudioTest, ReleaseStopsAFadeAndClosesTheOutput) {
    audio.PlayMusicFile(Write("song.mod", "song"));
    audio.StartMusicFade(Path("song.mod"));
    // Drops the play and fade entries so only Release's own entries are compared.
    device.TakeLog();
    audio.Release();
    EXPECT_FALSE(timer.Running);
    EXPECT_FALSE(audio.FadeRunning());
    // The music is freed before the output is closed.
    EXPECT_EQ(device.TakeLog(), (std::vector<std::string>{"free music", "close"}));
    EXPECT_FALSE(device.IsOpen());
}

}  // namespace
