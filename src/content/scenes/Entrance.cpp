/*
 * Builds what brings visitors into the park: their pool, the manager with its waiting spots, and
 * the spawner for a ticket counter that is built later. Each is handed to the installer. The
 * helpers only fill in templates, places and links, and AddEntrance ends by noting where the
 * entrance tasks are.
 */
#include "content/scenes/Entrance.h"

#include "content/models/Looks.h"
#include "content/scenes/ParkLayout.h"
#include "content/templates/FundingZone.h"
#include "content/templates/TicketCounter.h"
#include "content/templates/Visitor.h"
#include "game/entrance/gates/ParkCapacity.h"
#include "game/entrance/gates/TicketCounterSpawner.h"
#include "game/entrance/gates/TicketSpawnZone.h"
#include "game/entrance/visitors/VisitorManager.h"
#include "game/entrance/visitors/VisitorPool.h"
#include "game/foundation/boot/GameInstaller.h"

namespace fairgrove {
namespace {

VisitorPool& AddVisitorPool(Park& park) {
    auto& pool = park.managers.AddChild("VisitorPool").Add<VisitorPool>();
    // A template's index in the list is its look number.
    for (int look = 0; look < kVisitorLooks; ++look) pool.visitorTemplates.push_back(Visitor(look));
    pool.vipVisitorTemplate = VipVisitor;
    // Visitors belong under the world, although the pool itself sits among the managers.
    pool.poolContainer = &park.world.AddChild("Visitors");
    return pool;
}

VisitorManager& AddVisitorManager(Park& park, Node& entrance) {
    // They stand in a half circle that opens toward the camera, as if chatting.
    constexpr Vec3 kChat{7, 0, 3};
    auto& manager = park.managers.AddChild("VisitorManager").Add<VisitorManager>();
    // Listed in pairs from the middle outward. Neighbours are 40 degrees apart, about 0.96 at this
    // radius, and the added 180 turns each spot to face the centre.
    for (const float degrees : {-20.0f, 20.0f, -60.0f, 60.0f, -100.0f, 100.0f}) {
        Node& spot = entrance.AddChild("WaitingSpot", kChat + Euler(0, degrees, 0) * kForward * 1.4f);
        manager.waitingSpots.push_back(&spot.SetLocalRotation(Euler(0, degrees + 180, 0)));
    }
    return manager;
}

TicketCounterSpawner& AddCounterSpawner(Node& entrance) {
    auto& spawner = entrance.Add<TicketCounterSpawner>();
    // The template is given the spawn node now, so that node must exist before any counter is
    // made.
    spawner.counterTemplate = TicketCounter(entrance.AddChild("VisitorSpawn", layout::kVisitorSpawn));
    spawner.parkExitPoint = &entrance.AddChild("ParkExit", layout::kParkExit);
    spawner.spawnPoint = &entrance.AddChild("CounterSite", layout::kTicketCounter);
    // Asks the spawner each time it is called, so it notices a counter built later. It holds a
    // reference, so the spawner must outlive the site.
    ReserveCounterSite(*spawner.spawnPoint, [&spawner] { return static_cast<bool>(spawner.counter); });
    spawner.spawnZone =
        &AddFundingZone<TicketSpawnZone>(entrance, "CounterBuildZone", layout::kCounterBuildZone, "ticket");
    // The build zone starts switched off and has to be activated before it can be used.
    spawner.spawnZone->GetNode().SetActive(false);
    return spawner;
}

}  // namespace

void AddEntrance(Park& park) {
    Node& entrance = park.world.AddChild("Entrance");
    park.installer.parkCapacity = &park.managers.AddChild("ParkCapacity").Add<ParkCapacity>();
    park.installer.visitorPool = &AddVisitorPool(park);
    park.installer.visitorManager = &AddVisitorManager(park, entrance);
    park.installer.ticketCounterSpawner = &AddCounterSpawner(entrance);

    // The keys must match the task ids. The last two places are the counter's site plus a zone's
    // offset, so they need no counter standing there.
    park.taskPlaces["build_ticketing_counter"] = layout::kCounterBuildZone;
    park.taskPlaces["invite_2_visitors"] = layout::kTicketCounter + kSpeedZone;
    park.taskPlaces["upgrade_ticketing_counter"] = layout::kTicketCounter + kSecondGateZone;
}

}  // namespace fairgrove
