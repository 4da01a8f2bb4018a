/*
 * Finds which numbered slots a section's keys actually use, scanning its keys once instead of
 * probing every number up to count. Prefix and suffix match without regard to case; the digits
 * between them must form a slot number.
 */
#include "IniSlots.h"

#include "Text.h"

#include <algorithm>
#include <string>

namespace platform {

namespace {

// The slot number of `digits` (1..2147483647, no leading zero), or 0.
std::int64_t SlotNumber(std::string_view digits) {
    // Ten digits at most keep the value below 10^10, so the int64 cannot overflow; larger values
    // are dropped later by count.
    if (digits.empty() || digits.size() > 10 || digits.front() == '0') return 0;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::vector<std::int32_t> PresentSlots(const IniFile& ini, std::string_view section, std::string_view prefix,
                                       std::string_view suffix, std::int32_t count) {
    std::vector<std::int32_t> slots;
    for (const std::string& key : ini.ReadSection(section)) {
        const std::string_view name(key);
        if (name.size() <= prefix.size() || !EqualNoCase(name.substr(0, prefix.size()), prefix)) continue;
        std::string_view rest = name.substr(prefix.size());
        // The suffix is stripped only when something precedes it: "Pattern2Name" leaves "2", while
        // "PatternName" keeps "Name", which fails.
        if (!suffix.empty() && rest.size() > suffix.size() &&
            EqualNoCase(rest.substr(rest.size() - suffix.size()), suffix))
            rest.remove_suffix(suffix.size());
        const std::int64_t slot = SlotNumber(rest);
        if (slot >= 1 && slot <= count) slots.push_back(static_cast<std::int32_t>(slot));
    }
    // Sort plus unique merge keys such as "Pattern2" and "pattern2Name" naming one slot.
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    return slots;
}

}  // namespace platform
