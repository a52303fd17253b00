/*
 * Sets the scene's light, then lays the ground, fence, gardens and woods under one node, and adds
 * the navigation mesh with a blocker for each plot.
 */
#include "content/scenes/Landscape.h"

#include "content/models/Palette.h"
#include "content/scenes/Park.h"
#include "content/scenes/ParkLayout.h"
#include "content/scenes/landscape/Boundary.h"
#include "content/scenes/landscape/Gardens.h"
#include "content/scenes/landscape/Ground.h"
#include "content/scenes/landscape/Woods.h"
#include "engine/graphics/Lighting.h"
#include "engine/navigation/NavMesh.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove {
namespace {

void AddNavigation(Node& root) {
    NavMesh& mesh = root.AddChild("Navigation").Add<NavMesh>();
    // Reaches south past the fence, from z = -10 to -24, so that visitors can walk the approach
    // and the exit path outside it.
    mesh.area = {{layout::kFence.min.x, layout::kApproach.min.y}, layout::kFence.max};
    // Colliders on the player's barrier layer do not close paths on the mesh.
    mesh.obstacleLayers = ~MaskOf(layers::playerBarrier);
    for (const layout::Plot& plot : layout::kPlots)
        root.AddChild("Plot blocker", plot.center).Add<NavBlocker>(plot.size);
}

}  // namespace

void LandscapeTemplate(Node& root) {
    // The lighting is global and is replaced whole, so a field not named here goes back to its
    // default.
    Lighting::Get() = {.towardSun = glm::normalize(Vec3(-0.45f, 0.8f, -0.5f)),
                       .sun = {0.68f, 0.58f, 0.38f},
                       .ambientBelow = {0.42f, 0.38f, 0.40f},
                       .ambientAbove = {0.50f, 0.56f, 0.72f},
                       .background = palette::sky};
    landscape::AddGround(root);
    landscape::AddBoundary(root);
    landscape::AddGardens(root);
    landscape::AddWoods(root);
    AddNavigation(root);
}

void AddLandscape(Park& park) { LandscapeTemplate(park.world.AddChild("Landscape")); }

}  // namespace fairgrove
