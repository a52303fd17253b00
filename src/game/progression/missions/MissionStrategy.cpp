/*
 * Makes a strategy that turns one bus event into progress for one mission; the factory sets
 * eventName, which Attach needs.
 */
#include "game/progression/missions/MissionStrategy.h"

#include <algorithm>
#include <array>

#include "game/progression/missions/MissionIds.h"

namespace fairgrove {

void EventCountMissionStrategy::Attach() {
    // A value of zero or less still counts as 1.
    _handler = bus.Subscribe(eventName, this, [this](int value) { onProgress(def.id, std::max(1, value)); });
}

std::unique_ptr<MissionStrategy> MissionStrategyFactory::Create(const MissionDefinition& def, IEventBus& bus,
                                                                MissionStrategy::OnProgress onProgress) {
    // Indexed by the mission type's value, so the order has to follow that enum.
    static constexpr std::array kEventOfType{Events::Login, Events::ItemBroken, Events::BuildOrUpgrade,
                                             Events::AdWatched, Events::VipVisitorApproved};
    auto strategy = std::make_unique<EventCountMissionStrategy>(def, bus, std::move(onProgress));
    strategy->eventName = kEventOfType.at(static_cast<std::size_t>(def.type));
    return strategy;
}

}  // namespace fairgrove
