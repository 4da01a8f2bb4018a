/*
 * Wraps the user's native settings store in typed reads and writes, with every name taken inside
 * one "Config" group. Values come back as text: integer reads accept only a whole decimal number,
 * flags reuse the integer read, and strings come back unchanged. Each write is followed by Commit,
 * which pushes the change to disk and reports whether the store could be written.
 */
#include "platform/SettingsStore.h"

#include <QSettings>
#include <QString>

#include <charconv>

namespace platform {

namespace {

// The explicit length lets views that are not null-terminated, such as slices of a longer string,
// be used as names.
QString Key(std::string_view name) { return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())); }

}  // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrova"),
                                            QStringLiteral("Kestrova"))) {
    // The group is entered once and never left, so every name in every call is relative to
    // "Config" for the object's whole life.
    settings_->beginGroup(QStringLiteral("Config"));
}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::ValueExists(std::string_view name) const { return settings_->contains(Key(name)); }

int SettingsStore::ReadInteger(std::string_view name, int def) const { return ReadOptionalInteger(name).value_or(def); }

std::optional<int> SettingsStore::ReadOptionalInteger(std::string_view name) const {
    const QVariant value = settings_->value(Key(name));
    if (!value.isValid()) return std::nullopt;
    // Reading as trimmed text accepts both an int stored by WriteInteger and a hand-edited " 42 ",
    // which parses as 42.
    const std::string text = value.toString().trimmed().toStdString();
    int result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result, 10);
    // A partial parse is rejected, so "12abc" stops at 'a' and gives nothing. Out-of-range values
    // such as "3000000000" are refused by from_chars, and so is "+5", because from_chars takes no
    // plus sign.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return result;
}

std::string SettingsStore::ReadString(std::string_view name, std::string_view def) const {
    const QVariant value = settings_->value(Key(name));
    if (!value.isValid()) return std::string(def);
    return value.toString().toStdString();
}

// The default is passed in as 1 or 0, so a missing or non-numeric value returns `def`; any other
// integer, such as "2" or "-1", reads as true.
bool SettingsStore::ReadBool(std::string_view name, bool def) const { return ReadInteger(name, def ? 1 : 0) != 0; }

bool SettingsStore::WriteInteger(std::string_view name, int value) {
    settings_->setValue(Key(name), value);
    return Commit();
}

bool SettingsStore::WriteString(std::string_view name, std::string_view value) {
    settings_->setValue(Key(name), QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
    return Commit();
}

bool SettingsStore::WriteBool(std::string_view name, bool value) { return WriteInteger(name, value ? 1 : 0); }

bool SettingsStore::Commit() {
    // The result is false when the store could not be written, and each Write* method returns it.
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

}  // namespace platform
