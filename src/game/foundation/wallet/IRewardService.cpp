/*
 * Maps each kind of reward to the resource that it pays out, and throws for a number outside the
 * enum, which a cast can produce.
 */
#include "game/foundation/wallet/IRewardService.h"

#include <stdexcept>

namespace fairgrove {

ResourceType ToResourceType(RewardType reward) {
    switch (reward) {
        case RewardType::Cash: return ResourceType::Coin;
        case RewardType::Gems: return ResourceType::Gems;
        case RewardType::Ticket: return ResourceType::Tickets;
    }
    throw std::out_of_range("reward");
}

}  // namespace fairgrove
