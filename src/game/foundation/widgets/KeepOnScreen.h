#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// On a rectangle in the middle of a world panel: slides it sideways rather than let the screen's edge cut
/// it.
class KeepOnScreen : public Component {
public:
    /// `reach` is the furthest it slides, in the panel's units.
    explicit KeepOnScreen(float reach) : reach(reach) {}

private:
    void OnLateUpdate() override;

    float reach;
};

}  // namespace fairgrove
