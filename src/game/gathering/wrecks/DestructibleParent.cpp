/*
 * Runs a wreck from set-up to reward. Initialising hands the parts their hit counts and yields,
 * listens for their breaking, and then breaks as many as the saved demolish task counts. Each part
 * that breaks in play is reported to that task, after which the guide line moves on and completion
 * is checked. Restored and freshly broken parts meet in CompleteIfCleared, which pays the reward
 * and raises the event once.
 */
#include "game/gathering/wrecks/DestructibleParent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/attractions/AttractionTasks.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/gathering/player/PlayerController.h"
#include "game/gathering/wrecks/DestructiblePart.h"
#include "game/progression/tasks/PathDrawer.h"
#include "game/progression/tasks/TaskManager.h"
#include "services/Analytics.h"

namespace fairgrove {

void DestructibleParent::InitializePartsFromResourceData() {
    const RideResourceData& data = Saved().resourceItemSO->playerResources.rideResources;
    const auto tool =
        std::ranges::find(data.ridePerResourceDatas, SavedPlayer().weaponLevel, &RidePerResourceData::level);
    const auto wreck = std::ranges::find(data.Items, objectName, &RideResourceDataList::rideName);
    // Both rows are needed before any part is touched, so missing data leaves the parts as they
    // were.
    if (tool == data.ridePerResourceDatas.end() || wreck == data.Items.end()) {
        return Log::Error("❌ DestructibleParent: Missing data for {}. Initialization failed.",
                          NameOf(objectName));
    }
    areaCleanReward = wreck->areaCleanReward;
    for (DestructiblePart* part : parts) {
        part->Initialize(wreck->maxHit, tool->rideItemDatas, wreck->demolishReward);
        part->SetUnlockLevel(unlockLevel, objectName);
        // Removing first keeps a repeated initialisation from leaving two handlers, which would
        // report one broken part twice.
        part->OnDestroyed.Remove(this);
        part->OnDestroyed.Add(this, [this](const DestructiblePart& broken) { OnPartDestroyed(broken); });
    }
    // Restoring comes before guiding, so that the line leads to a part that is still standing.
    SyncPartsFromSavedTask();
    GuideToNextPart();
}

void DestructibleParent::OnDisable() {
    for (DestructiblePart* part : parts) part->OnDestroyed.Remove(this);
}

int DestructibleParent::DestroyedCount() const {
    return static_cast<int>(std::ranges::count_if(parts, &DestructiblePart::IsDestroyed));
}

DestructiblePart* DestructibleParent::GetNextPart() const {
    // List order decides which part is next, both for the guide line and for restoring: a saved
    // count of 2 breaks the first two in the list, whichever ones the player had broken.
    const auto standing = std::ranges::find_if_not(parts, &DestructiblePart::IsDestroyed);
    return standing == parts.end() ? nullptr : *standing;
}

void DestructibleParent::GuideToNextPart() const {
    const DestructiblePart* next = GetNextPart();
    if (objectName != ObjectName::BoatRide || !next || completed) return;
    Installer().pathDrawer->ShowPath(&next->GetPreviewTransform(), &Installer().GetPlayer()->GetNode());
}

void DestructibleParent::SyncPartsFromSavedTask() {
    const TaskManager& tasks = *Installer().taskManager;
    // Without parts the clamp below would have an upper bound under its lower one. When another
    // task is current, _requiredParts stays as it was.
    if (parts.empty() || !tasks.IsCurrent(AttractionTasks::Of(objectName).demolish)) return;
    const TaskData& task = *tasks.CurrentTask();
    // With 6 parts, a target of 10 becomes 6 and a target of 0 becomes 1.
    _requiredParts = std::clamp(task.targetCount, 1, static_cast<int>(parts.size()));
    // A count of 3 with 5 required breaks parts until three are down. The limit never exceeds the
    // number of parts, so GetNextPart has one to give; each pass must raise DestroyedCount for the
    // loop to end.
    while (DestroyedCount() < std::min(task.currentCount, _requiredParts))
        GetNextPart()->MarkDestroyedSilently();
    // Silent breaking raises no event, so completion has to be checked here.
    CompleteIfCleared();
}

void DestructibleParent::NotifyStartedOnce() {
    if (std::exchange(_startEventSent, true)) return;
    SendDesignEvent(fmt::format("Area Broken:{}:Started", NameOf(objectName)));
}

void DestructibleParent::OnPartDestroyed(const DestructiblePart& part) {
    Log::Info("🧱 Part '{}' destroyed. {}/{} parts destroyed.", part.GetNode().name, DestroyedCount(),
              parts.size());
    Installer().GetPlayer()->ResetFromHitAnimation();
    Installer().taskManager->Report(AttractionTasks::Of(objectName).demolish);
    GuideToNextPart();
    CompleteIfCleared();
}

void DestructibleParent::CompleteIfCleared() {
    const int required = _requiredParts > 0 ? _requiredParts : static_cast<int>(parts.size());
    // The flag is set only once enough parts are down, and before the reward and the event, so
    // listeners already see HasCompleted as true. Parts broken beyond the required number pay no
    // second reward.
    if (DestroyedCount() < required || std::exchange(completed, true)) return;
    Log::Info("✅ All parts of '{}' are destroyed. Ride can now be rebuilt or upgraded.", NameOf(objectName));
    SendDesignEvent(fmt::format("Area Broken:{}:Completed", NameOf(objectName)));
    Wallet().Add(areaCleanReward);
    OnFullyRepaired.Raise();
}

}  // namespace fairgrove
