#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/standalone/IGameDataProvider.h"

namespace fairgrove {

/// The game has no server, so this provider never answers and the store keeps its own list.
class RemoteDataProvider : public Component, public IGameDataProvider {
public:
    void LoadRideData(const OnLoaded&) override {}
};

}  // namespace fairgrove
