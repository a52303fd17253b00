#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

class TicketCounterController;
class TicketSpawnZone;
struct TicketSystem;

/// Shows the ticket counter's build zone and places the counter.
class TicketCounterSpawner : public Component {
public:
    Template counterTemplate;  ///< With a TicketCounterController at its root.
    Node* spawnPoint = nullptr;
    TicketSpawnZone* spawnZone = nullptr;
    Node* parkExitPoint = nullptr;  ///< Where every leaving visitor walks to.
    Ref<TicketCounterController> counter;

    void SpawnCounter();
    void EnableSpawnZone();
    /// Passes the saved entry speed on to the running counter.
    void SetEntrySpeed();

private:
    static std::vector<TicketSystem*> EnabledSystems();
};

}  // namespace fairgrove
