/*
 * Keeps a mesh in two GL buffers and records in a vertex array how the shader reads them.
 */
#include "host/gl/GpuMesh.h"

#include <cstddef>

namespace fairgrove {

GpuMesh::GpuMesh() {
    Bind();
    // A vertex array remembers its index buffer, so this must follow Bind().
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void GpuMesh::SetVertices(std::span<const Vertex> data, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, data.size_bytes(), data.data(), usage);
}

void GpuMesh::SetIndices(std::span<const std::uint32_t> data, GLenum usage) {
    // Binds this mesh's own index buffer too; otherwise the upload would go into that of whichever
    // layout was bound last.
    Bind();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, data.size_bytes(), data.data(), usage);
}

}  // namespace fairgrove
