#pragma once

#include "content/templates/Zone.h"
#include "game/attractions/funding/PayingZone.h"

namespace fairgrove {

/// A row of costs that grows with its contents.
PrereqListUI& AddCostList(Node& row, float textSize);

/// A zone with the cost floating over it. `owner` is on the zone's node.
void AddFunding(const Zone& zone, PayingZone& owner);

/// A zone in which the player pays for something, run by a new `Owner`.
template <class Owner>
Owner& AddFundingZone(Node& parent, std::string name, Vec3 position, std::string icon) {
    const Zone zone = AddZone(parent, std::move(name), position, std::move(icon));
    auto& owner = zone.node.Add<Owner>();
    AddFunding(zone, owner);
    return owner;
}

}  // namespace fairgrove
