/*
 * Puts together a jointed character from rigid meshes. Each part's origin is its joint, and parts
 * hang from one another, so turning one node swings all that is below it: hips carry the body and
 * legs, the body carries head and arms. AddFigure returns references to the animator and to the
 * nodes that other code attaches things to.
 */
#include "content/templates/Figure.h"

#include "engine/graphics/CullGroup.h"
#include "engine/graphics/MeshRenderer.h"

namespace fairgrove {
namespace {

// Limbs and torsos are white and tinted, so that a whole crowd shares four meshes.

Model Torso() {
    // The turn of 22.5 degrees is half of one side's 45, so a flat side faces the front instead of
    // an edge.
    return Model().Add(Lathe({{0, -0.04f}, {0.29f, -0.04f}, {0.3f, 0.26f}, {0.22f, 0.54f}, {0, 0.56f}}, 8)
                           .Turned(0, 22.5f, 0)
                           .Scaled(1, 1, 0.82f),
                       kWhite);
}

// The shoe is a darker white, so the trousers' tint also colours it, in a deeper shade.
Model Leg() {
    return Model()
        .Add(Box(0.2f, 0.38f, 0.22f).At(0, -0.34f, 0), kWhite)
        .Add(Box(0.22f, 0.12f, 0.32f).At(0, -0.44f, 0.04f), kWhite.Darker(0.45f));
}

Model Sleeve() { return Model().Add(Cone(0.085f, 0.38f, 5, 0.105f).At(0, -0.33f, 0), kWhite); }

Model Hand() { return Model().Add(Ball(0.12f, 6), kWhite); }

Node& AddPart(Node& parent, std::string name, const Model& model, Vec3 joint, Color tint = kWhite) {
    MeshRenderer& part = AddModel(parent, std::move(name), model, joint);
    part.tint = tint;
    // This searches upward from the parent, so the character's CullGroup has to exist before the
    // first part is added.
    part.cullGroup = parent.GetInParents<CullGroup>();
    return part.GetNode();
}

/// Returns the hand.
Node& AddArm(Node& body, const std::string& side, float x, const Look& look) {
    Node& arm = AddPart(body, side + "Arm", Sleeve(), {x, 0.45f, 0}, look.sleeves);
    return AddPart(arm, side + "Hand", Hand(), {0, -0.38f, 0}, look.skin);
}

/// Returns the sole.
Node& AddLeg(Node& hips, const std::string& side, float x, const Look& look) {
    return AddPart(hips, side + "Leg", Leg(), {x, 0, 0}, look.trousers)
        .AddChild(side + "Foot", {0, -0.44f, 0});
}

}  // namespace

Figure AddFigure(Node& character, const Look& look) {
    auto& group = character.Add<CullGroup>();
    group.center = kUp;
    group.radius = 1.8f;  // Room for a tall hat on a jump.
    auto& animator = character.Add<Animator>();
    animator.cullGroup = &group;

    // Hips at 0.46 and soles 0.44 below them leave the feet 0.02 above the ground.
    Node& hips = character.AddChild("Hips", {0, 0.46f, 0});
    Node& body = AddPart(hips, "Body", Torso(), Vec3(0), look.shirt);
    if (look.outfit) AddPart(body, "Outfit", *look.outfit, Vec3(0));
    return {.animator = animator,
            .head = AddPart(body, "Head", look.head, {0, 0.52f, 0}),
            .leftHand = AddArm(body, "Left", -0.32f, look),
            .rightHand = AddArm(body, "Right", 0.32f, look),
            .leftFoot = AddLeg(hips, "Left", -0.13f, look),
            .rightFoot = AddLeg(hips, "Right", 0.13f, look)};
}

}  // namespace fairgrove
