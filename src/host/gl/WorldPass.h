#pragma once

#include <map>
#include <span>

#include "engine/graphics/DrawList.h"
#include "host/gl/Program.h"
#include "host/gl/RenderTarget.h"

namespace fairgrove {

/// Draws the meshes of a DrawList, lit and shadowed.
class WorldPass {
public:
    explicit WorldPass(RenderStats& stats);

    /// Clears `target` first, and leaves it bound.
    void Draw(const DrawList& list, const RenderTarget& target, Color background);
    /// The things that hide the player. They come last, so that marks on the ground show through them.
    void DrawFaded(const DrawList& list);

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        GlVertexArray layout;
        GlBuffer vertices, indices;
    };

    void DrawShadows(const DrawList& list);
    void UseLitProgram(const DrawList& list);
    void DrawBatches(std::span<const DrawList::Batch> batches);
    void Bind(const MeshPtr& mesh);

    RenderStats& stats;
    Program lit{"world"}, depthOnly{"depth"};
    GlTexture shadowMap;
    GlFramebuffer shadowTarget;
    GlBuffer instances;
    std::map<std::uint64_t, GpuMesh> meshes;
};

}  // namespace fairgrove
