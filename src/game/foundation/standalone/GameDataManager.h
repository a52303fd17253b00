#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "game/foundation/standalone/IGameDataProvider.h"
#include "game/foundation/stores/RidesDataScriptable.h"

namespace fairgrove {

/// Replaces the ride store's list with what a provider gives, without saving it.
class GameDataManager : public Component {
public:
    RidesDataScriptable* rideDataSO = nullptr;
    IGameDataProvider* dataProvider = nullptr;

private:
    void OnStart() override {
        dataProvider->LoadRideData([this](std::optional<std::vector<RideData>> rides) {
            if (!rides) return;
            rideDataSO->RideData = std::move(*rides);
            Log::Info("Loaded {} rides.", rideDataSO->RideData.size());
        });
    }
};

}  // namespace fairgrove
