/*
 * Turns the player's steps into and out of a zone into calls on its machine: an output zone
 * collects, the other kind opens and closes the panel.
 */
#include "game/gathering/converters/TriggerZoneHandler.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/utilities/Tags.h"
#include "game/gathering/converters/ResourceConverterMachine.h"

namespace fairgrove {
namespace {

/// Not a collider that the player merely carries.
bool IsPlayerRoot(const Collider& collider) {
    return collider.HasTag(tags::player) && collider.GetNode().Get<Rigidbody>();
}

}  // namespace

void TriggerZoneHandler::OnTriggerEnter(Collider& other) {
    if (!machine || !IsPlayerRoot(other)) return;
    if (triggerType == TriggerType::Output) {
        SetPlayerAtOutput(true);
        // Left out while converting, because ShowUI would reset the panel to its input state in
        // the middle of a countdown.
        if (machine->CanCollect()) machine->CollectOutput();
    } else if (!machine->IsConverting()) {
        machine->ShowUI();
    }
}

void TriggerZoneHandler::OnTriggerExit(Collider& other) {
    if (!machine || !IsPlayerRoot(other)) return;
    triggerType == TriggerType::Output ? SetPlayerAtOutput(false) : machine->HideUI();
}

void TriggerZoneHandler::SetPlayerAtOutput(bool value) {
    // The arcade machine keeps no such flag, so the cast gives null for it and nothing is set.
    if (auto* converter = dynamic_cast<ResourceConverterMachine*>(machine))
        converter->SetPlayerAtOutput(value);
}

}  // namespace fairgrove
