#pragma once

#include <span>

#include "engine/graphics/Mesh.h"
#include "host/gl/GlObject.h"

namespace fairgrove {

/// Vertices and indices in GL buffers, laid out for world.vert. `usage` is GL's hint of how often they
/// change.
class GpuMesh {
public:
    GpuMesh();

    void Bind() const { glBindVertexArray(layout); }
    void SetVertices(std::span<const Vertex> data, GLenum usage);
    void SetIndices(std::span<const std::uint32_t> data, GLenum usage);

private:
    GlVertexArray layout;
    GlBuffer vertices, indices;
};

}  // namespace fairgrove
