/*
 * Draws a DrawList in passes: upload, shadow depths as the sun sees them, sunlit faces, unlit
 * faces, translucent batches and, in a call of their own, faded things. Draw has to run before
 * DrawFaded in a frame, because DrawFaded reuses the merged batches, instance buffer, uniforms,
 * depth function and blending that Draw set up. Every path ends in DrawMesh, which also keeps the
 * draw statistics.
 */
#include "host/gl/WorldPass.h"

#include "engine/graphics/Lighting.h"

namespace fairgrove {
namespace {

constexpr int kShadowSize = DrawList::kShadowMapSize;

}  // namespace

WorldPass::WorldPass(RenderStats& stats) : stats(stats) {
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowSize, kShadowSize);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR);
    // A lookup now yields the outcome of comparing a reference depth with the stored one, rather
    // than the stored depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
}

void WorldPass::Draw(const DrawList& list, const RenderTarget& target, Color background) {
    Upload(list);
    // The translucent pass turns depth writes off, and glClear obeys the depth mask. Writes must
    // therefore be on again before DrawShadows and the target are cleared.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    DrawShadows(list);

    // Has to follow DrawShadows, which leaves its own framebuffer bound.
    target.Bind();
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetLighting(list);
    lit.Use();
    for (const MergedBatch* batch : {&oddments, &scenery}) DrawMerged(*batch, batch->Sunlit());
    DrawBatches(list.opaque);
    unlit.Use();
    for (const MergedBatch* batch : {&oddments, &scenery}) DrawMerged(*batch, batch->Unlit());

    glEnable(GL_BLEND);
    // Takes colours as already multiplied by their alpha: at alpha 0.25 the source is added whole
    // and 0.75 of what lies behind is kept. With depth writes off, translucent surfaces are still
    // hidden by opaque ones but do not hide each other. The unlit program is still in use here.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(list.translucent);
}

void WorldPass::DrawFaded(const DrawList& list) {
    if (list.faded.empty() && list.fadedGroups == 0) return;
    lit.Use();
    glEnable(GL_CULL_FACE);
    // Depth first, so that only the nearest surface of each thing is blended in.
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawFadedOddments(list, &MergedBatch::Seen);
    DrawBatches(list.faded);
    // The same geometry again, now in colour. It passes the depth test only because GL_LEQUAL
    // accepts a depth equal to the one just written.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    DrawFadedOddments(list, &MergedBatch::Sunlit);
    DrawBatches(list.faded);
    unlit.Use();
    DrawFadedOddments(list, &MergedBatch::Unlit);
}

void WorldPass::DrawFadedOddments(const DrawList& list, MergedBatch::Range (MergedBatch::*part)() const) {
    // Counts by fadedGroups, not by the size of fadedOddments, which may still hold batches from a
    // frame with more fades.
    for (std::size_t i = 0; i < list.fadedGroups; ++i)
        DrawMerged(fadedOddments[i], (fadedOddments[i].*part)(), list.fadedOddments[i].instance);
}

void WorldPass::DrawMerged(const MergedBatch& batch, MergedBatch::Range range, int instance) {
    DrawMesh(batch.gpu, range.first, range.count, instance);
}

void WorldPass::Upload(const DrawList& list) {
    // The map holds its meshes weakly, so a GPU copy never keeps its mesh alive; here the copies
    // whose mesh has gone are dropped.
    std::erase_if(meshes, [](const auto& entry) { return entry.second.source.expired(); });
    oddments.FillWithOddments(list.oddments, list.eye);
    // Only ever grows, so that batches can be refilled from frame to frame.
    if (fadedOddments.size() < list.fadedGroups) fadedOddments.resize(list.fadedGroups);
    for (std::size_t i = 0; i < list.fadedGroups; ++i)
        fadedOddments[i].FillWithOddments(list.fadedOddments[i].pieces, list.eye);
    scenery.FillWithScenery(list);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    glBufferData(GL_ARRAY_BUFFER, std::span(list.instances).size_bytes(), list.instances.data(),
                 GL_STREAM_DRAW);
}

void WorldPass::DrawShadows(const DrawList& list) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
    glViewport(0, 0, kShadowSize, kShadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    depthOnly.Use();
    depthOnly.Set("viewProjection", list.sunViewProjection);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, further on steep slopes, so that a lit surface
    // does not shadow itself.
    glPolygonOffset(2, 8);
    for (const MergedBatch* batch : {&oddments, &scenery}) DrawMerged(*batch, batch->Shading());
    DrawBatches(list.shadows);
    // Only see-through things pay for the pattern that thins a shadow.
    if (list.fadedGroups > 0 || !list.thinShadows.empty()) {
        thinDepth.Use();
        thinDepth.Set("viewProjection", list.sunViewProjection);
        DrawFadedOddments(list, &MergedBatch::Shading);
        DrawBatches(list.thinShadows);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPass::SetLighting(const DrawList& list) {
    const Lighting& light = Lighting::Get();
    for (const Program* program : {&unlit, &lit}) {
        program->Use();
        program->Set("viewProjection", list.viewProjection);
        program->Set("towardSun", light.towardSun);
        program->Set("sun", light.sun);
        program->Set("ambientBelow", light.ambientBelow);
        program->Set("ambientAbove", light.ambientAbove);
    }
    // Only the last is in use.
    lit.Set("sunViewProjection", list.sunViewProjection);
    lit.Set("shadowTexel", 1.0f / kShadowSize);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
}

void WorldPass::DrawBatches(std::span<const DrawList::Batch> batches) {
    // In a batch, first and count are a range of instances; the mesh is always drawn whole.
    for (const auto& [mesh, first, count] : batches)
        DrawMesh(OnGpu(mesh), 0, static_cast<int>(mesh->indices.size()), first, count);
}

void WorldPass::DrawMesh(const GpuMesh& mesh, int firstIndex, int indexCount, int firstInstance, int copies) {
    constexpr GLuint kFirstInstanceAttribute = 3;
    constexpr int kStride = sizeof(DrawList::Instance);
    if (indexCount == 0) return;
    mesh.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // Points the attributes at the first wanted instance, a Vec4 at a time, since the draw call
    // itself takes no first instance. For instance 3, the second attribute starts at 3 * kStride +
    // 16 bytes.
    for (GLuint i = 0; i < kStride / sizeof(Vec4); ++i)
        SetAttribute(kFirstInstanceAttribute + i, 4, GL_FLOAT, kStride,
                     firstInstance * kStride + i * sizeof(Vec4), 1);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)), copies);
    ++stats.drawCalls;
    // A mesh of 36 indices drawn in 10 copies adds 120 triangles, but one draw call.
    stats.triangles += indexCount / 3 * copies;
}

// Uploads a mesh the first time its id is seen; later changes to its vertices under that id would
// not reach the GPU. The reference holds until Upload erases the entry, as a std::map does not
// move its elements.
const GpuMesh& WorldPass::OnGpu(const MeshPtr& mesh) {
    const auto [entry, isNew] = meshes.try_emplace(mesh->id);
    auto& [source, gpu] = entry->second;
    if (isNew) {
        source = mesh;
        gpu.SetVertices(mesh->vertices, GL_STATIC_DRAW);
        gpu.SetIndices(mesh->indices, GL_STATIC_DRAW);
    }
    return gpu;
}

}  // namespace fairgrove
