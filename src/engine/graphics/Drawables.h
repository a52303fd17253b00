#pragma once

#include <vector>

#include "engine/core/AppLocal.h"
#include "engine/core/Roster.h"
#include "engine/graphics/Model.h"

namespace fairgrove {

class LineRenderer;
class MeshRenderer;
class ParticleSystem;

/// Everything enabled that a DrawList has to look at.
struct Drawables {
    /// Static meshes that lie close together, merged in world space.
    struct Chunk {
        MeshPtr mesh;
        bool castsShadow = true;
    };

    static Drawables& Get() { return AppLocal<Drawables>(); }

    /// Merged when first asked for after a change.
    const std::vector<Chunk>& Chunks();

    Roster<MeshRenderer> moving;
    Roster<MeshRenderer> still;
    Roster<LineRenderer> lines;
    Roster<ParticleSystem> particles;
    bool chunksAreStale = false;

private:
    std::vector<Chunk> chunks;
};

}  // namespace fairgrove
