/*
 * Fills each catalogue slot with the built-in English, then lays a language file's line over each
 * slot it fills, giving padded slots a blank on each side.
 */
#include "Texts.h"

namespace game {

SlotTexts::SlotTexts() {
    for (std::size_t i = 0; i < TextSlotCount; ++i) texts_[i] = std::string(TextTable[i].English);
}

SlotTexts::SlotTexts(const std::vector<std::string>& fileSlots) : SlotTexts() {
    for (std::size_t i = 1; i < TextSlotCount && i < fileSlots.size(); ++i)
        texts_[i] = SlotText(static_cast<TextSlot>(i), fileSlots[i]);
}

std::string SlotText(TextSlot slot, std::string_view fileText) {
    if (fileText.empty()) return std::string(BuiltInText(slot));
    if (!Spec(slot).Padded) return std::string(fileText);
    std::string text(1, ' ');
    text.append(fileText).push_back(' ');
    return text;
}

}  // namespace game
