/*
 * Checks the settings store only through its public calls. Reading a key that was never written
 * returns the caller's default, and values written through one store object can be read back by a
 * new object once the first is destroyed. The written file is checked at a path built from
 * XDG_CONFIG_HOME. Each test makes its own store, and the second test needs the writes committed
 * before its inner block ends.
 */
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace {

TEST(SettingsStoreTest, MissingValuesGiveTheDefaults) {
    const platform::SettingsStore store;
    EXPECT_FALSE(store.ValueExists("NeverWritten"));
    // Each Read call takes the default as its second argument and returns it unchanged when the
    // key is absent.
    EXPECT_EQ(store.ReadInteger("NeverWritten", 50), 50);
    EXPECT_EQ(store.ReadString("NeverWritten", "none"), "none");
    EXPECT_TRUE(store.ReadBool("NeverWritten", true));
}

TEST(SettingsStoreTest, ValuesWrittenAreStoredAtOnceInTheUsersConfigFolder) {
    {
        // The writing store lives only inside this block, so it is destroyed before the reopened
        // store reads the values back.
        platform::SettingsStore store;
        ASSERT_TRUE(store.WriteInteger("MusicVolume", 250));
        ASSERT_TRUE(store.WriteInteger("SFXVolume", -5));
        ASSERT_TRUE(store.WriteBool("ShowToolbar", false));
        // The value contains a non-ASCII byte pair, a comma, a space and a backslash, which a
        // config format may escape; the exact comparison below shows that none of them is altered
        // on the way back.
        ASSERT_TRUE(store.WriteString("ActiveLanguage",
                                      "/opt/k/Languages/Fran\xC3\xA7"
                                      "ais, CH\\x.txt"));
    }
    const platform::SettingsStore reopened;
    EXPECT_TRUE(reopened.ValueExists("MusicVolume"));
    EXPECT_EQ(reopened.ReadInteger("MusicVolume", 50), 250);  // clamping is the caller's
    EXPECT_EQ(reopened.ReadInteger("SFXVolume", 50), -5);
    EXPECT_FALSE(reopened.ReadBool("ShowToolbar", true));
    EXPECT_EQ(reopened.ReadInteger("ShowToolbar", 7), 0);  // a flag is the integer 0 or 1
    EXPECT_EQ(reopened.ReadString("ActiveLanguage", ""),
              "/opt/k/Languages/Fran\xC3\xA7"
              "ais, CH\\x.txt");

    // Only the file's existence is checked, not its contents.
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Kestrova/Kestrova.conf";
    EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
}

TEST(SettingsStoreTest, AValueOfAnotherKindCountsAsAbsentForNumbers) {
    platform::SettingsStore store;
    ASSERT_TRUE(store.WriteString("Options2", "yesterday"));
    // A string that is not a number makes ReadInteger give back its default, 39808 here, and
    // ReadBool also falls back to its default.
    EXPECT_EQ(store.ReadInteger("Options2", 39808), 39808);
    EXPECT_TRUE(store.ReadBool("Options2", true));
    // Surrounding spaces do not stop the parse: " 39810 " reads back as the integer 39810.
    ASSERT_TRUE(store.WriteString("Options2", " 39810 "));
    EXPECT_EQ(store.ReadInteger("Options2", 0), 39810);
}

}  // namespace
