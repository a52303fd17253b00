/*
 * Fills one slot from its upgrade record and shows it as done, next or locked, which follows from
 * `isDone` and from comparing its index with the next one.
 */
#include "game/progression/upgrades/UpgradeSlotUI.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace fairgrove {

void UpgradeSlotUI::Setup(const UpgradeItem& item, int index, int nextIndex) {
    titleText->text = fmt::format("LvL {}", item.upgradeNumber);
    valueText->text = fmt::format("+{}%", item.value);
    descriptionText->text = item.description;
    // A type without icons leaves both images as they were.
    if (const auto found = icons.find(item.type); found != icons.end()) {
        smallIcon->sprite = found->second.small;
        GlowLargeIcon->sprite = found->second.large;
    }
    // A `nextIndex` of -1 matches no slot, so nothing glows.
    glowActiveHolder->SetActive(index == nextIndex);
    lockIcon->SetActive(!item.isDone && index != nextIndex);
    DiamondImage->sprite = item.isDone ? DiamondActive : DiamondDefault;
}

}  // namespace fairgrove
