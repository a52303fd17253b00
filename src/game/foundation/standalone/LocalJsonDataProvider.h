#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/foundation/standalone/IGameDataProvider.h"

namespace fairgrove {

/// Reads a bare JSON array of rides from `assets/data`.
class LocalJsonDataProvider : public Component, public IGameDataProvider {
public:
    std::string fileName = "DummyRideData";

    void LoadRideData(const OnLoaded& onLoaded) override;

private:
    std::optional<std::vector<RideData>> Read() const;
};

}  // namespace fairgrove
