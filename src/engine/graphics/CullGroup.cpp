/*
 * Lists the group in Drawables while it is enabled and gives DrawList the world box to test.
 */
#include "engine/graphics/CullGroup.h"

#include "engine/graphics/Drawables.h"

namespace fairgrove {

void CullGroup::OnEnable() { Drawables::Get().groups.Add(this); }

void CullGroup::OnDisable() {
    Drawables::Get().groups.Remove(this);
    // DrawList no longer updates a disabled group, so it must not go on hiding its parts.
    inSight = true;
}

Bounds CullGroup::WorldBounds() const {
    const Vec3 scale = glm::abs(GetNode().Scale());
    return {GetNode().TransformPoint(center), Vec3(radius * std::max({scale.x, scale.y, scale.z}))};
}

}  // namespace fairgrove
