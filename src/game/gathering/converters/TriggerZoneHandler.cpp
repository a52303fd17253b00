#include "game/gathering/converters/TriggerZoneHandler.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/utilities/Tags.h"
#include "game/gathering/converters/IResourceConverter.h"

namespace fairgrove {
namespace {

/// Not a collider that the player merely carries.
bool IsPlayerRoot(const Collider& collider) {
    return collider.HasTag(tags::player) && collider.GetNode().Get<Rigidbody>();
}

}  // namespace

void TriggerZoneHandler::OnTriggerEnter(Collider& other) {
    if (!machine || !IsPlayerRoot(other)) return;
    if (triggerType == TriggerType::Input && !machine->IsConverting()) machine->ShowUI();
    if (triggerType == TriggerType::Output && machine->CanCollect()) machine->CollectOutput();
}

void TriggerZoneHandler::OnTriggerExit(Collider& other) {
    if (machine && triggerType == TriggerType::Input && IsPlayerRoot(other)) machine->HideUI();
}

}  // namespace fairgrove
