#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fairgrove {

class MeshRenderer;

/// The look of something that is being knocked down: its stage models, and how they flash and wobble.
/// It has a node of its own, so that no collider or label wobbles along.
class HitReaction : public Component {
public:
    std::vector<Node*> stateObjects;  ///< Children, from whole to nearly gone.
    Color hitFlashColor = kWhite;
    float hitFlashDuration = 0.12f;  ///< Seconds.
    bool endsWithPunch = false;

    int StageCount() const { return static_cast<int>(stateObjects.size()); }
    /// Hides every other stage. An index out of range counts as the nearest one.
    void ShowStage(int index);
    void HideStages();
    /// Null while they are all hidden.
    Node* ActiveStage() const { return activeStateObject; }

    void Flash();
    /// Squashes and tilts it as a blow along `push`, a world direction, would.
    void Jiggle(Vec3 push);

private:
    void OnCreate() override;
    void OnDisable() override { CancelFlash(); }

    void CancelFlash();
    void Rest();

    Node* activeStateObject = nullptr;
    std::vector<MeshRenderer*> _flashCache;
    RoutineHandle flashEnd;
    Tween _jiggleSeq;
    Vec3 _baseScale{1};
    Quat _baseRotation = kNoRotation;
};

}  // namespace fairgrove
