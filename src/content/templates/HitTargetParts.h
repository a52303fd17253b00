#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/Model.h"

namespace fairgrove {

class HitTarget;

/// How a resource node or a wreck part looks.
struct HitTargetLook {
    std::vector<Model> stages;  ///< From whole to nearly gone.
    float height = 1;           ///< Metres; the labels float above it.
    std::vector<Color> debris;
};

/// Gives `target` its stage models, hit bar, level notice and break effect.
void AddHitTargetParts(HitTarget& target, const HitTargetLook& look);

}  // namespace fairgrove
