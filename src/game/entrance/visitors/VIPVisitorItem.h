#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/widgets/IWorldButtonReceiver.h"

namespace fairgrove {

/// The prompt that offers a VIP's advert while the player is in its trigger.
class VIPVisitorItem : public Component, public IWorldButtonReceiver {
public:
    Node* canvas = nullptr;

    void OnCoinBuyButtonPressed() override {}
    void OnAdButtonPressed() override;

private:
    void OnStart() override { canvas->SetActive(false); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider&) override { canvas->SetActive(false); }
};

}  // namespace fairgrove
