/*
 * Dresses ground that has nothing built on it yet. AddBuildingSite shows a model that a condition
 * takes away again, and AddComingSign puts a leaning signboard on such a site, made of a wooden
 * mesh with a canvas laid over its front. As the sign is a child of the site, it goes when the
 * site goes.
 */
#include "content/templates/BuildingSite.h"

#include "content/screens/Kit.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/foundation/widgets/FadeWhileCut.h"
#include "game/foundation/widgets/ShownUntil.h"

namespace fairgrove {

using namespace kit;

Node& AddBuildingSite(Node& parent, const Model& works, std::function<bool()> isBuilt) {
    Node& site = AddModel(parent, "BuildingSite", works).GetNode();
    site.Add<ShownUntil>(std::move(isBuilt));
    return site;
}

void AddComingSign(Node& site, Vec3 position, std::string icon, int level) {
    // It leans back, so as to be read from the camera's height.
    constexpr Vec2 kBoard{3.3f, 1.15f};
    constexpr float kMiddle = 1.05f, kThickness = 0.14f, kFrame = 0.1f;
    // Each post's own 0.16 and the -0.1 given below add up to 0.06 behind the board's middle, so
    // the posts stand at its back and reach up to its mid-height.
    const Shape post = Box(0.16f, kMiddle, 0.16f).At(0, 0, 0.16f);
    const Model sign = Model()
                           .Add(Box(kBoard.x + 2 * kFrame, kBoard.y + 2 * kFrame, kThickness, 0.04f)
                                    .At(0, kMiddle - kBoard.y / 2 - kFrame, 0),
                                palette::wood)
                           .Add(post.At(-1.2f, 0, -0.1f), palette::bark)
                           .Add(post.At(1.2f, 0, -0.1f), palette::bark);
    Node& node = AddModel(site, "Sign", sign, position).GetNode().SetLocalRotation(Euler(24, 0, 0));

    // The face sits 0.02 in front of the wood, so the two surfaces do not flicker through each
    // other. It has no rotation of its own and takes its lean from the sign's node.
    Node& face = GroundCanvas(node, "Face", kBoard)
                     .SetLocalPosition({0, kMiddle, -kThickness / 2 - 0.02f})
                     .SetLocalRotation(Euler(0, 0, 0));
    Patch(face, Fill(), palette::cream, 12);
    Icon(face, At(kLeft, {12, 0}, {76, 76}), std::move(icon));
    Label(face, Fill({88, 8, 0, 0}), "Level " + std::to_string(level), Plain(46));
    // It cannot slide clear of the screen's edge or the interface, so it fades, board and all, where they
    // would cut it.
    auto& whole = face.Add<FadeWhileCut>();
    // A negative inset grows the outline past the face by the frame's 0.1 m, converted to canvas
    // units, so the wood counts as part of what may be cut.
    whole.outline = Group(face, "Frame", Fill(-kFrame / kWorldUnit)).Get<RectTransform>();
    whole.fader = &face.Add<CanvasGroup>();
    whole.renderers = {node.Get<MeshRenderer>()};
}

}  // namespace fairgrove
