#pragma once

#include "engine/core/Event.h"
#include "game/foundation/boot/IStartupTask.h"
#include "game/foundation/stores/PlayerDataSO.h"
#include "game/foundation/stores/ResourceItemSO.h"
#include "game/foundation/stores/RidesDataScriptable.h"
#include "game/foundation/stores/StallsDataSO.h"
#include "game/foundation/stores/TaskDataSO.h"
#include "game/foundation/stores/TicketCounterScriptable.h"
#include "game/foundation/stores/UpgradeData.h"
#include "game/foundation/stores/XPDataSO.h"

namespace fairgrove {

/// Holds the eight stores and loads them at boot. The stores outlive every scene.
class ScriptableManager : public IStartupTask {
public:
    PlayerDataSO* playerData = nullptr;
    RidesDataScriptable* RidesDataSO = nullptr;
    StallsDataSO* stallsDataSO = nullptr;
    TicketCounterScriptable* ticketCounterSO = nullptr;
    ResourceItemSO* resourceItemSO = nullptr;
    XPDataSO* xPDataSO = nullptr;
    UpgradeData* upgradeData = nullptr;
    TaskDataSO* taskDataSO = nullptr;

    /// One step of the load.
    struct Entry {
        std::string_view label;
        Action load;
        Action save;
    };

    std::string_view Name() const override { return "ScriptableManager"; }
    /// Loads the stores that are set, one after another, easing the progress over a third of a second each.
    Routine Run(ReportProgress reportProgress) override;
    /// The stores that are set, in the order they load.
    std::vector<Entry> BuildEntries() const;
};

}  // namespace fairgrove
