#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

class CanvasGroup;
class RectTransform;

/// On a rectangle in the middle of a world panel: slides it sideways rather than let the screen's edge, or
/// what the interface keeps at the sides of the screen, cut it; and up or down rather than let what the
/// interface keeps along the top or the bottom of the screen cover part of it.
class KeepOnScreen : public Component {
public:
    /// `reach` is the furthest it slides sideways, in the panel's units.
    explicit KeepOnScreen(float reach) : reach(reach) {}

    /// Something on a screen canvas beside which world panels keep clear, while it is shown: a button at
    /// the left or the right edge, say. Whichever half of the screen its middle lies in is the side it holds.
    static void Avoid(RectTransform& rect);
    /// Something on a screen canvas along the top or the bottom of the screen, such as the task card, from
    /// under which world panels come out while it is shown. Whichever half of the screen its middle lies in
    /// is the edge it holds.
    static void AvoidBand(RectTransform& rect);
    /// Someone in the world whom a rectangle with a `fader` never covers, such as the player: a box `size`
    /// wide, tall and deep, standing on the node's origin.
    static void AvoidBody(Node& body, Vec3 size);

    /// Other rectangles of the panel, such as a speech bubble's tail, which stay where they are while the
    /// rectangle slides sideways up to `slack` and are taken along by whatever it slides beyond that, and
    /// by all that it slides up or down.
    std::vector<Node*> followers;
    float slack = 0;
    /// The furthest it slides up or down, in the panel's units; by default its own height and a little,
    /// so that a rectangle that is wholly covered stays covered rather than jump out from under.
    std::optional<float> lift;
    /// Fades the panel, if given: out at once while the rectangle covers a body, or cannot slide clear of
    /// the screen's edges and what stands beside them within its reach, and also as a body comes near; and
    /// in again, smoothly, once it is clear.
    CanvasGroup* fader = nullptr;

private:
    void OnLateUpdate() override;
    void Fade(const Rect& seen, float pixelsPerUnit, bool stuck);

    float reach;
    float lifted = 0;
};

}  // namespace fairgrove
