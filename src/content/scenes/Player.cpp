/*
 * Builds the player's character from the worker figure and wires it up. The animation clips drive
 * the action: their named events call the footstep spawner and the controller's hit, so the names
 * here must match those in the clips. Footprints and the ring belong to the world, while the
 * hammers and the sparkles belong to the figure. AddPlayer leaves the controller in park.player,
 * which AddMonetisation hands to the speed stand, so the player comes first.
 */
#include "content/scenes/Player.h"

#include "content/clips/Characters.h"
#include "content/models/Hammers.h"
#include "content/models/Palette.h"
#include "content/scenes/ParkLayout.h"
#include "content/templates/FillBar.h"
#include "content/templates/Worker.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "game/foundation/utilities/Tags.h"
#include "game/foundation/widgets/Avoided.h"
#include "game/gathering/player/FootprintPool.h"
#include "game/gathering/player/FootstepSpawner.h"
#include "game/gathering/player/PlayerController.h"
#include "game/gathering/player/PlayerFollower.h"

namespace fairgrove {
namespace {

// Paving lies below 0.05, so prints clear it by at least 0.015. The player's ring, at 0.085, lies
// above both.
constexpr float kAbovePaving = 0.065f;

void Footprint(Node& root) {
    root.name = "Footprint";
    // The toe is at +Z: the sole runs from z = -0.06 to 0.2 and the heel from -0.225 to -0.075,
    // which leaves a narrow gap between them.
    const Model sole = Model()
                           .Add(Disc(0.1f, 8).Scaled(1, 1, 1.3f).At(0, kAbovePaving, 0.07f), palette::bark)
                           .Add(Disc(0.075f, 6).At(0, kAbovePaving, -0.15f), palette::bark);
    auto& look = root.Add<MeshRenderer>(sole);
    look.tint = kWhite.WithAlpha(0.35f);
    look.castsShadow = false;
}

void AddFootprints(Node& world, const Figure& figure) {
    Node& character = figure.animator.GetNode();
    auto& steps = character.Add<FootstepSpawner>();
    steps.characterRoot = &character;
    steps.leftFoot = &figure.leftFoot;
    steps.rightFoot = &figure.rightFoot;
    steps.groundMask = MaskOf(layers::ground);
    // In the world and not under the character, or the prints would move along with the feet.
    steps.pool = &world.AddChild("Footprints").Add<FootprintPool>();
    steps.pool->decal = Footprint;
    figure.animator.On("LeftFootDown").Add(&steps, [&steps] { steps.LeftFootDown(); });
    figure.animator.On("RightFootDown").Add(&steps, [&steps] { steps.RightFootDown(); });
}

void AddRing(Node& world, Node& character) {
    MeshRenderer& ring =
        AddModel(world, "PlayerRing", Model().AddGlowing(Disc(0.7f, 28, 0.59f).At(0, 0.085f, 0), kWhite));
    ring.castsShadow = false;
    ring.GetNode().Add<PlayerFollower>().player = &character;
}

/// Sparkles that trail the hammer's head.
Node& AddSwingEffect(Node& hand) {
    auto& trail = hand.AddChild("SwingEffect", {0, 0.72f, 0}).Add<ParticleSystem>();
    trail.mesh = Model().AddGlowing(Ball(0.08f, 4), kWhite).Bake();
    trail.colors = {kWhite, palette::lampGlow};
    // Together with the inactive start below, this makes switching the node on enough to start the
    // trail.
    trail.playOnEnable = true;
    trail.burst = 0;
    // With lifetimes of 0.2 to 0.35 s, some 7 to 13 sparkles are alive at a time.
    trail.rate = 36;
    trail.speed = {0.1f, 0.5f};
    trail.lifetime = {0.2f, 0.35f};
    trail.gravity = 0;
    trail.GetNode().SetActive(false);
    return trail.GetNode();
}

}  // namespace

void AddPlayer(Park& park) {
    Node& character = park.world.AddChild("Player", layout::kPlayerStart);
    character.tag = tags::player;
    character.SetLocalRotation(Euler(0, 180, 0));
    const Figure figure = AddWorker(character, PlayerLook(), Rigidbody::Kind::Walker);
    AnimateAsPlayer(figure.animator);

    auto& player = character.Add<PlayerController>();
    player.joystick = &park.joystick;
    player.animator = &figure.animator;
    // Levels count from 1 and the list from 0, so the hammer of level 1 is hammerStates[0].
    for (int level = 1; level <= kHammerCount; ++level)
        player.hammerStates.push_back(&AddHammer(figure, level));
    player.hammerEffect = &AddSwingEffect(figure.rightHand);
    figure.animator.On("PerformHit").Add(&player, [&player] { player.PerformHit(); });

    // Helmet and all, so that no speech bubble hides him.
    Avoided::Body(character, {0.8f, 1.95f, 0.8f});
    AddFillBar(character);
    AddFootprints(park.world, figure);
    AddRing(park.world, character);
    park.player = &player;
}

}  // namespace fairgrove
