#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

class CanvasGroup;
class RectTransform;

/// On a rectangle in the middle of a world panel: slides it sideways rather than let the screen's edge, or
/// what the interface keeps at the sides of the screen, cut it; and up or down rather than let what the
/// interface keeps along the top or the bottom of the screen cover part of it. What it keeps clear of is
/// listed in `Avoided`.
class KeepOnScreen : public Component {
public:
    /// `reach` is the furthest it slides sideways, in the panel's units.
    explicit KeepOnScreen(float reach) : reach(reach) {}

    /// Other rectangles of the panel, such as a speech bubble's tail, which stay where they are while the
    /// rectangle slides sideways up to `slack` and are taken along by whatever it slides beyond that, and
    /// by all that it slides up or down.
    std::vector<Node*> followers;
    float slack = 0;
    /// The furthest it slides up or down, in the panel's units; by default its own height and a little,
    /// so that a rectangle that is wholly covered stays covered rather than jump out from under.
    std::optional<float> lift;
    /// Fades the panel, if given, while the rectangle cannot slide clear within its reach, or is cut by the
    /// screen's edge, a band or what stands beside it, so that it shows whole or not at all; and, where it
    /// `avoidsBodies`, while it is near a body. See `FadeNearBodies`.
    CanvasGroup* fader = nullptr;
    /// Off for a sign that belongs beside the player, such as the level that a wreck he hits asks for.
    bool avoidsBodies = true;

private:
    void OnLateUpdate() override;
    /// Puts the rectangle, and its followers, back where the panel lays them out: nothing keeps them clear
    /// while it is off, and a pop-up held still, say, must not stay where it once slid to.
    void OnDisable() override;

    float reach;
    float lifted = 0;
};

/// A `KeepOnScreen` on `rect` whose panel, its parent, shows whole or not at all, but stays for a body: for a
/// sign that belongs beside the player, such as the cost of the zone he stands on.
KeepOnScreen& KeepWholeOnScreen(Node& rect, float reach);

}  // namespace fairgrove
