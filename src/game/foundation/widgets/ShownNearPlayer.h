#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

/// Grows a panel in while the player is near, and shrinks it away otherwise. World panels are drawn over
/// everything, so a far one would seem to belong to whatever stands in front of it. During a pan, what the
/// camera points out takes the player's place.
class ShownNearPlayer : public Component {
public:
    Node* panel = nullptr;
    Vec3 center{0};        ///< From this component's node, along the world's axes.
    float radius = 7;      ///< Metres from `center`.
    float seconds = 0.2f;  ///< That growing or shrinking takes.
    /// Where, along the world's axes, the subject opens a pop-up that would cover part of the panel. The
    /// panel gives way while the subject is within `quietRadius` of one of them.
    std::vector<Vec3> quietSpots;
    float quietRadius = 1.5f;

private:
    void OnCreate() override { fullScale = panel->LocalScale(); }
    void OnUpdate() override;

    Vec3 fullScale{1};
    float shown = 1;
};

}  // namespace fairgrove
