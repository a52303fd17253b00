/*
 * Builds indexed triangle lists, one triangle or one transformed mesh at a time, and widens a
 * bounding box as they grow. Both ways of adding call Enclose before they store vertices, since an
 * empty vertex list is its sign to start a new box.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>

namespace fairgrove {

Mesh::Mesh() {
    static std::uint64_t lastId = 0;
    id = ++lastId;
}

void Mesh::Enclose(Vec3 low, Vec3 high) {
    min = vertices.empty() ? low : glm::min(min, low);
    max = vertices.empty() ? high : glm::max(max, high);
}

void Mesh::AddTriangle(const std::array<Vertex, 3>& triangle) {
    constexpr std::size_t kLookBack = 4;
    for (const Vertex& vertex : triangle) {
        const auto recent = vertices.end() - std::min(kLookBack, vertices.size());
        const auto twin = std::find_if(recent, vertices.end(), [&vertex](const Vertex& other) {
            return other.position == vertex.position && other.color == vertex.color &&
                   glm::dot(other.normal, vertex.normal) > 0.999f;
        });
        // With no twin this is the present vertex count, which is the index that the push below
        // gives the new vertex.
        indices.push_back(static_cast<std::uint32_t>(twin - vertices.begin()));
        if (twin != vertices.end()) continue;
        Enclose(vertex.position, vertex.position);
        vertices.push_back(vertex);
    }
}

std::span<Vertex> Mesh::Append(const Mesh& other, const Mat4& transform) {
    const Bounds box = other.BoundsAt(transform);
    Enclose(box.center - box.extents, box.center + box.extents);

    const auto base = static_cast<std::uint32_t>(vertices.size());
    const auto added = indices.insert(indices.end(), other.indices.begin(), other.indices.end());
    std::for_each(added, indices.end(), [base](std::uint32_t& index) { index += base; });

    const glm::mat3 axes(transform);
    // These cross products keep normals at right angles to their surface even under uneven
    // scaling, but not their length.
    glm::mat3 forNormals(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                         glm::cross(axes[0], axes[1]));
    // A mirroring transform turns triangles inside out. Reversing the whole run of indices swaps
    // the winding of each, and the cross products need their sign turned too.
    if (const bool mirrors = glm::determinant(axes) < 0; mirrors) {
        std::reverse(added, indices.end());
        forNormals = -forNormals;
    }
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    const auto copy = std::span(vertices).subspan(base);
    for (Vertex& vertex : copy) {
        vertex.position = axes * vertex.position + Vec3(transform[3]);
        vertex.normal = forNormals * vertex.normal;
    }
    return copy;
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

Bounds Mesh::BoundsAt(const Mat4& transform) const {
    const auto [center, extents] = GetBounds();
    const glm::mat3 axes(transform);
    // Absolute axes add up the reach: a quarter turn about Y swaps the x and z extents.
    return {axes * center + Vec3(transform[3]),
            glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * extents};
}

}  // namespace fairgrove
