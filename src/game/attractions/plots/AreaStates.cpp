/*
 * Defines what a plot does on entering and leaving each stage. The states hold no data of their
 * own; they act on the plot passed in. Only ResourceCollection moves the plot on by itself, once
 * its wreck is cleared; the others wait for a transition from elsewhere.
 */
#include "game/attractions/plots/AreaStates.h"

#include "engine/core/Log.h"
#include "game/attractions/plots/Plot.h"
#include "game/gathering/wrecks/DestructibleParent.h"

namespace fairgrove {
namespace {

// GetOrSpawnDestroyed reuses a standing wreck, so going from Locked to ResourceCollection sets up
// the same one again. A BoatRide wreck gets level 1 whatever its record says.
DestructibleParent* PrepareWreck(Plot& plot) {
    DestructibleParent* wreck = plot.GetOrSpawnDestroyed();
    if (!wreck) return nullptr;
    wreck->unlockLevel = plot.objName == ObjectName::BoatRide ? 1 : plot.RawData().unlockLevel;
    wreck->InitializePartsFromResourceData();
    return wreck;
}

class LockedState : public IAreaState {
    void Enter(Plot& plot) override { PrepareWreck(plot); }
};

class ResourceCollectionState : public IAreaState {
    void Enter(Plot& plot) override {
        if (plot.RawData().ride) Log::Info("In Resource Collection");
        DestructibleParent* wreck = PrepareWreck(plot);
        if (!wreck) return;
        // Restored progress can clear a wreck before anybody listens.
        if (wreck->HasCompleted()) return MoveOn(plot);
        wreck->OnFullyRepaired.Add(&plot, [&plot] { MoveOn(plot); });
    }

    void Exit(Plot& plot) override {
        // MoveOn destroys the wreck before the transition, so on that path there is nothing left
        // to unsubscribe from.
        if (plot.Wreck()) plot.Wreck()->OnFullyRepaired.Remove(&plot);
    }

    static void MoveOn(Plot& plot) {
        plot.DestroySpawnedDestroyed();
        plot.TransitionToNextState(AreaStateType::Unlocked);
    }
};

class UnlockedState : public IAreaState {
    void Enter(Plot& plot) override {
        plot.EnableSpawnZone();
        if (plot.RawData().ride)
            Log::Info("Unlocked state for ride ID {} - ready for construction UI.", plot.ID());
    }
};

class RideConstructedState : public IAreaState {
    void Enter(Plot& plot) override {
        plot.SpawnAttraction();
        if (plot.RawData().ride) Log::Info("Ride {} fully constructed and operating.", plot.ID());
    }
};

}  // namespace

std::unique_ptr<IAreaState> MakeAreaState(AreaStateType type) {
    switch (type) {
        case AreaStateType::Locked: return std::make_unique<LockedState>();
        case AreaStateType::ResourceCollection: return std::make_unique<ResourceCollectionState>();
        case AreaStateType::Unlocked: return std::make_unique<UnlockedState>();
        case AreaStateType::RideConstructed: return std::make_unique<RideConstructedState>();
    }
    // Reached only by a number outside the enum, which a saved status could hold.
    return nullptr;
}

}  // namespace fairgrove
