#include "engine/graphics/Drawables.h"

#include <map>
#include <tuple>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"

namespace fairgrove {

const std::vector<Drawables::Chunk>& Drawables::Chunks() {
    constexpr float kChunkSize = 18;
    if (!std::exchange(chunksAreStale, false)) return chunks;

    std::map<std::tuple<int, int, bool>, Mesh> cells;
    still.ForEach([&cells](const MeshRenderer& renderer) {
        const Node& node = renderer.GetNode();
        const Vec3 cell = node.TransformPoint(renderer.mesh->GetBounds().center) / kChunkSize;
        cells[{RoundToInt(cell.x), RoundToInt(cell.z), renderer.castsShadow}].Append(*renderer.mesh,
                                                                                     node.WorldMatrix());
    });
    chunks.clear();
    for (auto& [cell, mesh] : cells)
        chunks.push_back({std::make_shared<Mesh>(std::move(mesh)), std::get<2>(cell)});
    return chunks;
}

}  // namespace fairgrove
