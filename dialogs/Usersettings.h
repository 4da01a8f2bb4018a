// The per-user settings that live across runs: the two volumes, the toolbar, the active
// language file and the day of the last version check. Read once before the main window
// shows, written at the close that ends the program.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace platform {
class SettingsStore;
}

namespace dialogs {

// Whole days since 30 December 1899 (day 0): 26 December 2008 is day 39808.
std::int32_t DayNumber(std::chrono::year_month_day date);
// Today's day number by the local calendar.
std::int32_t Today();

// The version check falls due this many days after the last one.
inline constexpr std::int64_t VersionCheckIntervalDays = 30;

// Names of the stored values.
inline constexpr const char* MusicVolumeSetting = "MusicVolume";
inline constexpr const char* EffectsVolumeSetting = "SFXVolume";
inline constexpr const char* ShowToolbarSetting = "ShowToolbar";
inline constexpr const char* ActiveLanguageSetting = "ActiveLanguage";
inline constexpr const char* LastVersionCheckDaySetting = "Options2";

struct UserSettings {
    int MusicVolume = 50;    // 0..100
    int EffectsVolume = 50;  // 0..100
    bool ShowToolbar = true;
    std::string ActiveLanguage;  // full path of the active language file; empty for none
    std::int32_t LastVersionCheckDay = 0;
    // The version check runs at this start-up; today is already stored as its day.
    bool VersionCheckDue = false;
};

// Reads the stored settings. A value that is missing or not of its kind gives its default;
// the volumes are clamped to 0..100. On the first run today is stored as the day of the last
// version check; from 30 days after that day the check is due and today is stored again.
UserSettings LoadSettings(platform::SettingsStore& store, std::int32_t today);

// Stores the volumes, the active language file and the toolbar; false when the settings
// could not be written.
bool SaveSettings(platform::SettingsStore& store, const UserSettings& settings);

}  // namespace dialogs
