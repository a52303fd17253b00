/*
 * Joins a stall's saved record to its queue and its hand-over scene. SetData has to come before
 * the other calls that read the record through `data`.
 */
#include "game/attractions/stalls/StallController.h"

#include "engine/core/Log.h"
#include "game/attractions/stalls/ISallMotion.h"
#include "game/foundation/boot/GameInstaller.h"

namespace fairgrove {

void StallController::OnCreate() {
    if (!stallMotion) Log::Error("{}: rideMotionBehaviour must implement IRideMotion", GetNode().name);
}

void StallController::SetData(StallData& record) {
    // Set before Open, so that the record is in place for ApplyLevel.
    data = &record;
    Open(AttractionRecord(record));
}

void StallController::ApplyLevel() {
    const StallLevelData* level = data->CurrentLevelData();
    // Without data for the current level, the queue gets no places.
    queueManager->GenerateQueuePositions(level ? level->totalVisitors : 0, data->stallName, false);
}

void StallController::PayUpgradeReward(int before, bool) { Wallet().Add(RawData().LevelAt(before)->reward); }

void StallController::StartAnimation(VisitorAgent& agent) {
    // Returns before the payment, so a stall without a scene charges nobody.
    if (!stallMotion) return;
    stallMotion->SetVisitor(&agent);
    AddAmount(agent);
    stallMotion->Play([] { Log::Info("<color=orange> Ride Complete - Resetting Seats</color>"); });
}

}  // namespace fairgrove
