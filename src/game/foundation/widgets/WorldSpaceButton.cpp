/*
 * Finds a receiver once, on creation, and forwards taps from the node or its Button to one of the
 * receiver's two handlers.
 */
#include "game/foundation/widgets/WorldSpaceButton.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace fairgrove {

void WorldSpaceButton::OnCreate() {
    // The cast gives null both for an unset receiver and for one that lacks the interface; either
    // way the parents are searched.
    receiver = dynamic_cast<IWorldButtonReceiver*>(explicitReceiver);
    if (!receiver) receiver = GetNode().GetInParents<IWorldButtonReceiver>();
    if (!receiver)
        Log::Warning(
            "[{}] No IWorldButtonReceiver found in parents. Assign one or add a component that implements "
            "it.",
            GetNode().name);
    if (auto* button = GetNode().Get<Button>()) button->onClick.Add(this, [this] { OnTap(); });
}

void WorldSpaceButton::OnTap() {
    Log::Info("On Mouse Down");
    if (receiver) isCoin ? receiver->OnCoinBuyButtonPressed() : receiver->OnAdButtonPressed();
}

}  // namespace fairgrove
