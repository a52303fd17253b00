#pragma once

#include <vector>

#include "engine/core/AppLocal.h"
#include "engine/core/Roster.h"
#include "engine/graphics/Model.h"

namespace fairgrove {

class CullGroup;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;

/// The static meshes, merged in world space.
struct Scenery {
    /// Triangles that lie close together, and are culled together.
    struct Chunk {
        Bounds bounds;
        std::size_t firstIndex = 0, indexCount = 0;
        bool castsShadow = true;
    };

    /// Chunks side by side from west to east, whose bounds hold all of theirs with room to spare, so that a
    /// view can pass over them at once.
    struct Row {
        Bounds bounds;
        std::size_t firstChunk = 0, chunkCount = 0;
    };

    MeshPtr mesh;
    std::vector<Chunk> chunks;
    std::vector<Row> rows;
};

/// Everything enabled that a DrawList has to look at.
struct Drawables {
    static Drawables& Get() { return AppLocal<Drawables>(); }

    /// Merged when first asked for after a change.
    const Scenery& MergedScenery();

    Roster<MeshRenderer> moving;
    Roster<MeshRenderer> still;
    Roster<CullGroup> groups;
    Roster<LineRenderer> lines;
    Roster<ParticleSystem> particles;
    bool sceneryIsStale = false;

private:
    Scenery scenery;
};

}  // namespace fairgrove
