/*
 * Turns a ride's data into a plot and, when the plot asks for it, spawns the ride's controller and
 * registers it under rideID.
 */
#include "game/attractions/plots/AreaContext.h"

#include "engine/core/Log.h"
#include "game/attractions/queues/RidesAndStallsManager.h"
#include "game/attractions/rides/RideController.h"
#include "game/foundation/boot/GameInstaller.h"

namespace fairgrove {

void AreaContext::Initialize(RideData& data, RideStatus& status) {
    // Set before the base call, which enters the saved state at once: RideConstructed runs
    // SpawnAttraction, which reads rideData.
    rideData = &data;
    Plot::Initialize(AttractionRecord(data), status);
}

void AreaContext::SpawnAttraction() {
    Node& ride = spawnPoint->Instantiate(controllerTemplate);
    ride.name = rideData->rideName;
    controlerInGameRef = ride.Get<RideController>();
    controlerInGameRef->Initialize(*rideData);
    Installer().rideAndStallManager->Register("ride", rideID, *controlerInGameRef);
    Log::Info("Ride {} spawned and initialized.", rideID);
}

}  // namespace fairgrove
