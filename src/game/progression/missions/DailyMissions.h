#pragma once

#include <memory>

#include "game/progression/missions/DailyMissionService.h"

namespace fairgrove {

/// Holds the one missions service of the run.
class DailyMissions {
public:
    /// Null before the start-up. A new day replaces it, so keep it in a Ref.
    static DailyMissionService* Service() { return AppLocal<DailyMissions>().service.get(); }

    static void Initialize(DailyMissionCatalog catalog, MissionPorts ports = {}) {
        Dispose();
        AppLocal<DailyMissions>().service =
            std::make_unique<DailyMissionService>(std::move(catalog), std::move(ports));
    }

    static void Dispose() {
        if (const auto old = std::move(AppLocal<DailyMissions>().service)) old->Dispose();
    }

private:
    std::unique_ptr<DailyMissionService> service;
};

}  // namespace fairgrove
