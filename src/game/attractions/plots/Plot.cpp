/*
 * Drives a plot through its states and keeps the saved status in step. Initialize enters the saved
 * stage, or starts ResourceCollection when a locked plot's level is already reached; later level
 * updates repeat that check. TransitionToNextState saves what it enters, while SetStateFromSaved
 * only enters it.
 */
#include "game/attractions/plots/Plot.h"

#include "engine/core/Log.h"
#include "game/attractions/plots/AreaStates.h"
#include "game/attractions/plots/SpawnZone.h"
#include "game/foundation/boot/EventManager.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/gathering/wrecks/DestructibleParent.h"

namespace fairgrove {

void Plot::OnEnable() {
    EventManager::StartListening(EventsName::OnXPLevelUpdate, this, [this] { OnXPUpdate(); });
}

void Plot::OnDisable() { EventManager::StopListening(EventsName::OnXPLevelUpdate, this); }

void Plot::Initialize(const AttractionRecord& data, RideStatus& status) {
    record.emplace(data);
    // Must precede CanLeaveLocked, which reads the status through IsIn. A plot saved as Locked
    // with unlock level 3 goes straight to ResourceCollection at player level 3.
    savedStatus = &status;
    CanLeaveLocked() ? TransitionToNextState(AreaStateType::ResourceCollection)
                     : SetStateFromSaved(status.currentState);
}

bool Plot::CanLeaveLocked() const {
    return IsIn(AreaStateType::Locked) && SavedPlayer().xpLevel >= record->unlockLevel;
}

void Plot::OnXPUpdate() {
    // A level update can arrive before Initialize has filled the record.
    if (!record) return;
    if (record->ride)
        Log::Info("On XP Update Check Ride Area - Player XP {} - Ride UnlockLevel {}", SavedPlayer().xpLevel,
                  record->unlockLevel);
    if (!CanLeaveLocked()) return;
    if (record->ride) Log::Info("Transition to ResourceCollection");
    TransitionToNextState(AreaStateType::ResourceCollection);
}

void Plot::TransitionToNextState(AreaStateType type) {
    // Written before entering, because Enter may move on: a cleared wreck sets Unlocked in a
    // nested call, and a write after it would put ResourceCollection back.
    savedStatus->currentState = type;
    SetStateFromSaved(type);
    Saved().playerData->SavePlayerData();
}

void Plot::SetStateFromSaved(AreaStateType type) {
    // Shared, because a state may move the plot on while it is still being entered.
    const std::shared_ptr<IAreaState> state = MakeAreaState(type);
    if (!state) return;
    if (_currentState) _currentState->Exit(*this);
    // Set before Enter, so a nested transition exits this state and not the previous one a second
    // time.
    _currentState = state;
    state->Enter(*this);
}

DestructibleParent* Plot::GetOrSpawnDestroyed() {
    if (!spawnedObj) spawnedObj = destroyedParent->Instantiate(destroyedTemplate).Get<DestructibleParent>();
    return spawnedObj;
}

void Plot::DestroySpawnedDestroyed() {
    if (DestructibleParent* wreck = std::exchange(spawnedObj, nullptr)) wreck->GetNode().Destroy();
}

void Plot::EnableSpawnZone() {
    buildZone->SetActive(true);
    if (auto* zone = buildZone->Get<SpawnZone>()) zone->Init(*this);
}

}  // namespace fairgrove
