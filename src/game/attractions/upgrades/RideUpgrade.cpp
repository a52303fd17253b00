#include "game/attractions/upgrades/RideUpgrade.h"

#include <array>

#include "engine/physics/Physics.h"
#include "game/attractions/Attraction.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove {
namespace {

/// Which of the backdrops goes behind the attraction's icon, or -1 for none: the rides share four by id, and
/// of the stalls only the first has one.
int BackdropOf(const Attraction& attraction) {
    constexpr std::array kByRideId{-1, 1, 1, 2, 3, 4};
    const int id = attraction.GetID();
    if (IsStall(attraction.Kind())) return id == 1 ? 2 : -1;
    return id >= 0 && id < int(kByRideId.size()) ? kByRideId[id] : -1;
}

}  // namespace

void RideUpgrade::InitForCurrentLevel() {
    const AttractionRecord& record = controller->RawData();
    if (!record.CanUpgrade()) return GetNode().SetActive(false);

    const AttractionRecord::Level next = *record.NextLevel();
    auto entry = std::ranges::find(next.upgradePaid, next.number, &UpgradeProgress::level);
    if (entry == next.upgradePaid.end()) entry = next.upgradePaid.insert(entry, {next.number});
    Bind(next.cost, entry->paid, [&record] { record.Save(); });

    for (Node* backdrop : bgs) backdrop->SetActive(false);
    const int shown = BackdropOf(*controller);
    if (shown >= 0 && shown < int(bgs.size())) bgs[shown]->SetActive(true);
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
