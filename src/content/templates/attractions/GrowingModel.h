#pragma once

#include "content/models/attractions/Livery.h"
#include "engine/graphics/MeshRenderer.h"

namespace fairgrove {

class Attraction;

/// Shows one variant of a part of an attraction, trimmed for the attraction's level. What lies no higher than
/// kFloorTop, such as a floor, goes to the renderer on the child named "Floor" if it has one, so that it can
/// stay solid while the rest fades.
class GrowingModel : public Component {
public:
    using Part = Model (*)(const Livery&);

    GrowingModel(Attraction& attraction, Part part, int variant);

private:
    void Show(int level);

    Part part;
    Livery look;
};

/// The part of an attraction that moves, such as a wheel, in a variant of its own.
struct MovingPart {
    Node* node = nullptr;  ///< Under which it hangs; none if the attraction has no such part.
    GrowingModel::Part part = nullptr;
    /// Whether its low shapes make a floor that stays solid: not if it hangs from an axle, where its low
    /// shapes are only low in its own frame.
    bool floor = false;
};

/// Gives the attraction its variants: of the `frame` that stands under `ground`, with its floor, and of the
/// `moving` part, if it has one.
void AddVariants(Attraction& attraction, Node& ground, GrowingModel::Part frame, MovingPart moving = {});

}  // namespace fairgrove
