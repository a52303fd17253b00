#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace fairgrove {

class Camera;
class Node;
class RectTransform;

/// What world panels keep clear of on the screen: things on a screen canvas at its sides and along its top
/// and bottom, and people in the world.
class Avoided {
public:
    /// Something on a screen canvas beside which world panels keep clear, while it is shown: a button at
    /// the left or the right edge, say. Whichever half of the screen its middle lies in is the side it holds.
    static void Side(RectTransform& rect);
    /// Something on a screen canvas along the top or the bottom of the screen, such as the task card, from
    /// under which world panels come out while it is shown. Whichever half of the screen its middle lies in
    /// is the edge it holds.
    static void Band(RectTransform& rect);
    /// Someone in the world whom a rectangle that fades near bodies never covers, such as the player: a box
    /// `size` wide, tall and deep, standing on the node's origin.
    static void Body(Node& body, Vec3 size);

    /// Where each of them that is shown is on the screen this frame.
    struct Shown {
        std::vector<Rect> sides, bands, bodies;

        /// Whether `seen` does not lie wholly on a `screen` that big, or lies partly under one of the sides
        /// or bands: what lies wholly under one is hidden by it rather than cut.
        bool Cuts(const Rect& seen, Vec2 screen) const;
    };
    /// Found once a frame rather than once a panel, as finding it lays out a whole screen canvas.
    static const Shown& Now(const Camera& camera);
};

}  // namespace fairgrove
