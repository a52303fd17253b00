/*
 * Sets up a stall's plot from its saved data, and later creates the stall from the template and
 * registers it for visitors.
 */
#include "game/attractions/plots/StallAreaContext.h"

#include "engine/core/Log.h"
#include "game/attractions/queues/RidesAndStallsManager.h"
#include "game/attractions/stalls/StallController.h"
#include "game/foundation/boot/GameInstaller.h"

namespace fairgrove {

void StallAreaContext::Initialize(StallData& data, RideStatus& status) {
    // Stored before the base is set up, because SpawnAttraction dereferences it.
    stallData = &data;
    Plot::Initialize(AttractionRecord(data), status);
}

void StallAreaContext::SpawnAttraction() {
    auto& stall = *spawnPoint->Instantiate(controllerTemplate).Get<StallController>();
    // The data goes in before Register, which asks the stall for its name.
    stall.SetData(*stallData);
    Installer().rideAndStallManager->Register("stall", stallData->stallID, stall);
    Log::Info("Stall Spawned with ID {} and Name {}", stallData->stallID, stallData->stallName);
}

}  // namespace fairgrove
