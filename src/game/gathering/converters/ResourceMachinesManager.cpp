/*
 * Activates the machines that the player's level has reached and hands each its saved record, at
 * the start and again on every update of the player data.
 */
#include "game/gathering/converters/ResourceMachinesManager.h"

#include "game/foundation/boot/EventManager.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/gathering/converters/Machine.h"

namespace fairgrove {

void ResourceMachinesManager::OnEnable() {
    EventManager::StartListening(EventsName::OnUpdatePlayerData, this, [this] { SetValues(); });
}

void ResourceMachinesManager::OnDisable() {
    EventManager::StopListening(EventsName::OnUpdatePlayerData, this);
}

void ResourceMachinesManager::SetValues() {
    struct Gate {
        Machine* machine;
        int level;
    };
    // In the order of the saved records.
    const std::array gates{Gate{metalToElectronics, kElectronicsLevel},
                           Gate{metalToNutsAndBolts, kNutsAndBoltsLevel}, Gate{woodToTokens, kTokensLevel},
                           Gate{arcadeMachine, kArcadeLevel}};
    auto& records = Saved().resourceItemSO->playerResources.converters;
    // Machines and records are paired by position, so the two orders must agree. The shorter
    // length bounds the loop, so a machine without a record stays untouched. At level 7 the first
    // two come out.
    for (std::size_t i = 0; i < std::min(gates.size(), records.size()); ++i) {
        if (SavedPlayer().xpLevel < gates[i].level) continue;
        // Active first, or a saved batch could not start its routine.
        gates[i].machine->GetNode().SetActive(true);
        gates[i].machine->InitData(records[i]);
    }
}

}  // namespace fairgrove
