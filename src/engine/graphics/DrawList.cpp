#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Input.h"
#include "engine/graphics/Drawables.h"
#include "engine/graphics/Lighting.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"

namespace fairgrove {
namespace {

constexpr float kShadowReach = 48;  ///< Metres from the camera beyond which nothing is shaded.

Bounds Transformed(const Bounds& box, const Mat4& m) {
    const Vec3 extents = glm::abs(Vec3(m[0])) * box.extents.x + glm::abs(Vec3(m[1])) * box.extents.y +
                         glm::abs(Vec3(m[2])) * box.extents.z;
    return {m * Vec4(box.center, 1), extents};
}

/// Where the ray through a screen point meets the ground, or leaves the reach of the shadows.
Vec3 GroundSeenAt(const Camera& camera, Vec2 pixel) {
    const Ray ray = camera.ScreenToRay(pixel);
    const float toGround = ray.direction.y < 0 ? -ray.origin.y / ray.direction.y : kShadowReach;
    return Flat(ray.origin + ray.direction * std::min(toGround, kShadowReach));
}

}  // namespace

void DrawList::Collect() {
    items.clear();
    instances.clear();
    for (auto* pass : {&shadows, &opaque, &translucent, &faded}) pass->clear();
    Animator::PoseAll();
    ui.Collect();

    const Camera* camera = Camera::Main();
    if (!camera) return;
    viewProjection = camera->Projection() * camera->View();
    AimSun(*camera);
    CollectMeshes();
    GroupItems();
    Drawables::Get().lines.ForEach([this](const LineRenderer& line) { AddLine(line); });
}

void DrawList::AimSun(const Camera& camera) {
    constexpr float kMargin = 4, kDepth = 45, kSizeStep = 4;
    const Mat4 view = glm::mat4_cast(glm::conjugate(LookRotation(-Lighting::Get().towardSun)));
    Vec3 low(1e9f), high(-1e9f);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 seen = view * Vec4(GroundSeenAt(camera, corner * Screen::Get().size), 1);
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    // The map grows in steps and moves by whole texels, or shadow edges would crawl as the camera moves.
    const Vec2 size = glm::ceil((Vec2(high - low) + kMargin) / kSizeStep) * kSizeStep;
    const Vec2 texel = size / static_cast<float>(kShadowMapSize);
    const Vec3 middle = (low + high) * 0.5f;
    const Vec2 min = glm::floor((Vec2(middle) - size * 0.5f) / texel) * texel, max = min + size;
    sunViewProjection =
        glm::orthoLH_NO(min.x, max.x, min.y, max.y, middle.z - kDepth, middle.z + kDepth) * view;
}

void DrawList::CollectMeshes() {
    const Frustum eye(viewProjection), sun(sunViewProjection);
    const auto add = [&](std::vector<Batch>& pass, const MeshPtr& mesh, const Instance& instance,
                         bool castsShadow) {
        const Bounds box = Transformed(mesh->GetBounds(), instance.transform);
        if (eye.Touches(box)) items.push_back({&pass, &mesh, instance});
        if (castsShadow && sun.Touches(box)) items.push_back({&shadows, &mesh, instance});
    };

    Drawables& drawables = Drawables::Get();
    for (const Drawables::Chunk& chunk : drawables.Chunks()) add(opaque, chunk.mesh, {}, chunk.castsShadow);
    drawables.moving.ForEach([&](const MeshRenderer& renderer) {
        if (!renderer.mesh) return;
        const Color tint = renderer.tint.WithAlpha(renderer.tint.a * renderer.fade);
        auto& pass = renderer.tint.a < 1 ? translucent : renderer.fade < 1 ? faded : opaque;
        add(pass, renderer.mesh, {renderer.GetNode().WorldMatrix(), tint, renderer.flash.value_or(kClear)},
            renderer.castsShadow);
    });
    drawables.particles.ForEach([&](const ParticleSystem& system) {
        for (const auto& particle : system.particles)
            add(opaque, system.mesh, {particle.Transform(), particle.color}, false);
    });
}

void DrawList::GroupItems() {
    // Later meshes first: the ground is made first, and is then mostly rejected by depth.
    std::ranges::stable_sort(items, std::greater(),
                             [](const Item& item) { return std::pair(item.pass, (*item.mesh)->id); });
    for (const auto& [pass, mesh, instance] : items) {
        if (pass->empty() || pass->back().mesh != *mesh)
            pass->push_back({*mesh, static_cast<int>(instances.size())});
        ++pass->back().count;
        instances.push_back(instance);
    }
}

void DrawList::AddLine(const LineRenderer& line) {
    constexpr Vec3 kAboveGround{0, 0.09f, 0};
    const float size = line.width * line.widthMultiplier;
    float next = (1 - glm::fract(line.textureOffset)) * line.tileLength;
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const Vec3 from = line.points[i - 1], step = line.points[i] - from;
        const Vec3 along = Normalized(step), across = glm::cross(along, kUp);
        for (; next < glm::length(step); next += line.tileLength) {
            const Vec3 center = Flat(from + along * next) + kAboveGround;
            ui.world.push_back({.kind = UiQuad::Kind::Sprite,
                                .origin = center - (along + across) * (size / 2),
                                .right = along * size,
                                .up = across * size,
                                .size = Vec2(1),
                                .color = line.color,
                                .sprite = &line.sprite});
        }
        next -= glm::length(step);
    }
}

}  // namespace fairgrove
