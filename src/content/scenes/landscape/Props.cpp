/*
 * Puts models on the map as child nodes, one private helper doing the placing for three kinds of
 * prop. The kinds differ in what is then done to the renderer or node: marked static, made to
 * fade, or moved to another layer. Walls get a collider and no renderer.
 */
#include "content/scenes/landscape/Props.h"

#include "content/templates/FadeBehind.h"
#include "engine/physics/Collider.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove::landscape {
namespace {

MeshRenderer& Put(Node& parent, const MeshPtr& mesh, Vec2 place, float yaw, float scale) {
    return parent.AddChild("Prop", OnGround(place))
        .SetLocalRotation(Euler(0, yaw, 0))
        .SetLocalScale(scale)
        .Add<MeshRenderer>(mesh);
}

}  // namespace

Node& AddProp(Node& parent, const MeshPtr& mesh, Vec2 place, float yaw, float scale) {
    MeshRenderer& renderer = Put(parent, mesh, place, yaw, scale);
    renderer.isStatic = true;
    return renderer.GetNode();
}

Node& AddTallProp(Node& parent, const MeshPtr& mesh, Vec2 place, float yaw, float scale) {
    MeshRenderer& renderer = Put(parent, mesh, place, yaw, scale);
    FadeOverhead(renderer);
    return renderer.GetNode();
}

Node& AddOpenTallProp(Node& parent, const MeshPtr& mesh, Vec2 place, float yaw, float scale) {
    Node& node = Put(parent, mesh, place, yaw, scale).GetNode();
    node.layer = layers::obstruction;
    return node;
}

Node& AddWall(Node& parent, const Rect& area) {
    constexpr float kHeight = 3;
    Node& wall = parent.AddChild("Wall", OnGround(area.Center()));
    // The box is centred half its height up, at 1.5, so that it stands on the ground.
    wall.Add<Collider>(BoxShape{{area.Size().x, kHeight, area.Size().y}, {0, kHeight / 2, 0}});
    return wall;
}

std::vector<Vec2> Scatter(const Rect& area, float spacing, Random& random) {
    // The count is truncated, but at least 1, and the cells then stretch to fill the area: 10
    // units at spacing 3.2 make 3 cells of 3.33.
    const glm::ivec2 count = glm::max(glm::ivec2(area.Size() / spacing), 1);
    const Vec2 cell = area.Size() / Vec2(count);
    std::vector<Vec2> points;
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // Odd rows are shifted sideways. A jitter of at most 0.35 round 0.35 or 0.65 stays
            // between 0 and 1, so a point keeps to its own cell.
            const Vec2 middle(column + (row % 2 ? 0.65f : 0.35f), row + 0.5f);
            points.push_back(area.min + cell * (middle + 0.35f * random.InsideUnitCircle()));
        }
    }
    return points;
}

}  // namespace fairgrove::landscape
