#pragma once

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "game/attractions/stalls/StallController.h"

namespace fairgrove {

/// A register of stalls by id.
class StallManager : public Component {
public:
    /// The first stall of an id holds.
    void RegisterStall(int id, StallController& stall) {
        if (stalls.try_emplace(id, &stall).second) Log::Info("Regitering Stall");
    }

    std::vector<StallController*> GetAllStallsSortedById() const {
        std::vector<StallController*> sorted;
        for (const auto& [id, stall] : stalls) sorted.push_back(stall);
        return sorted;
    }

private:
    std::map<int, StallController*> stalls;
};

}  // namespace fairgrove
