#include "host/gl/WorldPass.h"

#include <cstddef>

#include "engine/graphics/Lighting.h"

namespace fairgrove {
namespace {

constexpr int kShadowSize = DrawList::kShadowMapSize;

}  // namespace

WorldPass::WorldPass(RenderStats& stats) : stats(stats) {
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowSize, kShadowSize);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
}

void WorldPass::Draw(const DrawList& list, const RenderTarget& target, Color background) {
    std::erase_if(meshes, [](const auto& entry) { return entry.second.source.expired(); });
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    glBufferData(GL_ARRAY_BUFFER, std::span(list.instances).size_bytes(), list.instances.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    if (!list.shadows.empty()) DrawShadows(list);

    target.Bind();
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    UseLitProgram(list);
    DrawBatches(list.opaque);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(list.translucent);
}

void WorldPass::DrawFaded(const DrawList& list) {
    if (list.faded.empty()) return;
    lit.Use();
    glEnable(GL_CULL_FACE);
    // Depth first, so that only the nearest surface of each thing is blended in.
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawBatches(list.faded);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    DrawBatches(list.faded);
}

void WorldPass::DrawShadows(const DrawList& list) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
    glViewport(0, 0, kShadowSize, kShadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    depthOnly.Use();
    depthOnly.Set("viewProjection", list.sunViewProjection);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 8);
    DrawBatches(list.shadows);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPass::UseLitProgram(const DrawList& list) {
    const Lighting& light = Lighting::Get();
    lit.Use();
    lit.Set("viewProjection", list.viewProjection);
    lit.Set("sunViewProjection", list.sunViewProjection);
    lit.Set("towardSun", light.towardSun);
    lit.Set("sun", light.sun);
    lit.Set("ambientBelow", light.ambientBelow);
    lit.Set("ambientAbove", light.ambientAbove);
    lit.Set("shadowTexel", list.shadows.empty() ? 0.0f : 1.0f / kShadowSize);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
}

void WorldPass::DrawBatches(std::span<const DrawList::Batch> batches) {
    constexpr GLuint kFirstInstanceAttribute = 3;
    constexpr int kStride = sizeof(DrawList::Instance);
    for (const auto& [mesh, first, count] : batches) {
        Bind(mesh);
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        for (GLuint i = 0; i < kStride / sizeof(Vec4); ++i) {
            SetAttribute(kFirstInstanceAttribute + i, 4, GL_FLOAT, kStride,
                         first * kStride + i * sizeof(Vec4), 1);
        }
        const auto indexCount = static_cast<int>(mesh->indices.size());
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, count);
        ++stats.drawCalls;
        stats.triangles += indexCount / 3 * count;
    }
}

void WorldPass::Bind(const MeshPtr& mesh) {
    const auto [entry, isNew] = meshes.try_emplace(mesh->id);
    GpuMesh& gpu = entry->second;
    glBindVertexArray(gpu.layout);
    if (!isNew) return;

    gpu.source = mesh;
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh->vertices).size_bytes(), mesh->vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh->indices).size_bytes(), mesh->indices.data(),
                 GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

}  // namespace fairgrove
