#pragma once

#include <vector>

#include "engine/graphics/Model.h"
#include "game/foundation/records/ObjectName.h"

namespace fairgrove {

/// One part of a wreck, to be knocked down by itself.
struct WreckPiece {
    Vec3 position;              ///< On the ground, relative to the plot's centre.
    Vec3 size;                  ///< Of the box that stands there and holds it.
    std::vector<Model> stages;  ///< From whole to nearly gone, each standing on the origin.
};

/// What is left of the attraction that once stood on the plot.
std::vector<WreckPiece> WreckPieces(ObjectName kind);

}  // namespace fairgrove
