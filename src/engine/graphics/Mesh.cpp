#include "engine/graphics/Mesh.h"

#include <algorithm>

namespace fairgrove {

Mesh::Mesh() {
    static std::uint64_t lastId = 0;
    id = ++lastId;
}

void Mesh::AddVertex(const Vertex& vertex) {
    min = vertices.empty() ? vertex.position : glm::min(min, vertex.position);
    max = vertices.empty() ? vertex.position : glm::max(max, vertex.position);
    vertices.push_back(vertex);
}

void Mesh::AddTriangle(const std::array<Vertex, 3>& triangle) {
    constexpr std::size_t kLookBack = 4;
    for (const Vertex& vertex : triangle) {
        const auto recent = vertices.end() - std::min(kLookBack, vertices.size());
        const auto twin = std::find_if(recent, vertices.end(), [&vertex](const Vertex& other) {
            return other.position == vertex.position && other.color == vertex.color &&
                   glm::dot(other.normal, vertex.normal) > 0.999f;
        });
        indices.push_back(static_cast<std::uint32_t>(twin - vertices.begin()));
        if (twin == vertices.end()) AddVertex(vertex);
    }
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const std::uint32_t index : other.indices) indices.push_back(base + index);
    for (const Vertex& vertex : other.vertices) {
        AddVertex({transform * Vec4(vertex.position, 1), Normalized(transform * Vec4(vertex.normal, 0)),
                   vertex.color});
    }
}

}  // namespace fairgrove
