// Sound Options from the main window's menu, and the volumes kept from one run to the next.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <utility>

#include "ProgramFixture.h"
#include "dialogs/Mainoptions.h"
#include "platform/SettingsStore.h"
#include "shell/Dxmaincode.h"

using namespace shell;

namespace {

// Opens Sound Options, notes where its track bars stand, moves the music bar and presses OK.
void SoundOptions(TForm1& window, int music, std::pair<int, int>& seen) {
    QTimer::singleShot(0, &window, [&window, music, &seen] {
        seen = {window.Form3->TrackBar1->value(), window.Form3->TrackBar2->value()};
        window.Form3->TrackBar1->setValue(music);
        window.Form3->Button1->click();
    });
    window.Command("SoundOptions1")->trigger();
}

}  // namespace

TEST(SoundOptionsWindowTest, TheVolumesChosenAreStoredAtTheFinalCloseAndComeBackAtTheNextStart) {
    shelltest::ProgramFolder folder;
    platform::SettingsStore().WriteInteger("MusicVolume", 30);
    platform::SettingsStore().WriteInteger("SFXVolume", 250);
    std::pair<int, int> seen;
    {
        TForm1 window(folder.Path());
        window.show();
        SoundOptions(window, 64, seen);
        EXPECT_EQ(seen, std::make_pair(30, 100)) << "the stored volumes, clamped";
        EXPECT_FALSE(window.close());  // the end screen
        EXPECT_TRUE(window.close());
    }
    EXPECT_EQ(platform::SettingsStore().ReadInteger("MusicVolume", 0), 64);
    EXPECT_EQ(platform::SettingsStore().ReadInteger("SFXVolume", 0), 100);
    TForm1 next(folder.Path());
    next.show();
    SoundOptions(next, 64, seen);
    EXPECT_EQ(seen, std::make_pair(64, 100));
}
