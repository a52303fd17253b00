#include "engine/graphics/Drawables.h"

#include <map>
#include <tuple>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"

namespace fairgrove {

const Scenery& Drawables::MergedScenery() {
    constexpr float kChunkSize = 5;
    if (!std::exchange(sceneryIsStale, false)) return scenery;

    std::map<std::tuple<bool, int, int>, Mesh> cells;
    still.ForEach([&cells](const MeshRenderer& renderer) {
        const Mat4& transform = renderer.GetNode().WorldMatrix();
        const Vec3 cell = renderer.mesh->BoundsAt(transform).center / kChunkSize;
        cells[{renderer.castsShadow, RoundToInt(cell.z), RoundToInt(cell.x)}].Append(*renderer.mesh,
                                                                                     transform);
    });
    const auto all = std::make_shared<Mesh>();
    scenery = {all};
    for (const auto& [cell, mesh] : cells) {
        scenery.chunks.push_back(
            {mesh.GetBounds(), all->indices.size(), mesh.indices.size(), std::get<bool>(cell)});
        all->Append(mesh, Mat4(1));
    }
    return scenery;
}

}  // namespace fairgrove
