#pragma once

#include <map>
#include <span>

#include "engine/graphics/DrawList.h"
#include "host/gl/MergedBatch.h"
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
    struct Uploaded {
        std::weak_ptr<const Mesh> source;
        GpuMesh gpu;
    };

    void Upload(const DrawList& list);
    void DrawShadows(const DrawList& list);
    void UseLitProgram(const DrawList& list);
    void DrawBatches(std::span<const DrawList::Batch> batches);
    void DrawMesh(const GpuMesh& mesh, int firstIndex, int indexCount, int firstInstance = 0, int copies = 1);
    const GpuMesh& OnGpu(const MeshPtr& mesh);

    RenderStats& stats;
    Program lit{"world"}, depthOnly{"depth"};
    GlTexture shadowMap;
    GlFramebuffer shadowTarget;
    GlBuffer instances;
    MergedBatch oddments, scenery;
    std::map<std::uint64_t, Uploaded> meshes;
};

}  // namespace fairgrove
