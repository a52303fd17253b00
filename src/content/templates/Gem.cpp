/*
 * Builds a collectable gem: the trigger and the collecting component sit on the root, and the
 * stone is a child.
 */
#include "content/templates/Gem.h"

#include "content/models/Palette.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/gathering/player/GemCollect.h"

namespace fairgrove {

void GemTemplate(Node& root) {
    root.name = "Gem";
    root.Add<Collider>(SphereShape{0.6f, {0, 0.6f, 0}}, Collider::Kind::Trigger);
    root.Add<GemCollect>();
    const Model stone = Model()
                            .Add(Lathe({{0, 0}, {0.42f, 0.5f}}, 6), palette::purple)
                            .Add(Lathe({{0.42f, 0.5f}, {0.25f, 0.72f}}, 6), palette::purple.Lighter(0.3f))
                            .AddGlowing(Disc(0.25f, 6).At(0, 0.72f, 0), palette::purple.Lighter(0.65f));
    AddModel(root, "Stone", stone, {0, 0.25f, 0});
    // The clip finds its target by the name "Stone", so the child must keep that name. Only the
    // child moves, while the trigger stays still, and the bob ends where it began, so the loop
    // does not jump.
    root.Add<Animator>().AddState("Hover",
                                  Clip(2, Clip::Wrap::Loop)
                                      .Spin("Stone", {0, 180, 0})
                                      .Move("Stone", {{0, Vec3(0)}, {1, {0, 0.2f, 0}}, {2, Vec3(0)}}));
}

}  // namespace fairgrove
