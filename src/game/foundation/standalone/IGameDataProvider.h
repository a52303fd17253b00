#pragma once

#include <functional>
#include <optional>

#include "game/foundation/records/RideData.h"

namespace fairgrove {

/// A source of ride definitions other than the store's seed.
class IGameDataProvider {
public:
    /// Gets nothing when the load failed.
    using OnLoaded = std::function<void(std::optional<std::vector<RideData>>)>;

    virtual ~IGameDataProvider() = default;
    virtual void LoadRideData(const OnLoaded& onLoaded) = 0;
};

}  // namespace fairgrove
