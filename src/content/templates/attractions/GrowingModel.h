#pragma once

#include "content/models/attractions/Livery.h"
#include "engine/graphics/MeshRenderer.h"

namespace fairgrove {

class Attraction;

/// Shows one variant of a part of an attraction, trimmed for the attraction's level.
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
