// The window's audio: the 40 ms fade timer runs a music fade to its end on the event loop.
#include <gtest/gtest.h>

#include "ProgramFixture.h"
#include "shell/Windowaudio.h"

namespace {

using shelltest::WaitUntil;

// The fade timer is idle after InitAudio, starts with StartMusicFade, and stops when the fade
// ends, when PauseMusic is called or when Release is called. The music level after the fade equals
// the first value passed to SetVolumes.
TEST(WindowAudioTest, TheFadeTimerRunsEvery40MsWhileAFadeDoesAndStopsWithIt) {
    shell::WindowAudio audio;
    game::DeviceAudio& sound = audio.Sound();
    sound.SetVolumes(6, 50);
    ASSERT_EQ(sound.InitAudio(), game::AudioStart::Opened);
    EXPECT_EQ(audio.FadeTimer2().interval(), 40);
    EXPECT_FALSE(audio.FadeTimer2().isActive());

    sound.StartMusicFade("end.mod");
    EXPECT_TRUE(audio.FadeTimer2().isActive());
    EXPECT_FALSE(sound.MusicFadeDone());
    // WaitUntil spins the event loop so the 40 ms timer can fire, for up to 5000 ms.
    ASSERT_TRUE(WaitUntil([&sound] { return sound.MusicFadeDone(); }, 5000));
    EXPECT_FALSE(audio.FadeTimer2().isActive());
    EXPECT_EQ(sound.MusicLevel(), 6);
    EXPECT_EQ(sound.CurrentMusicFile(), "end.mod");

    sound.StartMusicFade("title.mod");
    sound.PauseMusic();
    EXPECT_FALSE(audio.FadeTimer2().isActive()) << "Pause ends the fade at once";
    sound.StartMusicFade("title.mod");
    sound.Release();
    EXPECT_FALSE(audio.FadeTimer2().isActive());
}

}  // namespace
