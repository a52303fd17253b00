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

/// Gives the attraction its variants: of the `frame` that stands under `ground`, and of the part that
/// hangs under `mover`, if it has one.
void AddVariants(Attraction& attraction, Node& ground, GrowingModel::Part frame, Node* mover = nullptr,
                 GrowingModel::Part moving = nullptr);

}  // namespace fairgrove
