#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove {

/// A turnstile's arm: swings open and back when someone enters its trigger.
class RotateOnTrigger : public Component {
public:
    std::string triggerTag = tags::visitor;  ///< Empty for anyone.
    float targetLocalY = 90;
    float rotateDuration = 0.35f;
    float returnDelay = 0.75f;
    float returnDuration = 0.35f;
    Ease ease = Ease::OutQuad;
    bool lockWhileAnimating = true;

    void PlayTween();
    void ResetToOriginal();

private:
    void OnCreate() override { _originalRot = GetNode().LocalRotation(); }
    void OnDisable() override { _seq.Kill(); }
    void OnTriggerEnter(Collider& other) override;

    Quat _originalRot = kNoRotation;
    Tween _seq;
};

}  // namespace fairgrove
