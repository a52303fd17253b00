#pragma once

#include <string>
#include <vector>

#include "game/foundation/records/Resources.h"

namespace fairgrove {

enum class AreaStateType { Locked, ResourceCollection, Unlocked, RideConstructed };

/// The saved state of one ride or stall plot.
struct RideStatus {
    int Id = 0;
    std::string Name;
    AreaStateType currentState = AreaStateType::Locked;

    JSON_FIELDS(Id, Name, currentState)
};

/// The player's saved record. Balances change only through the wallet.
struct PlayerData {
    int id = 0;
    std::string name;
    float playerSpeed = 0;  ///< Metres a second.
    int currentLevel = 0;
    int upgradeLevel = 0;
    int xpLevel = 0;  ///< From 1.
    std::vector<int> claimedXPLevels;
    int weaponLevel = 0;  ///< The tool level, 1 to 5.
    int coins = 0;
    int xp = 0;  ///< Within the current level.
    int gems = 0;
    int woods = 0;
    int metals = 0;
    int electronics = 0;
    int nutsandbolts = 0;
    int tokens = 0;
    int tickets = 0;
    bool isTicketCounterEnabled = false;
    bool isFirstRideUnlocked = false;
    std::vector<RideStatus> rideStatuses;   ///< Paired by position with the ride records.
    std::vector<RideStatus> stallStatuses;  ///< Paired by position with the stall records.

    JSON_FIELDS(id, name, playerSpeed, currentLevel, upgradeLevel, xpLevel, claimedXPLevels, weaponLevel,
                coins, xp, gems, woods, metals, electronics, nutsandbolts, tokens, tickets,
                isTicketCounterEnabled, isFirstRideUnlocked, rideStatuses, stallStatuses)

    /// The field that holds that balance; null for a number that is no resource.
    static int PlayerData::*BalanceField(ResourceType type);
};

}  // namespace fairgrove
