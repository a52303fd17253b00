/*
 * Merges the still renderers' meshes into one world-space mesh, whose indices fall into chunks and
 * the chunks into rows, so that culling can go from row to chunk to index range. The result is
 * kept until sceneryIsStale is set again, so whoever changes `still` has to set it.
 */
#include "engine/graphics/Drawables.h"

#include <limits>
#include <map>
#include <tuple>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"

namespace fairgrove {

const Scenery& Drawables::MergedScenery() {
    constexpr float kChunkSize = 5;
    constexpr float kRowRoom = 0.01f;  ///< Far more than rounding can take from a row's bounds.
    if (!std::exchange(sceneryIsStale, false)) return scenery;

    std::map<std::tuple<bool, int, int>, Mesh> cells;
    still.ForEach([&cells](const MeshRenderer& renderer) {
        const Mat4& transform = renderer.GetNode().WorldMatrix();
        // Cells are centred on multiples of 5: a box centred at x = 12 gives 2.4, so cell 2. A
        // mesh goes whole into the cell of its centre, however far it reaches.
        const Vec3 cell = renderer.mesh->BoundsAt(transform).center / kChunkSize;
        cells[{renderer.castsShadow, RoundToInt(cell.z), RoundToInt(cell.x)}].Append(*renderer.mesh,
                                                                                     transform);
    });
    const auto all = std::make_shared<Mesh>();
    scenery = {all};
    // The cells come row by row, each from west to east, and those that cast no shadow first.
    const auto rowOf = [](const auto& cell) {
        return std::pair(std::get<0>(cell.first), std::get<1>(cell.first));
    };
    for (auto cell = cells.begin(); cell != cells.end();) {
        const auto row = rowOf(*cell);
        const std::size_t first = scenery.chunks.size();
        Vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
        for (; cell != cells.end() && rowOf(*cell) == row; ++cell) {
            const Mesh& mesh = cell->second;
            // A chunk's first index is the merged count so far, so this has to come before the
            // Append.
            scenery.chunks.push_back({mesh.GetBounds(), all->indices.size(), mesh.indices.size(), row.first});
            all->Append(mesh, Mat4(1));
            const Bounds& box = scenery.chunks.back().bounds;
            low = glm::min(low, box.center - box.extents);
            high = glm::max(high, box.center + box.extents);
        }
        scenery.rows.push_back(
            {{(low + high) * 0.5f, (high - low) * 0.5f + kRowRoom}, first, scenery.chunks.size() - first});
    }
    return scenery;
}

}  // namespace fairgrove
