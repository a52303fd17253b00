#pragma once

#include <deque>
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
    /// Sets the light in both lit programs.
    void SetLighting(const DrawList& list);
    void DrawBatches(std::span<const DrawList::Batch> batches);
    /// One part of each group of faded oddments.
    void DrawFadedOddments(const DrawList& list, MergedBatch::Range (MergedBatch::*part)() const);
    void DrawMerged(const MergedBatch& batch, MergedBatch::Range range, int instance = 0);
    void DrawMesh(const GpuMesh& mesh, int firstIndex, int indexCount, int firstInstance = 0, int copies = 1);
    const GpuMesh& OnGpu(const MeshPtr& mesh);

    RenderStats& stats;
    Program lit{"world"},
        unlit{"world", "#define OUT_OF_SUN\n"};  ///< The second for faces no shadow can fall on.
    Program depthOnly{"depth"}, thinDepth{"depth", "#define SEE_THROUGH\n"};
    GlTexture shadowMap;
    GlFramebuffer shadowTarget;
    GlBuffer instances;
    MergedBatch oddments, scenery;
    std::deque<MergedBatch> fadedOddments;  ///< One for each fade in the list.
    std::map<std::uint64_t, Uploaded> meshes;
};

}  // namespace fairgrove
