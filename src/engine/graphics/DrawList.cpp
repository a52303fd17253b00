/*
 * Turns the scene into the lists that one frame is drawn from. Collect empties the old lists, aims
 * the camera and sun frusta, gathers scenery patches and mesh pieces that show or cast a visible
 * shadow, and then groups the pieces. A batch is a mesh with a run of entries in the shared
 * `instances` array, so the entries of one batch must be pushed without a gap. Meshes with too few
 * triangles for a call of their own are left in the oddments lists instead.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Input.h"
#include "engine/graphics/CullGroup.h"
#include "engine/graphics/Drawables.h"
#include "engine/graphics/Lighting.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"

namespace fairgrove {
namespace {

constexpr float kShadowReach = 48;  ///< Metres from the camera beyond which nothing is shaded.

/// Where the ray through a screen point meets the ground, or leaves the reach of the shadows.
Vec3 GroundSeenAt(const Camera& camera, Vec2 pixel) {
    const Ray ray = camera.ScreenToRay(pixel);
    // From 10 m up with direction.y at -0.5, the ground is 20 m along the ray. A level or rising
    // ray never gets there and takes the full reach.
    const float toGround = ray.direction.y < 0 ? -ray.origin.y / ray.direction.y : kShadowReach;
    return Flat(ray.origin + ray.direction * std::min(toGround, kShadowReach));
}

}  // namespace

void DrawList::Collect() {
    patches.clear();
    // One entry stays at index 0, so batches and faded groups begin at index 1 or later.
    instances.resize(1);
    for (auto* pieces : {&oddments, &solidPieces, &translucentPieces, &fadedPieces}) pieces->clear();
    for (auto* pass : {&shadows, &thinShadows, &opaque, &translucent, &faded}) pass->clear();
    // The groups themselves stay, to reuse their memory; fadedGroups tells how many are in use
    // this frame.
    for (Oddments& group : fadedOddments) group.pieces.clear();
    fadedGroups = 0;
    const Camera* camera = Camera::Main();
    // Aim has to precede the gathering: it sets the frusta that SightOf tests and the inSight
    // flags that AddMesh reads.
    if (camera) Aim(*camera);
    Animator::PoseAll();
    ui.Collect();
    // Without a camera the UI is still collected, but the world lists stay empty.
    if (!camera) return;

    Drawables& drawables = Drawables::Get();
    AddScenery();
    drawables.moving.ForEach([this](const MeshRenderer& renderer) { AddMesh(renderer); });
    drawables.lines.ForEach([this](const LineRenderer& line) { AddLine(line); });
    drawables.particles.ForEach([this](const ParticleSystem& system) {
        for (const auto& particle : system.particles)
            AddPiece(solidPieces, system.mesh, {particle.Transform(), particle.color}, false);
    });

    BatchSolids();
    // Blending needs the farthest piece first. BatchPieces keeps this order and joins only
    // neighbours, whereas BatchOrMerge would sort by mesh and undo it.
    std::ranges::sort(translucentPieces, std::greater(), [this](const Piece& piece) {
        return LengthSquared(Vec3(piece.instance.transform[3]) - eye);
    });
    BatchPieces(translucentPieces, translucent, thinShadows);
    BatchFaded();
}

void DrawList::Aim(const Camera& camera) {
    eye = camera.GetNode().Position();
    viewProjection = camera.Projection() * camera.View();
    view = Frustum(viewProjection);
    // The sun must be aimed before the groups are tested, because SightOf also uses sunView and
    // shadowPerMetre.
    AimSun(camera);
    Drawables::Get().groups.ForEach(
        [this](CullGroup& group) { group.inSight = static_cast<bool>(SightOf(group.WorldBounds(), true)); });
}

void DrawList::AimSun(const Camera& camera) {
    constexpr float kMargin = 4, kDepth = 45, kSizeStep = 4;
    const Vec3 towardSun = Lighting::Get().towardSun;
    // With north up, the map fits closely round what a camera that looks north sees.
    const Mat4 turn = glm::mat4_cast(glm::conjugate(LookRotation(-towardSun, kForward)));
    Vec3 low(1e9f), high(-1e9f);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 seen = turn * Vec4(GroundSeenAt(camera, corner * Screen::Get().size), 1);
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    // The map grows in steps and moves by whole texels, or shadow edges would crawl as the camera moves.
    const Vec2 size = glm::ceil((Vec2(high - low) + kMargin) / kSizeStep) * kSizeStep;
    const Vec2 texel = size / static_cast<float>(kShadowMapSize);
    const Vec3 middle = (low + high) * 0.5f;
    const Vec2 min = glm::floor((Vec2(middle) - size * 0.5f) / texel) * texel, max = min + size;
    sunViewProjection =
        glm::orthoLH_NO(min.x, max.x, min.y, max.y, middle.z - kDepth, middle.z + kDepth) * turn;
    sunView = Frustum(sunViewProjection);
    // The way a shadow travels while it drops one metre. For towardSun (0.6, 0.8, 0) it is (-0.75,
    // -1, 0), so a top 2 m up shades ground 1.5 m to the side. The sun must stand above the
    // horizon, or the division fails.
    shadowPerMetre = -towardSun / towardSun.y;
}

bool DrawList::MayBeSeen(const Bounds& box) const {
    // The box is tested together with the path of its shadow from its top down to the ground at
    // height 0, so something off screen still counts when its shadow may fall into view.
    return view.Touches(box, shadowPerMetre * std::max(0.0f, box.center.y + box.extents.y));
}

DrawList::Sight DrawList::SightOf(const Bounds& box, bool castsShadow) const {
    // This is the wider test, so failing it rules out both being seen and shading.
    if (!MayBeSeen(box)) return {};
    return {view.Touches(box), castsShadow && sunView.Touches(box)};
}

void DrawList::AddScenery() {
    const Scenery& merged = Drawables::Get().MergedScenery();
    scenery = merged.mesh;
    for (const Scenery::Row& row : merged.rows) {
        // A row's bounds hold its chunks and reach as high, so a row that cannot show has no chunk that can.
        if (!MayBeSeen(row.bounds)) continue;
        for (const Scenery::Chunk& chunk : std::span(merged.chunks).subspan(row.firstChunk, row.chunkCount)) {
            // Patches are views into the index array of `scenery`, so they hold only while that
            // mesh stays alive and unchanged.
            if (const Sight sight = SightOf(chunk.bounds, chunk.castsShadow))
                patches.push_back(
                    {std::span(scenery->indices).subspan(chunk.firstIndex, chunk.indexCount), sight});
        }
    }
}

void DrawList::AddMesh(const MeshRenderer& renderer) {
    if (renderer.cullGroup && !renderer.cullGroup->IsInSight()) return;
    // A piece whose combined alpha reaches 0 is dropped altogether, shadow included.
    const Color tint = renderer.tint.WithAlpha(renderer.tint.a * renderer.fade);
    if (tint.a <= 0) return;
    // The renderer's own tint decides first: at tint alpha 0.5 a piece is translucent whatever its
    // fade, and is sorted by distance. An opaque tint with fade 0.5 goes to the faded pieces,
    // which are grouped by alpha.
    AddPiece(renderer.tint.a < 1 ? translucentPieces
             : renderer.fade < 1 ? fadedPieces
                                 : solidPieces,
             renderer.mesh, {renderer.GetNode().WorldMatrix(), tint, renderer.flash.value_or(kClear)},
             renderer.castsShadow);
}

void DrawList::AddPiece(std::vector<Piece>& pieces, const MeshPtr& mesh, const Instance& instance,
                        bool castsShadow) {
    if (!mesh) return;
    // The piece keeps the address of the caller's MeshPtr, not a copy, so the renderer or particle
    // system must outlive the use of this list.
    if (const Sight sight = SightOf(mesh->BoundsAt(instance.transform), castsShadow))
        pieces.push_back({&mesh, instance, sight, mesh->id});
}

void DrawList::BatchSolids() {
    // Later meshes first: the ground is made first, and is then mostly rejected by depth.
    BatchOrMerge(solidPieces, oddments, opaque, shadows);
}

void DrawList::BatchFaded() {
    const auto fade = [](const Piece& piece) { return piece.instance.tint.a; };
    // Sorting puts equal alphas side by side, and each run becomes one group: 0.3, 0.3 and 0.7
    // make two.
    std::ranges::sort(fadedPieces, {}, fade);
    for (auto first = fadedPieces.begin(); first != fadedPieces.end();) {
        const auto last = std::ranges::upper_bound(first, fadedPieces.end(), fade(*first), {}, fade);
        // Growing may move the groups, so the reference below is taken only afterwards.
        if (fadedGroups == fadedOddments.size()) fadedOddments.emplace_back();
        Oddments& group = fadedOddments[fadedGroups++];
        // The index is noted before the push, so it names the entry added next, which carries the
        // alpha for the whole group.
        group.instance = static_cast<int>(instances.size());
        instances.push_back({.tint = kWhite.WithAlpha(fade(*first))});
        BatchOrMerge(std::span(first, last), group.pieces, faded, thinShadows);
        first = last;
    }
}

void DrawList::BatchOrMerge(std::span<Piece> pieces, std::vector<Piece>& small, std::vector<Batch>& pass,
                            std::vector<Batch>& shadowPass) {
    // The pieces are reordered in place so that copies of a mesh lie together. For faded pieces
    // this stays within one alpha group.
    std::ranges::sort(pieces, std::greater(), &Piece::meshId);
    for (auto first = pieces.begin(); first != pieces.end();) {
        const auto last =
            std::ranges::upper_bound(first, pieces.end(), first->meshId, std::greater(), &Piece::meshId);
        const std::span copies(first, last);
        // Copies count together: ten of a 50-triangle mesh weigh 500 triangles, so a small mesh
        // can still earn a call when it is repeated often.
        if (copies.size() * (*first->mesh)->TriangleCount() >= kTrianglesWorthACall) {
            BatchPieces(copies, pass, shadowPass);
        } else {
            small.insert(small.end(), first, last);
        }
        first = last;
    }
}

void DrawList::BatchPieces(std::span<const Piece> pieces, std::vector<Batch>& pass,
                           std::vector<Batch>& shadowPass) {
    // Runs once per pass, so a piece that is both seen and shading gets two instances; sharing one
    // would break the unbroken run that a batch needs.
    const auto batch = [&](std::vector<Batch>& batches, bool Sight::*wanted) {
        const std::size_t before = batches.size();
        for (const Piece& piece : pieces) {
            if (!(piece.sight.*wanted)) continue;
            // The first test stops a batch from an earlier call being extended, since other
            // instances may lie in between. Meshes A, A, B, A give three batches of 2, 1 and 1.
            if (batches.size() == before || batches.back().mesh != *piece.mesh)
                batches.push_back({*piece.mesh, static_cast<int>(instances.size()), 0});
            ++batches.back().count;
            instances.push_back(piece.instance);
        }
    };
    batch(pass, &Sight::seen);
    batch(shadowPass, &Sight::shades);
}

void DrawList::AddLine(const LineRenderer& line) {
    constexpr Vec3 kAboveGround{0, 0.09f, 0};
    const float size = line.width * line.widthMultiplier;
    // The distance from the start of the segment to the next tile's centre. With offset 0.25 and
    // tileLength 2 it is 1.5, so a growing offset draws the tiles back towards the first point.
    // tileLength must be above 0, or the loop below would not end.
    float next = (1 - glm::fract(line.textureOffset)) * line.tileLength;
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const Vec3 from = line.points[i - 1], step = line.points[i] - from;
        const Vec3 along = Normalized(step), across = glm::cross(along, kUp);
        for (; next < glm::length(step); next += line.tileLength) {
            const Vec3 center = Flat(from + along * next) + kAboveGround;
            // The origin is a corner, half a tile back along both axes from the centre. The quad
            // points at the line's own sprite, so the line must outlive it.
            ui.world.push_back({.kind = UiQuad::Kind::Sprite,
                                .origin = center - (along + across) * (size / 2),
                                .right = along * size,
                                .up = across * size,
                                .size = Vec2(1),
                                .color = line.color,
                                .sprite = &line.sprite});
        }
        // What is left carries over, so spacing stays even round corners. On a 5 m segment, tiles
        // at 1.5 and 3.5 leave `next` at 5.5, and the following segment starts its first tile at
        // 0.5.
        next -= glm::length(step);
    }
}

}  // namespace fairgrove
