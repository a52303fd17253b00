#pragma once

#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"

/// The ways in which scenery is put down. Places are map coordinates and `yaw` is in degrees.
namespace fairgrove::landscape {

/// Merged with its neighbours for drawing, and never changed.
Node& AddProp(Node& parent, const MeshPtr& mesh, Vec2 place, float yaw = 0, float scale = 1);
/// Something that can hide the player, and fades when it does: above head height it is solid for the camera
/// alone, and lower down where the caller's collider makes it so.
Node& AddTallProp(Node& parent, const MeshPtr& mesh, Vec2 place, float yaw = 0, float scale = 1);
/// Something that can hide the player but is too open for one box round its top, such as an arch: it fades
/// only where the colliders that the caller gives it make it so.
Node& AddOpenTallProp(Node& parent, const MeshPtr& mesh, Vec2 place, float yaw = 0, float scale = 1);
/// An unseen solid box over `area`, higher than anybody.
Node& AddWall(Node& parent, const Rect& area);

/// A straight stretch, for a model whose length runs along X.
struct Run {
    Vec2 from, to;

    float Length() const { return glm::distance(from, to); }
    Vec2 At(float share) const { return glm::mix(from, to, share); }
    float Yaw() const { return glm::degrees(std::atan2(from.y - to.y, to.x - from.x)); }
    Rect Footprint(float width) const {
        return {glm::min(from, to) - width / 2, glm::max(from, to) + width / 2};
    }
};

/// Points about `spacing` apart all over `area`, in no visible pattern.
std::vector<Vec2> Scatter(const Rect& area, float spacing, Random& random);

template <class Choices>
const auto& Pick(const Choices& choices, Random& random) {
    return choices[random.Int(0, static_cast<int>(choices.size()))];
}

}  // namespace fairgrove::landscape
