#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/records/ObjectName.h"
#include "game/foundation/records/Resources.h"

namespace fairgrove {

class DestructiblePart;

/// The wreck on an unbuilt plot. It saves nothing of its own: the count of its demolish task says how many
/// parts are gone after a restart.
class DestructibleParent : public Component {
public:
    std::vector<DestructiblePart*> parts;
    ObjectName objectName = ObjectName::BoatRide;
    int unlockLevel = 0;  ///< The player level that the parts ask for. Set it before initialising.

    /// Raised once, after the clean-up reward has been paid.
    Event<> OnFullyRepaired;

    void SetLevel(int level) { unlockLevel = level; }
    /// Gives the parts their tables and restores saved progress. That may complete the wreck inside this
    /// call, so whoever listens afterwards asks HasCompleted.
    void InitializePartsFromResourceData();
    bool HasCompleted() const { return completed; }
    /// The first part that still stands; null when there is none.
    DestructiblePart* GetNextPart() const;

    /// A part took its first hit.
    void NotifyStartedOnce();

private:
    void OnDisable() override;

    int DestroyedCount() const;
    void SyncPartsFromSavedTask();
    void GuideToNextPart() const;
    void OnPartDestroyed(const DestructiblePart& part);
    void CompleteIfCleared();

    CostList areaCleanReward;
    int _requiredParts = 0;  ///< 0 means all of them.
    bool _startEventSent = false;
    bool completed = false;
};

}  // namespace fairgrove
