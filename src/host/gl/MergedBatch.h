#pragma once

#include <vector>

#include "engine/graphics/DrawList.h"
#include "host/gl/GpuMesh.h"

namespace fairgrove {

/// Many things in world space that go in one draw call a pass. Each frame it picks out the triangles that
/// face the eye and those that face the sun.
class MergedBatch {
public:
    void FillWithScenery(const DrawList& list);
    void FillWithOddments(const DrawList& list);

    /// The indices of what is seen come first, then those of what casts shadows.
    GpuMesh gpu;
    int seenCount = 0, shadingCount = 0;

private:
    void Pick(const Mesh& mesh, std::span<const std::uint32_t> indices, DrawList::Sight sight, Vec3 eye);
    void UploadPicks();

    std::uint64_t uploadedId = 0;
    Mesh merged;
    std::vector<std::uint32_t> seen, shading;
};

}  // namespace fairgrove
