#pragma once

#include <optional>
#include <string>

#include "game/foundation/records/RideData.h"
#include "game/foundation/records/StallData.h"

namespace fairgrove {

/// A ride's or a stall's saved record under one set of names, so that one mechanism can serve both.
struct AttractionRecord {
    struct Level {
        int number;
        const CostList& cost;  ///< Of reaching this level.
        const CostList& reward;
        std::vector<UpgradeProgress>& upgradePaid;
        bool& takenByAd;
        int income, incomeByAd;

        int Price() const { return takenByAd ? incomeByAd : income; }
    };

    explicit AttractionRecord(RideData& ride);
    explicit AttractionRecord(StallData& stall);

    int LevelCount() const { return ride ? ride->MaxLevel() : stall->MaxLevel(); }
    int CurrentIndex() const { return ride ? ride->CurrentIndex() : stall->CurrentIndex(); }
    bool CanUpgrade() const { return ride ? ride->CanUpgrade() : stall->CanUpgrade(); }
    bool TryUpgrade() const { return ride ? ride->TryUpgrade() : stall->TryUpgrade(); }
    /// `index` is clamped to the levels; nothing when there are none.
    std::optional<Level> LevelAt(int index) const;
    std::optional<Level> CurrentLevel() const { return LevelAt(CurrentIndex()); }
    /// The last level when there is no next.
    std::optional<Level> NextLevel() const { return LevelAt(CurrentIndex() + 1); }
    /// Saves the store that the record belongs to.
    void Save() const;

    RideData* const ride = nullptr;  ///< One of these two is set.
    StallData* const stall = nullptr;
    const int id;
    const std::string& name;
    const int unlockLevel;
    const int helperPrice;  ///< Coins.
    bool& isAutomated;
    int& colorIndex;
    const CostList& buildCost;
    const CostList& buildReward;
    PaidList& spawnPaid;
};

}  // namespace fairgrove
