/*
 * Maps ride and stall data onto one record, mostly by binding references, so writes go straight to
 * the source, which must outlive the record. The id, unlock level and helper price are copies,
 * fixed at construction.
 */
#include "game/attractions/AttractionRecord.h"

#include "game/foundation/boot/GameInstaller.h"

namespace fairgrove {

AttractionRecord::AttractionRecord(RideData& ride)
    : ride(&ride),
      id(ride.rideID),
      name(ride.rideName),
      unlockLevel(ride.UnlockLevel),
      helperPrice(ride.helperRequisite.cost),
      isAutomated(ride.isAutomated),
      colorIndex(ride.rideColorIndex),
      buildCost(ride.prerequisiteRideData),
      buildReward(ride.constructedReward),
      spawnPaid(ride.spawnPaid) {}

AttractionRecord::AttractionRecord(StallData& stall)
    : stall(&stall),
      id(stall.stallID),
      name(stall.stallName),
      unlockLevel(stall.unlockLevel),
      helperPrice(stall.helperRequisite.cost),
      isAutomated(stall.isAutomated),
      colorIndex(stall.stallColorIndex),
      buildCost(stall.unlockRequirement),
      buildReward(stall.constructedReward),
      spawnPaid(stall.spawnPaid) {}

std::optional<AttractionRecord::Level> AttractionRecord::LevelAt(int index) const {
    // The clamp below needs at least one level: with none, its upper bound would be -1, under its
    // lower bound.
    if (LevelCount() == 0) return std::nullopt;
    // With three levels, index 3 becomes 2, so asking for the level after the last gives the last
    // again. The returned Level refers into the stored list and must not outlive it.
    index = std::clamp(index, 0, LevelCount() - 1);
    if (ride) {
        RideLevelData& l = ride->rideLevelData[index];
        return Level{l.level,    l.upgradeRideReq,   l.OnUpgradeReward,   l.upgradePaid,
                     l.isRVRide, l.incomePerVisitor, l.incomePerVisitorRV};
    }
    StallLevelData& l = stall->stallLevelDatas[index];
    return Level{l.level,     l.upgradeStallReq, l.onUpgradeReward, l.upgradePaid,
                 l.isRVStall, l.perObjectPrice,  l.perObjectPriceRV};
}

void AttractionRecord::Save() const {
    ride ? Saved().RidesDataSO->SaveToJson() : Saved().stallsDataSO->SaveToJson();
}

}  // namespace fairgrove
