#pragma once

#include <vector>

#include "engine/graphics/DrawList.h"
#include "host/gl/GpuMesh.h"

namespace fairgrove {

/// Many things in world space that go in a draw call or two a pass. Each frame it picks out the triangles
/// that face the eye and those that face the sun.
class MergedBatch {
public:
    /// A run of the indices.
    struct Range {
        int first = 0, count = 0;
    };

    void FillWithScenery(const DrawList& list);
    void FillWithOddments(std::span<const DrawList::Piece> pieces, Vec3 eye);

    /// What is seen: first the faces that the sun may light, then those that it never can, which are turned
    /// away from it or glow, so that they need no shadow.
    Range Seen() const { return {0, sunlitCount + unlitCount}; }
    Range Sunlit() const { return {0, sunlitCount}; }
    Range Unlit() const { return {sunlitCount, unlitCount}; }
    /// What casts shadows, after all that is seen.
    Range Shading() const { return {sunlitCount + unlitCount, shadingCount}; }

    GpuMesh gpu;

private:
    void Pick(const Mesh& mesh, std::span<const std::uint32_t> indices, DrawList::Sight sight, Vec3 eye);
    void UploadPicks();

    std::uint64_t uploadedId = 0;
    Mesh merged;
    std::vector<std::uint32_t> sunlit, unlit, shading;
    int sunlitCount = 0, unlitCount = 0, shadingCount = 0;
};

}  // namespace fairgrove
