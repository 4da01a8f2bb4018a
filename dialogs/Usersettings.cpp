/*
 * Loads and saves the user's volumes, toolbar and language choices, and keeps a day number for the
 * periodic version check. DayNumber counts days from DayZero, and Today gives the local date as
 * such a number. LoadSettings reads each setting with a default and may write the check day back
 * to the store. SaveSettings writes the other four settings.
 */
#include "Usersettings.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "platform/SettingsStore.h"

namespace dialogs {

namespace {

constexpr std::chrono::sys_days DayZero{std::chrono::year{1899} / std::chrono::December / 30};

int StoredVolume(const platform::SettingsStore& store, const char* name) {
    // A missing volume reads as 50, and a stored one outside 0..100 is clamped, so 140 becomes
    // 100.
    return std::clamp(store.ReadInteger(name, 50), 0, 100);
}

}  // namespace

std::int32_t DayNumber(std::chrono::year_month_day date) {
    return static_cast<std::int32_t>((std::chrono::sys_days(date) - DayZero).count());
}

std::int32_t Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DayNumber(std::chrono::year{local.tm_year + 1900} /
                     std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
                     std::chrono::day{static_cast<unsigned>(local.tm_mday)});
}

UserSettings LoadSettings(platform::SettingsStore& store, std::int32_t today) {
    UserSettings settings;
    settings.MusicVolume = StoredVolume(store, MusicVolumeSetting);
    settings.EffectsVolume = StoredVolume(store, EffectsVolumeSetting);
    settings.ShowToolbar = store.ReadBool(ShowToolbarSetting, true);
    settings.ActiveLanguage = store.ReadString(ActiveLanguageSetting, "");

    if (const std::optional<int> day = store.ReadOptionalInteger(LastVersionCheckDaySetting)) {
        settings.LastVersionCheckDay = *day;
    } else {
        // With no stored day, today is stored, so no check is due until the interval has passed.
        settings.LastVersionCheckDay = today;
        store.WriteInteger(LastVersionCheckDaySetting, today);
    }
    // In 64 bits: a stored day far in the past must not overflow the difference.
    settings.VersionCheckDue =
        std::int64_t{today} - std::int64_t{settings.LastVersionCheckDay} >= VersionCheckIntervalDays;
    // Storing today when a check is due makes the next interval start from now.
    if (settings.VersionCheckDue) store.WriteInteger(LastVersionCheckDaySetting, today);
    return settings;
}

bool SaveSettings(platform::SettingsStore& store, const UserSettings& settings) {
    bool stored = store.WriteInteger(MusicVolumeSetting, settings.MusicVolume);
    // Each write comes before "&& stored", so every setting is tried even after a failure; the
    // result is false when any write failed.
    stored = store.WriteInteger(EffectsVolumeSetting, settings.EffectsVolume) && stored;
    stored = store.WriteString(ActiveLanguageSetting, settings.ActiveLanguage) && stored;
    stored = store.WriteBool(ShowToolbarSetting, settings.ShowToolbar) && stored;
    return stored;
}

}  // namespace dialogs
