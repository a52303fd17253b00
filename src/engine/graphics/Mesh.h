#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace fairgrove {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0};                       ///< Of any length.
    std::array<std::uint8_t, 4> color{};  ///< sRGB, and in the last place how much it glows.
};

/// Triangles as the renderer takes them.
struct Mesh {
    Mesh();

    /// Adds a triangle, sharing the vertices that its neighbour has just added.
    void AddTriangle(const std::array<Vertex, 3>& triangle);
    /// Adds a copy of `other`, and returns the copy's vertices.
    std::span<Vertex> Append(const Mesh& other, const Mat4& transform);
    /// Keeps the memory.
    void Clear();

    std::size_t TriangleCount() const { return indices.size() / 3; }
    Bounds GetBounds() const { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    /// A box that holds it once it is transformed.
    Bounds BoundsAt(const Mat4& transform) const;

    std::uint64_t id;  ///< Never used again in this process, and larger for a later mesh.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

private:
    void Enclose(Vec3 low, Vec3 high);

    Vec3 min{0}, max{0};
};

}  // namespace fairgrove
