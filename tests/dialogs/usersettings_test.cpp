// The stored user settings: defaults of a first run, clamped volumes, values of another kind,
// the 30-day version check and a restart of the program, each in a settings folder of its own.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <climits>
#include <string>

#include "dialogs/Usersettings.h"
#include "platform/SettingsStore.h"

using namespace dialogs;

namespace {

// Cases are written as offsets from this day; its value shows up only in the stored text
// "Options2=45000".
constexpr std::int32_t Day = 45000;

class UserSettingsTest : public ::testing::Test {
protected:
    // Points user-scope native settings at a fresh temporary folder, so each test starts with no
    // stored values; the destructor points them back at XDG_CONFIG_HOME.
    UserSettingsTest() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path()); }
    ~UserSettingsTest() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
    }

    // The settings file as it lies on disk.
    std::string FileText() const {
        // A file not yet written reads as empty.
        QFile file(folder_.path() + "/Kestrova/Kestrova.conf");
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

private:
    QTemporaryDir folder_;
};

TEST_F(UserSettingsTest, AFirstRunStartsWithTheDefaultsAndRecordsTodayAsTheLastCheck) {
    platform::SettingsStore store;
    const UserSettings settings = LoadSettings(store, Day);
    EXPECT_EQ(settings.MusicVolume, 50);
    EXPECT_EQ(settings.EffectsVolume, 50);
    EXPECT_TRUE(settings.ShowToolbar);
    EXPECT_EQ(settings.ActiveLanguage, "");
    EXPECT_EQ(settings.LastVersionCheckDay, Day);
    EXPECT_FALSE(settings.VersionCheckDue) << "the first run only records the day";
    // Options2 is the key that holds the last check day.
    EXPECT_EQ(store.ReadInteger("Options2", 0), Day);
    EXPECT_FALSE(store.ValueExists("MusicVolume")) << "nothing else is written at start-up";
    EXPECT_NE(FileText().find("Options2=45000"), std::string::npos) << FileText();
}

TEST_F(UserSettingsTest, StoredVolumesAreClampedAndValuesOfAnotherKindCountAsAbsent) {
    // Volumes clamp to 0..100, so 250 gives 100 and -5 gives 0; text that is no whole number,
    // "4.5" and "" included, gives the default 50.
    const struct {
        const char* Stored;
        int Loaded;
    } cases[] = {{"250", 100}, {"-5", 0}, {"0", 0}, {"100", 100}, {"37", 37}, {"loud", 50}, {"", 50}, {"4.5", 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        platform::SettingsStore store;
        store.WriteString("MusicVolume", c.Stored);
        store.WriteString("SFXVolume", c.Stored);
        const UserSettings settings = LoadSettings(store, Day);
        EXPECT_EQ(settings.MusicVolume, c.Loaded);
        EXPECT_EQ(settings.EffectsVolume, c.Loaded);
    }

    platform::SettingsStore store;
    // "yes" is no number, so the default true stays; "last week" in Options2 counts as no day, so
    // today is recorded.
    store.WriteString("ShowToolbar", "yes");
    store.WriteString("Options2", "last week");
    UserSettings settings = LoadSettings(store, Day);
    EXPECT_TRUE(settings.ShowToolbar);
    EXPECT_EQ(settings.LastVersionCheckDay, Day) << "a day that is not a number counts as a first run";
    EXPECT_FALSE(settings.VersionCheckDue);
    EXPECT_EQ(store.ReadInteger("Options2", 0), Day);

    // Stored as the integer 0 the toolbar flag reads as false.
    store.WriteInteger("ShowToolbar", 0);
    EXPECT_FALSE(LoadSettings(store, Day).ShowToolbar);
}

TEST_F(UserSettingsTest, TheVersionCheckIsDueFrom30DaysAfterTheLastOne) {
    // Due once today minus the last check reaches 30: 29 days is not, 30 is. A day in the future
    // is not due; 0 and INT_MIN are, so even a gap too large for 32 bits counts as due.
    const struct {
        std::int32_t LastCheck;
        bool Due;
    } cases[] = {{Day - 29, false}, {Day - 30, true}, {Day - 400, true}, {Day, false},
                 {Day + 5, false},  {0, true},        {INT_MIN, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.LastCheck);
        platform::SettingsStore store;
        store.WriteInteger("Options2", c.LastCheck);
        const UserSettings settings = LoadSettings(store, Day);
        EXPECT_EQ(settings.VersionCheckDue, c.Due);
        EXPECT_EQ(settings.LastVersionCheckDay, c.LastCheck);
        // LastVersionCheckDay keeps the stored day, while a due check rewrites the stored day to
        // today.
        EXPECT_EQ(store.ReadInteger("Options2", 0), c.Due ? Day : c.LastCheck) << "a check due records today";
    }
}

TEST_F(UserSettingsTest, SettingsSavedAtCloseAreThereAfterARestart) {
    UserSettings chosen;
    chosen.MusicVolume = 20;
    chosen.EffectsVolume = 85;
    chosen.ShowToolbar = false;
    // A path with UTF-8 bytes, a comma and a blank must survive the round trip.
    chosen.ActiveLanguage =
        "/opt/kestrova/Languages/Fran\xC3\xA7"
        "ais, CH.txt";
    {
        platform::SettingsStore store;
        LoadSettings(store, Day);
        ASSERT_TRUE(SaveSettings(store, chosen));
    }
    const std::string text = FileText();
    // rfind with position 0 looks only at the start, so this checks the file begins with the
    // [Config] group.
    EXPECT_EQ(text.rfind("[Config]", 0), 0u) << text;
    for (const char* line : {"MusicVolume=20", "SFXVolume=85", "ShowToolbar=0", "Options2=45000"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;

    platform::SettingsStore restarted;
    // Ten days after the recorded check: not due, and the stored day stays Day.
    const UserSettings loaded = LoadSettings(restarted, Day + 10);
    EXPECT_EQ(loaded.MusicVolume, 20);
    EXPECT_EQ(loaded.EffectsVolume, 85);
    EXPECT_FALSE(loaded.ShowToolbar);
    EXPECT_EQ(loaded.ActiveLanguage, chosen.ActiveLanguage);
    EXPECT_EQ(loaded.LastVersionCheckDay, Day);
    EXPECT_FALSE(loaded.VersionCheckDue);
}

TEST(DayNumberTest, DaysCountFrom30December1899) {
    using namespace std::chrono;
    EXPECT_EQ(DayNumber(1899y / December / 30), 0);
    EXPECT_EQ(DayNumber(1900y / January / 1), 2);
    // From 30 December 1899, 1 January 1900 is day 2, and 1 March 1900 is 2 + 31 + 28 = 61, so
    // February 1900 counts 28 days.
    EXPECT_EQ(DayNumber(1900y / March / 1), 61);
    EXPECT_EQ(DayNumber(1970y / January / 1), 25569);
    EXPECT_EQ(DayNumber(2008y / December / 26), 39808);

    // system_clock counts from 1 January 1970, day 25569 here, so adding 25569 gives the UTC day
    // on this count.
    const auto utcToday =
        static_cast<std::int32_t>(floor<days>(system_clock::now()).time_since_epoch().count() + 25569);
    EXPECT_LE(std::abs(Today() - utcToday), 1) << "the local date is at most a day from the UTC date";
}

}  // namespace
