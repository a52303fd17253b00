#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

class RectTransform;

/// On a rectangle in the middle of a world panel: slides it sideways rather than let the screen's edge, or
/// what the interface keeps at the sides of the screen, cut it.
class KeepOnScreen : public Component {
public:
    /// `reach` is the furthest it slides, in the panel's units.
    explicit KeepOnScreen(float reach) : reach(reach) {}

    /// Something on a screen canvas beside which world panels keep clear, while it is shown: a button at
    /// the left or the right edge, say. Whichever half of the screen its middle lies in is the side it holds.
    static void Avoid(RectTransform& rect);

    /// Other rectangles of the panel, such as a speech bubble's tail, which stay where they are while the
    /// rectangle slides up to `slack` and are taken along by whatever it slides beyond that.
    std::vector<Node*> followers;
    float slack = 0;

private:
    void OnLateUpdate() override;

    float reach;
};

}  // namespace fairgrove
