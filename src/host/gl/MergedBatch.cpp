/*
 * Sorts the triangles of many pieces on the CPU into those seen that the sun may light, those seen
 * that it cannot, and those that cast shadows. Both fill methods see to the vertices, run Pick
 * over each piece and end with UploadPicks, which joins the three lists into one index buffer and
 * empties them for the next fill. Scenery vertices stay on the GPU until the scenery's id changes,
 * while oddments are transformed and painted anew at each fill.
 */
#include "host/gl/MergedBatch.h"

#include "engine/graphics/Lighting.h"

namespace fairgrove {
namespace {

/// What world.vert does with the colour of an instance's tint and with its flash. A fade stays with the
/// instance that the batch is drawn with.
void Paint(std::span<Vertex> vertices, Color tint, Color flash) {
    if (tint.WithAlpha(1) == kWhite && flash.a == 0) return;
    for (Vertex& vertex : vertices) {
        auto& [r, g, b, glow] = vertex.color;
        const Vec3 tinted = Vec3(r, g, b) * Vec3(tint.r, tint.g, tint.b);
        // A channel of 200 under a tint of 0.5 becomes 100, and a white flash of 0.25 lifts that
        // to 138. The same flash raises the glow to at least 63.
        const Vec3 shown = glm::mix(tinted, Vec3(flash.r, flash.g, flash.b) * 255.0f, flash.a);
        const glm::u8vec4 bytes(glm::clamp(Vec4(shown, std::max<float>(glow, flash.a * 255)), 0.0f, 255.0f));
        vertex.color = {bytes.r, bytes.g, bytes.b, bytes.a};
    }
}

}  // namespace

void MergedBatch::FillWithScenery(const DrawList& list) {
    // The exchange stores the new id while it compares the old one.
    if (list.scenery && std::exchange(uploadedId, list.scenery->id) != list.scenery->id)
        gpu.SetVertices(list.scenery->vertices, GL_STATIC_DRAW);
    for (const auto& [indices, sight] : list.patches) Pick(*list.scenery, indices, sight, list.eye);
    UploadPicks();
}

void MergedBatch::FillWithOddments(std::span<const DrawList::Piece> pieces, Vec3 eye) {
    merged.Clear();
    for (const DrawList::Piece& piece : pieces) {
        const auto& [transform, tint, flash] = piece.instance;
        Paint(merged.Append(**piece.mesh, transform), tint, flash);
        // The piece just appended owns the last indices of the merged mesh, and they refer to
        // merged vertices.
        Pick(merged, std::span(merged.indices).last((*piece.mesh)->indices.size()), piece.sight, eye);
    }
    gpu.SetVertices(merged.vertices, GL_STREAM_DRAW);
    UploadPicks();
}

void MergedBatch::Pick(const Mesh& mesh, std::span<const std::uint32_t> indices, DrawList::Sight sight,
                       Vec3 eye) {
    const Vec3 towardSun = Lighting::Get().towardSun;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[indices[i + n]].position; };
        const auto pick = [&](std::vector<std::uint32_t>& picks) {
            picks.insert(picks.end(), indices.begin() + i, indices.begin() + i + 3);
        };
        // Left unnormalised, since only the signs of the dot products count. A triangle can be
        // picked both as seen and as shading.
        const Vec3 outward = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        if (sight.seen && glm::dot(outward, eye - corner(0)) > 0) {
            // A face takes its colour from its last corner, as world.vert lights it.
            const Vertex& last = mesh.vertices[indices[i + 2]];
            const bool lightable = last.color[3] < 255 && glm::dot(last.normal, towardSun) > 0;
            pick(lightable ? sunlit : unlit);
        }
        if (sight.shades && glm::dot(outward, towardSun) > 0) pick(shading);
    }
}

void MergedBatch::UploadPicks() {
    // The counts must be taken before sunlit grows to hold all three lists. With 6, 3 and 9
    // indices, Unlit() becomes {6, 3} and Shading() {9, 9}.
    sunlitCount = static_cast<int>(sunlit.size());
    unlitCount = static_cast<int>(unlit.size());
    shadingCount = static_cast<int>(shading.size());
    sunlit.insert(sunlit.end(), unlit.begin(), unlit.end());
    sunlit.insert(sunlit.end(), shading.begin(), shading.end());
    gpu.SetIndices(sunlit, GL_STREAM_DRAW);
    sunlit.clear();
    unlit.clear();
    shading.clear();
}

}  // namespace fairgrove
