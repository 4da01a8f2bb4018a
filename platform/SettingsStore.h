// Typed per-user settings that live across runs (the "Config" group of the user's settings).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QSettings;

namespace platform {

// The user's settings file (organisation and application "Kestrova", group "Config") in the
// user's config folder (XDG_CONFIG_HOME or ~/.config). Every write is stored at once.
// Names and texts are UTF-8.
class SettingsStore {
public:
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool ValueExists(std::string_view name) const;
    // The stored integer, or `def` when the value is missing or is not a decimal integer
    // within the 32-bit signed range.
    int ReadInteger(std::string_view name, int def) const;
    // The stored integer, or nothing when the value is missing or not such an integer.
    std::optional<int> ReadOptionalInteger(std::string_view name) const;
    // The stored text, or `def` when the value is missing.
    std::string ReadString(std::string_view name, std::string_view def) const;
    // The stored integer as a flag (non-zero is true), or `def` when missing or not an integer.
    bool ReadBool(std::string_view name, bool def) const;

    // Each write returns false when the settings file could not be written.
    bool WriteInteger(std::string_view name, int value);
    bool WriteString(std::string_view name, std::string_view value);
    // Stored as the integer 1 or 0.
    bool WriteBool(std::string_view name, bool value);

private:
    bool Commit();

    std::unique_ptr<QSettings> settings_;
};

}  // namespace platform
