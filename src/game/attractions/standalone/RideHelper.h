#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

class Animator;
class Button;

/// An operator who belongs to no attraction: once hired he walks straight to his point and changes no record.
class RideHelper : public Component {
public:
    Animator* animator = nullptr;  ///< With the bools "Wave" and "Idle".
    Node* uiCanvas = nullptr;
    Button* coinButton = nullptr;
    Button* videoButton = nullptr;
    Node* moveTargetPoint = nullptr;
    int coinCost = 50;
    float moveSpeed = 2;

    void UnlockWithCoins();
    void UnlockWithVideo();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void ShowPanel(bool shown);
    Routine Hire();

    bool isUnlocked = false;
};

}  // namespace fairgrove
