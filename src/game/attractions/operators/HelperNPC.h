#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/widgets/IWorldButtonReceiver.h"

namespace fairgrove {

class Animator;
class Attraction;
class Text;

/// An attraction's operator. He waves until he is hired, then walks to the counter and does the player's job.
class HelperNPC : public Component, public IWorldButtonReceiver {
public:
    Animator* animator = nullptr;
    Collider* boxCollider = nullptr;  ///< Notices the player's approach.
    Node* zone = nullptr;             ///< The mark that says he is for hire.
    Node* uiCanvas = nullptr;         ///< The price panel.
    Text* cointText = nullptr;
    Node* adCashHolder = nullptr;  ///< The panel's buttons for a paid operator,
    Node* freeHolder = nullptr;    ///< and for a free one.
    float moveSpeed = 3.5f;
    float stoppingDistance = 0.1f;
    bool snapToTargetRotation = true;

    void SetCoinCost(Attraction& controller, bool free);
    bool IsHired() const;

    void OnCoinBuyButtonPressed() override;
    void OnAdButtonPressed() override { UnlockWithVideo(); }
    void UnlockWithCoins();
    void UnlockWithVideo();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Greet(const Collider& other, bool isNear);
    void UnlockHelper();
    Routine MoveToTargetRoutine(Node* target);

    Attraction* attraction = nullptr;
    bool isFree = false;
};

}  // namespace fairgrove
