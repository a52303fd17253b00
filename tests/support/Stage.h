#pragma once

#include "engine/camera/Camera.h"
#include "engine/graphics/Lighting.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/App.h"

namespace fairgrove {

/// An empty world, seen from 20 m straight above the origin with north up: 9 m across and 16 m from top to
/// bottom. The sun stands 45 degrees up in the west, so a shadow lies as far east as its caster is high.
class Stage {
public:
    Stage() {
        Lighting::Get() = {.towardSun = Normalized({-1, 1, 0}),
                           .sun = Vec3(0.75f * std::sqrt(2.0f)),
                           .ambientBelow = Vec3(0.25f),
                           .ambientAbove = Vec3(0.25f),
                           .background = {0, 0, 0}};
    }

    MeshRenderer& Put(const Shape& shape, Vec3 position, Color color = kWhite, bool isStatic = false) {
        Node& node = app.Scene().Instantiate([&](Node& root) {
            root.SetLocalPosition(position).Add<MeshRenderer>(Model().Add(shape, color)).isStatic = isStatic;
        });
        return *node.Get<MeshRenderer>();
    }

    App app;
    Camera& camera = app.Scene().AddChild("Eye", kUp * 20.0f).SetLocalRotation(Euler(90, 0, 0)).Add<Camera>();
};

}  // namespace fairgrove
