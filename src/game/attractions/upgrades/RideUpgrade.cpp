#include "game/attractions/upgrades/RideUpgrade.h"

#include "engine/physics/Physics.h"
#include "game/attractions/Attraction.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove {

void RideUpgrade::InitForCurrentLevel() {
    const AttractionRecord& record = controller->RawData();
    if (!record.CanUpgrade()) return GetNode().SetActive(false);

    const AttractionRecord::Level next = *record.NextLevel();
    auto entry = std::ranges::find(next.upgradePaid, next.number, &UpgradeProgress::level);
    if (entry == next.upgradePaid.end()) entry = next.upgradePaid.insert(entry, {next.number});
    Bind(next.cost, entry->paid, [&record] { record.Save(); });
}

void RideUpgrade::OnFunded() {
    DisableZoneUIAndCollider();
    controller->SetUpgradeFundedViaDrain(true);
    controller->OfferUpgrade();
}

void RideUpgrade::OnUpgraded() {
    Unbind();
    if (!controller->RawData().CanUpgrade()) return GetNode().SetActive(false);
    _reenableCo = Restart(_reenableCo, ReenableWhenPlayerLeaves(true));
}

void RideUpgrade::ReenableFunding() {
    reenableAfterAd = Restart(reenableAfterAd, ReenableWhenPlayerLeaves(false));
}

Routine RideUpgrade::ReenableWhenPlayerLeaves(bool rebind) {
    while (IsPlayerInsideTriggerExact()) co_await NextFrame();
    EnableZoneUIAndCollider();
    if (rebind) InitForCurrentLevel();
}

void RideUpgrade::SetOn(bool on) {
    triggerCollider->SetEnabled(on);
    downCanvas->SetActive(on);
}

bool RideUpgrade::IsPlayerInsideTriggerExact() const {
    // A little larger, so that a player on the very edge is not counted out and then straight back in.
    constexpr float kMargin = 0.1f;
    const auto [center, extents] = triggerCollider->OrientedBounds();
    const auto inside =
        Physics::OverlapBox({center, extents + kMargin}, GetNode().Rotation(), kAllLayers, Triggers::Include);
    return std::ranges::any_of(inside,
                               [](const Collider* collider) { return collider->HasTag(tags::player); });
}

}  // namespace fairgrove
