// The Sound Options dialog driven as a player would: opened with the volumes in use, track
// bars moved by keyboard and program, closed with OK or Enter.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <utility>
#include <vector>

#include "dialogs/Mainoptions.h"

using namespace dialogs;

namespace {

// Shows an 800x600 parent so the dialog's centring can be measured, and builds the dialog with two
// setters that only record the volumes they receive.
class SoundOptionsTest : public ::testing::Test {
protected:
    SoundOptionsTest() {
        parent.setGeometry(200, 150, 800, 600);
        parent.show();
    }

    void Show() {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QWidget parent;
    std::vector<int> music;    // volumes handed to the music setter, in order
    std::vector<int> effects;  // and to the effects setter
    TForm3 form{[this](int v) { music.push_back(v); }, [this](int v) { effects.push_back(v); }, &parent};
};

TEST_F(SoundOptionsTest, OpeningShowsTheVolumesInUseWithoutApplyingThem) {
    // Before Prepare both value labels still show their placeholder.
    EXPECT_EQ(form.Label3->text(), "xxx");
    EXPECT_EQ(form.Label4->text(), "xxx");
    // Prepare moves the bars and labels but calls neither setter.
    form.Prepare(30, 70);
    Show();
    EXPECT_EQ(form.TrackBar1->value(), 30);
    EXPECT_EQ(form.TrackBar2->value(), 70);
    EXPECT_EQ(form.Label3->text(), "30");
    EXPECT_EQ(form.Label4->text(), "70");
    EXPECT_TRUE(music.empty());
    EXPECT_TRUE(effects.empty());
}

TEST_F(SoundOptionsTest, MovingATrackBarAppliesTheVolumeAtOnce) {
    form.Prepare(30, 70);
    Show();
    form.TrackBar1->setFocus();
    // Right steps the bar by one and End jumps to 100; each move reaches the music setter at once.
    QTest::keyClick(form.TrackBar1, Qt::Key_Right);
    EXPECT_EQ(music, std::vector<int>{31});
    EXPECT_EQ(form.Label3->text(), "31");
    QTest::keyClick(form.TrackBar1, Qt::Key_End);
    EXPECT_EQ(music, (std::vector<int>{31, 100}));
    EXPECT_EQ(form.Label3->text(), "100");

    form.TrackBar2->setValue(5);
    EXPECT_EQ(effects, std::vector<int>{5});
    EXPECT_EQ(form.Label4->text(), "5");
    // QSlider clamps 500 to its maximum, so the setter receives 100, not 500.
    form.TrackBar2->setValue(500);
    EXPECT_EQ(effects, (std::vector<int>{5, 100})) << "a track bar holds 0..100";
    EXPECT_EQ(music, (std::vector<int>{31, 100})) << "each bar has its own setter";
}

TEST_F(SoundOptionsTest, OkAndEnterCloseTheDialogAndTheMovesStay) {
    // Runs inside Execute's modal loop; opening with 40 and 60 calls no setter, so only the move
    // to 12 is recorded.
    QTimer::singleShot(0, &form, [this] {
        form.TrackBar1->setValue(12);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    });
    form.Execute(40, 60);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(music, std::vector<int>{12});

    QTimer::singleShot(0, &form, [this] {
        form.TrackBar2->setFocus();
        QTest::keyClick(form.TrackBar2, Qt::Key_Left);
        // Left moves the effects bar from 60 to 59, then Return reaches the default button OK and
        // closes the dialog.
        QTest::keyClick(&form, Qt::Key_Return);
    });
    form.Execute(12, 60);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(effects, std::vector<int>{59});
    EXPECT_TRUE(form.Button1->isDefault());
}

TEST_F(SoundOptionsTest, AFixedDialogCentredOnTheWindowWithLabelledTrackBars) {
    Show();
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "fixed size";
    // Frame sizes and rounding can shift the centre slightly, so up to 4 pixels in total are
    // allowed.
    EXPECT_LE((form.frameGeometry().center() - parent.frameGeometry().center()).manhattanLength(), 4);
    EXPECT_EQ(form.windowTitle(), "Sound Options");
    EXPECT_EQ(form.Label1->text(), "Music Volume:");
    EXPECT_EQ(form.Label2->text(), "Effects Volume:");
    EXPECT_EQ(form.Button1->text(), "OK");
    EXPECT_EQ(form.Label1->buddy(), form.TrackBar1);
    EXPECT_EQ(form.Label2->buddy(), form.TrackBar2);
    // Both bars share the 0 to 100 range that the clamp to 100 depends on.
    for (const QSlider* bar : {form.TrackBar1, form.TrackBar2}) {
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 100);
        EXPECT_EQ(bar->tickPosition(), QSlider::NoTicks);
        EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    }
}

// ApplyTexts works on a dialog that was never shown, and Texts() gives back the set applied last.
TEST_F(SoundOptionsTest, ALanguageReplacesTheTexts) {
    SoundOptionsTexts texts;
    texts.Caption = "Options sonores";
    texts.MusicVolumeLabel = "Volume musique :";
    texts.EffectsVolumeLabel = "Volume effets :";
    texts.Ok = "Valider";
    form.ApplyTexts(texts);
    EXPECT_EQ(form.windowTitle(), "Options sonores");
    EXPECT_EQ(form.Label1->text(), "Volume musique :");
    EXPECT_EQ(form.Label2->text(), "Volume effets :");
    EXPECT_EQ(form.Button1->text(), "Valider");
    EXPECT_EQ(form.Texts().Ok, "Valider");
}

}  // namespace
