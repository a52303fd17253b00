#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace fairgrove {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0};
    std::array<std::uint8_t, 4> color{};  ///< sRGB, and in the last place how much it glows.

    bool operator==(const Vertex&) const = default;
};

/// Triangles as the renderer takes them.
struct Mesh {
    Mesh();

    /// Adds a triangle, sharing the vertices that its neighbour has just added.
    void AddTriangle(const std::array<Vertex, 3>& triangle);
    void Append(const Mesh& other, const Mat4& transform);
    Bounds GetBounds() const { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    std::uint64_t id;  ///< Never used again in this process, and larger for a later mesh.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

private:
    void AddVertex(const Vertex& vertex);

    Vec3 min{0}, max{0};
};

}  // namespace fairgrove
