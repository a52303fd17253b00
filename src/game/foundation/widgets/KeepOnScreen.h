#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

/// On a rectangle in the middle of a world panel: slides it sideways rather than let the screen's edge cut
/// it.
class KeepOnScreen : public Component {
public:
    /// `reach` is the furthest it slides, in the panel's units.
    explicit KeepOnScreen(float reach) : reach(reach) {}

    /// Other rectangles of the panel, such as a speech bubble's tail, which stay where they are while the
    /// rectangle slides up to `slack` and are taken along by whatever it slides beyond that.
    std::vector<Node*> followers;
    float slack = 0;

private:
    void OnLateUpdate() override;

    float reach;
};

}  // namespace fairgrove
