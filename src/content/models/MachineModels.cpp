/*
 * Builds four working machines as animated node trees, along with the output table and the product
 * models. Each Build function adds named models under the body, fills a Clip whose tracks refer to
 * those names, and hands it to `Animate`, where "Play" enters it and "Stop" leaves it. Tracks must
 * be added before that, because the clip is given away there. `AddBursts` comes after, as it needs
 * the animator to listen for the clip's "Burst" marks. The clips last one `kCycle`.
 */
#include "content/models/MachineModels.h"

#include "content/models/Palette.h"
#include "content/models/scenery/Patches.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"

namespace fairgrove {
namespace {

using namespace palette;

// The belt's top must equal the height that `Belt` reaches, 0.3 + 0.65, or the conveyed pieces
// would float or sink.
constexpr float kBeltTop = 0.95f, kBeltZ = -0.35f;
constexpr float kCycle = 1.2f;  ///< Seconds for one stroke of a machine.

/// Stands a flat-lying model up to face the south.
Model Upright(const Model& model) { return model.Turned(-90, 0, 0); }

Model Plinth(Color color) {
    // The coloured slab rises to 0.3, which is 0.08 above the cream one. Housing parts are placed
    // at a height of 0.3 to stand on it.
    return Model()
        .Add(Box(kMachineFootprint.x, 0.22f, kMachineFootprint.y, 0.08f), cream)
        .Add(Box(kMachineFootprint.x - 0.3f, 0.3f, kMachineFootprint.y - 0.3f, 0.05f), color.Darker(0.25f));
}

Model Belt(float fromX, float toX, Color color) {
    // Modelled round its own middle and moved at the end: from -1.6 to 2.7 it is 4.3 long and ends
    // up centred on 0.55.
    const float length = toX - fromX;
    Model belt = Model().Add(Box(length - 0.1f, 0.65f, 0.8f).At(0, 0.3f, 0), ink.Lighter(0.12f));
    for (const float side : {-0.46f, 0.46f})
        belt.Add(Box(length, 0.4f, 0.14f, 0.05f).At(0, 0.62f, side), color);
    for (float x = 0.3f - length / 2; x < length / 2; x += 0.55f)
        belt.Add(Ball(0.09f, 6).At(x, 0.8f, -0.53f), cream);
    return belt.At((fromX + toX) / 2, 0, kBeltZ);
}

Model Ingot() { return Model().Add(Box(0.55f, 0.24f, 0.36f, 0.07f), steel); }

/// Along X, centred on the origin.
Model Log(float length, float radius) {
    const Vec3 end = kRight * (length / 2);
    // The core is thinner but 3% longer than the bark, so it shows as the cut face at both ends.
    return Model()
        .Add(Rod(-end, end, radius, 8), bark)
        .Add(Rod(-end * 1.03f, end * 1.03f, radius * 0.72f, 8), path);
}

/// A funnel on a stem, heaped with ingots.
Model Hopper(Color color) {
    return Model()
        .Add(Box(1, 1.1f, 1.2f, 0.1f), color.Darker(0.12f))
        .Add(Cone(0.4f, 0.75f, 8, 0.85f).At(0, 1.1f, 0), color)
        .Add(Torus(0.82f, 0.1f, 8, 4).At(0, 1.87f, 0), cream)
        .Add(Cylinder(0.76f, 0.03f, 8).At(0, 1.85f, 0), ink)
        .Add(Ingot().Turned(10, 30, 15).At(-0.25f, 1.85f, -0.2f))
        .Add(Ingot().Turned(-15, -40, 0).At(0.3f, 1.87f, 0))
        .Add(Ingot().Turned(0, 80, 20).At(-0.05f, 1.95f, 0.3f));
}

Model Gear(float radius, int teeth, Color color) {
    // Built lying flat, since `AddRing` copies round the vertical axis, and then stood up, so that
    // a spin about Z turns it like a wheel. The teeth reach 0.23 past `radius`, which counts when
    // two gears are placed side by side.
    return Upright(
        Model()
            .Add(Cylinder(radius, 0.2f, 12, 0.04f), color)
            .AddRing(Model().Add(Box(0.34f, 0.18f, 0.26f, 0.04f).At(radius + 0.06f, 0, 0), color), teeth)
            .AddRing(Model().Add(Cylinder(radius * 0.16f, 0.21f, 6).At(radius * 0.6f, 0, 0), ink), 3)
            .Add(Cylinder(radius * 0.26f, 0.3f, 6), cream));
}

Model Gauge() {
    return Upright(Model()
                       .Add(Cylinder(0.28f, 0.08f, 10), ink)
                       .Add(Cylinder(0.22f, 0.1f, 10), cream)
                       .Add(Rod({0, 0.1f, 0}, {0.12f, 0.1f, 0.14f}, 0.035f, 4), red));
}

Model Bulbs(Vec3 from, Vec3 to, int count) {
    Model bulbs;
    // One bulb sits at either end and the rest evenly between: 6 stand at 0, 0.2 and so on to 1 of
    // the way. `count` must be at least 2, as 1 would divide zero by zero.
    for (int i = 0; i < count; ++i)
        bulbs.AddGlowing(Ball(0.09f, 5).At(glm::mix(from, to, i / (count - 1.0f))), lampGlow);
    return bulbs;
}

/// A striped roof that slopes down to the south, hung from the middle of its top edge.
Model Awning(float width, float depth, int stripes, Color color) {
    Model awning;
    const float stripe = width / stripes;
    // Stripe centres start half a stripe in from the left edge: a width of 1.6 in 5 stripes gives
    // -0.64, -0.32, 0, 0.32 and 0.64. The cylinder rounds the lower end of each strip and sits
    // 0.005 lower, so that the overlapping faces don't coincide and flicker.
    for (int i = 0; i < stripes; ++i) {
        const Model cloth =
            Model()
                .Add(Box(stripe, 0.1f, depth).At(0, 0, -depth / 2), i % 2 ? cream : color)
                .Add(Cylinder(stripe / 2, 0.1f, 8).At(0, -0.005f, -depth), i % 2 ? cream : color);
        awning.Add(cloth.At((i + 0.5f) * stripe - width / 2, 0, 0));
    }
    return awning.Turned(-22, 0, 0);
}

/// Thrown at the clip's "Burst" marks.
ParticleSystem& AddBursts(Animator& animator, Vec3 position, const Shape& shape, std::vector<Color> colors) {
    auto& particles = animator.GetNode().AddChild("Bursts", position).Add<ParticleSystem>();
    particles.mesh = Model().AddGlowing(shape, white).Bake();
    particles.colors = std::move(colors);
    particles.burst = 7;
    // The callback refers to the particle system itself, so it is valid only as long as that
    // lives.
    animator.On("Burst").Add(&particles, [&particles] { particles.Play(); });
    return particles;
}

Animator& Animate(Node& body, Clip working) {
    return body.Add<Animator>()
        .AddState("Idle", Clip())
        .AddState("Working", std::move(working))
        .AddTrigger("Play", "Working")
        .AddTrigger("Stop", "Idle");
}

/// Sends a piece along the belt once a stroke; it grows as it sets out and shrinks away as it arrives.
void Convey(Clip& clip, Node& body, const std::string& name, const Model& piece, float fromX, float toX) {
    // The model is placed at the start and the track holds offsets from there: -1.1 to 0.2 moves
    // it by 1.3 in one stroke.
    AddModel(body, name, piece, {fromX, kBeltTop, kBeltZ});
    clip.Move(name, {{0, Vec3(0)}, {kCycle, kRight * (toX - fromX)}});
    // The piece has no size at either end of the stroke, so its jump back to the start can't be
    // seen. `name` ties the node to its tracks and must differ for each piece on a body.
    clip.Scale(name, {{0, Vec3(0)}, {0.15f, Vec3(1)}, {kCycle - 0.15f, Vec3(1)}, {kCycle, Vec3(0)}});
}

/// The housing heaves as it works.
Clip Stroke(Node& body, const Model& housing) {
    // The stretch at 0.45 s is followed by a squash at 0.6 s, about when the ram of the press
    // lands. The clip is returned for the caller to add the other tracks.
    AddModel(body, "Housing", housing);
    return Clip(kCycle, Clip::Wrap::Loop)
        .Scale("Housing",
               {{0, Vec3(1)}, {0.45f, {0.995f, 1.02f, 1}}, {0.6f, {1.01f, 0.97f, 1}}, {kCycle, Vec3(1)}});
}

Model PressHousing() {
    Model housing =
        Plinth(teal)
            .Add(Belt(-1.6f, 2.7f, yellow))
            .Add(Hopper(blue).At(-1.9f, 0.3f, -0.15f))
            .Add(Box(2.3f, 2.5f, 0.85f, 0.14f).At(0.2f, 0.3f, 0.6f), teal)
            .Add(Box(1.9f, 0.75f, 1.3f, 0.16f).At(0.2f, 2.35f, 0.2f), teal.Lighter(0.4f))
            .Add(Box(1.5f, 0.48f, 0.08f, 0.03f).At(0.2f, 2.48f, -0.46f), ink)
            .AddGlowing(Tube({{-0.42f, 2.7f, -0.51f},
                              {-0.1f, 2.7f, -0.51f},
                              {0.05f, 2.87f, -0.51f},
                              {0.3f, 2.56f, -0.51f},
                              {0.45f, 2.7f, -0.51f},
                              {0.82f, 2.7f, -0.51f}},
                             0.04f, 4),
                        go)
            .Add(ProductModel(ResourceType::Electronics).Scaled(1.05f).At(0.2f, 3.1f, 0.2f))
            .Add(Tube({{-1.6f, 1.1f, 0.4f}, {-1.3f, 1.2f, 0.7f}, {-1.2f, 2, 0.7f}, {-0.9f, 2.2f, 0.7f}},
                      0.12f),
                 red)
            .Add(Cone(0.45f, 1.1f, 8, 0.25f).At(2, 0.3f, 0.6f), blue)
            .Add(Cylinder(0.12f, 1.3f, 6).At(2, 1.4f, 0.6f), steel);
    // Each ring is 0.32 higher and 0.06 narrower than the one below it.
    for (int i = 0; i < 3; ++i)
        housing.Add(Torus(0.38f - 0.06f * i, 0.09f, 10, 5).At(2, 1.6f + 0.32f * i, 0.6f), orange);
    return housing;
}

Model FurnaceHousing() {
    // Modelled round its own axis and placed on the plinth later, which brings the top of the
    // chimney to about 3.7, where the smoke starts.
    const Model furnace =
        Model()
            .Add(Cylinder(1, 1.5f, 10, 0.08f), red)
            .Add(Dome(0.95f).At(0, 1.5f, 0), red.Lighter(0.12f))
            .Add(Torus(1, 0.08f, 10, 4).At(0, 1.45f, 0), cream)
            .Add(Cylinder(0.28f, 1.1f, 8).At(0, 2.2f, 0), ink.Lighter(0.2f))
            .Add(Cylinder(0.38f, 0.22f, 8, 0.05f).At(0, 3.2f, 0), yellow)
            .Add(Cylinder(0.24f, 0.23f, 8).At(0, 3.2f, 0), ink)
            .Add(Box(1.05f, 0.85f, 0.3f, 0.1f).At(0, 0.3f, -0.9f), ink)
            .AddGlowing(Box(0.8f, 0.6f, 0.1f, 0.04f).At(0, 0.42f, -1.03f), orange)
            .AddGlowing(Cone(0.24f, 0.45f, 4).Scaled(1, 1, 0.2f).At(0, 0.44f, -1.08f), yellow)
            .Add(Gauge().Turned(35, 0, 0).At(0, 1.98f, -0.8f));
    return Plinth(orange)
        .Add(Hopper(slate).Scaled(0.8f).At(-2.05f, 0.3f, -0.1f))
        .Add(furnace.At(-0.6f, 0.3f, 0.05f))
        .Add(Belt(0.3f, 2.7f, orange))
        .Add(Box(2.2f, 2.1f, 0.5f, 0.12f).At(1.45f, 0.3f, 0.75f), blue);
}

Model SawmillHousing() {
    Model housing =
        Plinth(wood)
            .Add(Belt(-2.6f, 2.7f, purple))
            .Add(Box(2.5f, 2.4f, 0.4f, 0.08f).At(0.9f, 0.3f, 0.8f), wood)
            .Add(Awning(3, 0.9f, 7, purple).At(0.9f, 3, 1.1f))
            .Add(Box(0.4f, 0.4f, 0.8f, 0.08f).At(0.2f, 1.4f, 0.25f), purple)
            .Add(
                Upright(ProductModel(ResourceType::Tokens)).Turned(25, 0, 0).Scaled(1.2f).At(0.9f, 3.55f, 1));
    // Four dark strips, at x 0.15, 0.65, 1.15 and 1.65, split the wall of 2.5 into five boards.
    // They stand 0.03 out from its front.
    for (int plank = 1; plank < 5; ++plank)
        housing.Add(Box(0.05f, 2.2f, 0.04f).At(-0.35f + 0.5f * plank, 0.4f, 0.59f), bark);
    // Each pair is a height and a z, not an x and a y: two logs lie at the bottom, with one above
    // them and one on top.
    for (const Vec2 log : {Vec2(0.58f, 0.42f), Vec2(0.58f, 0.88f), Vec2(1, 0.65f), Vec2(1.44f, 0.7f)})
        housing.Add(Log(1.9f, 0.26f).At(-1.5f, log.x, log.y));
    return housing;
}

Model SawBlade() {
    // The tooth is laid flat like the disc, so the ring can copy it round the rim. `Upright` then
    // stands the blade up as a whole, ready to spin about Z.
    const Shape tooth = Extrude({{0.66f, -0.17f}, {0.95f, -0.17f}, {0.68f, 0.18f}}, 0.06f).Turned(90, 0, 0);
    return Upright(Model()
                       .Add(Cylinder(0.74f, 0.08f, 12).At(0, -0.04f, 0), steel.Lighter(0.3f))
                       .AddRing(Model().Add(tooth, white), 12)
                       .AddRing(Model().Add(Cylinder(0.09f, 0.05f, 6).At(0.48f, 0, 0), slate), 3)
                       .Add(Cylinder(0.24f, 0.14f, 8, 0.04f), red));
}

Model Cabinet() {
    // Seen from the side: X runs north and Y up.
    const std::vector<Vec2> profile{{0.8f, 0},     {0.8f, 3.2f},   {-0.3f, 3.2f},   {-0.3f, 2.7f},
                                    {0.2f, 2.55f}, {-0.3f, 1.15f}, {-0.95f, 0.95f}, {-0.95f, 0.7f},
                                    {-0.6f, 0.5f}, {-0.6f, 0}};
    const auto slab = [&](float width) { return Extrude(profile, width).Turned(0, -90, 0); };
    // The screen leans by 19.6 degrees because the slanted edge of the profile goes back 0.5 over
    // a rise of 1.4. If that edge moves, the angle and offset must follow, here and for the bricks
    // below.
    Model cabinet = Model()
                        .Add(slab(1.7f), purple)
                        .Add(Box(1.5f, 1.25f, 0.06f).Turned(19.6f, 0, 0).At(0, 1.24f, -0.29f), ink)
                        .Add(Box(2.1f, 0.62f, 0.3f, 0.08f).At(0, 2.75f, -0.32f), yellow)
                        .Add(Upright(ProductModel(ResourceType::Tickets)).Scaled(0.85f).At(0, 3.06f, -0.44f))
                        .Add(Bulbs({-0.9f, 3.42f, -0.32f}, {0.9f, 3.42f, -0.32f}, 6));
    for (const float side : {-0.9f, 0.9f})
        cabinet.Add(slab(0.14f).Scaled(1, 1.03f, 1.06f).At(side, 0, 0), pink);
    for (int i = 0; i < 3; ++i) cabinet.Add(Ball(0.11f, 6).At(0.05f + 0.26f * i, 1.06f, -0.64f), fun[i + 1]);
    // Eight bricks in two rows of four: i 5 is column 1 of row 1, at x -0.16 and y 1. They are
    // laid out as if on an upright screen and then take the same turn and offset as the screen.
    for (int i = 0; i < 8; ++i) {
        const Shape brick =
            Box(0.26f, 0.12f, 0.04f).At(0.32f * (i % 4) - 0.48f, 0.82f + 0.18f * (i / 4), -0.04f);
        cabinet.AddGlowing(brick.Turned(19.6f, 0, 0).At(0, 1.24f, -0.29f), fun[i % fun.size()]);
    }
    return cabinet;
}

Model PrizeCase() {
    Model prizes = Model()
                       .Add(Box(1.5f, 1, 1.3f, 0.1f), teal)
                       .Add(Box(1.4f, 1.4f, 0.12f).At(0, 1, 0.55f), sky)
                       .Add(Awning(1.6f, 0.6f, 5, red).At(0, 2.55f, 0.62f));
    // Three bears stand in front at x -0.46, 0 and 0.46, and two behind and higher at -0.25 and
    // 0.25, over the gaps. `fun` must hold at least 5 colours.
    for (int i = 0; i < 5; ++i) {
        const Model bear = Model()
                               .Add(Ball(0.24f), fun[i])
                               .Add(Ball(0.1f, 5).At(-0.16f, 0.2f, 0), fun[i])
                               .Add(Ball(0.1f, 5).At(0.16f, 0.2f, 0), fun[i])
                               .Add(Ball(0.1f, 5).At(0, 0.03f, -0.19f), cream);
        prizes.Add(i < 3 ? bear.At(0.46f * (i - 1), 1.2f, -0.3f) : bear.At(0.5f * (i - 3.5f), 1.5f, 0.15f));
    }
    return prizes;
}

Model TokenSlot() {
    return Model()
        .Add(Box(1.2f, 1.6f, 1, 0.14f), blue)
        .Add(Box(0.8f, 0.8f, 0.1f, 0.04f).At(0, 0.55f, -0.5f), cream)
        .Add(Box(0.14f, 0.55f, 0.06f).At(0, 0.68f, -0.55f), ink);
}

}  // namespace

Animator& BuildElectronicsMachine(Node& body) {
    Clip clip = Stroke(body, PressHousing());
    const Model ram =
        Model().Add(Box(1, 0.3f, 0.8f, 0.08f), red).Add(Cylinder(0.18f, 1, 8).At(0, 0.3f, 0), steel);
    AddModel(body, "Ram", ram, {0.2f, 1.65f, kBeltZ});
    AddModel(body, "Spark", Model().AddGlowing(Ball(0.32f), sky), {2, 2.85f, 0.6f});
    // The ram lifts by 0.2, drops to 0.65 below its rest and stays there until 0.7 s. Its
    // underside is then at 1, just above the belt's 0.95. The burst is marked at 0.58 s, as it
    // lands.
    clip.Move("Ram", {{0, Vec3(0)},
                      {0.42f, kUp * 0.2f},
                      {0.58f, kUp * -0.65f},
                      {0.7f, kUp * -0.65f},
                      {kCycle, Vec3(0)}})
        .Scale("Spark", {{0, Vec3(1)}, {0.5f, Vec3(0.8f)}, {0.62f, Vec3(1.5f)}, {kCycle, Vec3(1)}})
        .Emit(0.58f, "Burst");
    Convey(clip, body, "Raw", Ingot(), -1.1f, 0.2f);
    Convey(clip, body, "Made", ProductModel(ResourceType::Electronics).Scaled(0.7f), 1.1f, 2.6f);

    Animator& animator = Animate(body, std::move(clip));
    // The sparks fly from the place of the "Spark" model, so the two positions must change
    // together.
    AddBursts(animator, {2, 2.85f, 0.6f}, Box(0.07f, 0.07f, 0.35f), {sky, lampGlow}).spin = 0;
    return animator;
}

Animator& BuildNutsAndBoltsMachine(Node& body) {
    Clip clip = Stroke(body, FurnaceHousing());
    AddModel(body, "BigGear", Gear(0.68f, 9, yellow), {1.05f, 2.3f, 0.48f});
    AddModel(body, "SmallGear", Gear(0.42f, 6, teal), {2.2f, 1.8f, 0.48f});
    // The speeds are inverse to the teeth, 240 x 9 = 360 x 6, and of opposite sign, so the two
    // gears mesh. The bursts lie half a cycle apart, which spaces them evenly through the loop.
    clip.Spin("BigGear", {0, 0, -240}).Spin("SmallGear", {0, 0, 360}).Emit(0.1f, "Burst").Emit(0.7f, "Burst");
    Convey(clip, body, "Made", ProductModel(ResourceType::NutsAndBolts).Scaled(0.7f), 0.8f, 2.6f);

    Animator& animator = Animate(body, std::move(clip));
    ParticleSystem& smoke = AddBursts(animator, {-0.6f, 3.7f, 0.05f}, Ball(0.3f, 6), {white, cream});
    // The smoke has no gravity, so it does not fall, and each burst throws 2 puffs in place of 7.
    smoke.burst = 2;
    smoke.spread = 20;
    smoke.speed = {0.8f, 1.4f};
    smoke.lifetime = {1, 1.5f};
    smoke.gravity = 0;
    return animator;
}

Animator& BuildTokensMachine(Node& body) {
    Clip clip = Stroke(body, SawmillHousing());
    AddModel(body, "Saw", SawBlade(), {0.2f, 1.6f, kBeltZ});
    clip.Spin("Saw", {0, 0, -720}).Emit(0.3f, "Burst").Emit(0.9f, "Burst");
    // A log is centred on its axis, unlike an ingot, so it is raised by 0.25, nearly its radius,
    // to lie on the belt. It vanishes at -0.5, within the reach of the blade.
    Convey(clip, body, "Raw", Log(1.1f, 0.27f).At(0, 0.25f, 0), -1.9f, -0.5f);
    Convey(clip, body, "Made", ProductModel(ResourceType::Tokens).Scaled(0.7f), 1.1f, 2.6f);

    Animator& animator = Animate(body, std::move(clip));
    AddBursts(animator, {-0.4f, 1.3f, kBeltZ}, Box(0.14f, 0.05f, 0.1f), {path, wood});
    return animator;
}

Animator& BuildArcadeMachine(Node& body) {
    // The stick, the ball and the burst are placed from this point too, so they move with the
    // cabinet.
    const Vec3 cabinet{kArcadePlayerSpot.x, 0.1f, -0.1f};
    AddModel(body, "Housing",
             Plinth(purple)
                 .Add(Cabinet().At(cabinet))
                 .Add(PrizeCase().At(-1.75f, 0.3f, 0.1f))
                 .Add(TokenSlot().At(-0.27f, 0.3f, 0)));
    // Lowered by half its thickness of 0.24, the token spins round its own middle.
    AddModel(body, "Token", Upright(ProductModel(ResourceType::Tokens).At(0, -0.12f, 0)), {-0.27f, 2.45f, 0});
    AddModel(body, "Stick", Model().Add(Cylinder(0.05f, 0.3f, 6), ink).Add(Ball(0.14f).At(0, 0.35f, 0), red),
             cabinet + Vec3(-0.45f, 1.02f, -0.64f));
    AddModel(body, "Ball", Model().AddGlowing(Ball(0.09f, 6), white), cabinet + Vec3(0, 1.45f, -0.3f));

    // `bricks` leads from the ball's start to the top of its path: 0.18 back for 0.5 up, which
    // follows the lean of the screen.
    const Vec3 bricks{0, 0.5f, 0.18f}, wall = kRight * 0.55f;
    // The ball goes from the bottom to the right wall, up to the bricks, to the left wall and
    // home. The burst falls at 0.6 s, as it reaches the bricks.
    const Clip clip = Clip(kCycle, Clip::Wrap::Loop)
                          .Spin("Token", {0, 360, 0})
                          .Turn("Stick", {{0, {0, 0, 25}},
                                          {0.3f, {-20, 0, -25}},
                                          {0.6f, {0, 0, 20}},
                                          {0.9f, {20, 0, -20}},
                                          {kCycle, {0, 0, 25}}})
                          .Move("Ball", {{0, Vec3(0)},
                                         {0.3f, wall + bricks * 0.6f},
                                         {0.6f, bricks},
                                         {0.9f, bricks * 0.4f - wall},
                                         {kCycle, Vec3(0)}})
                          .Emit(0.6f, "Burst");
    Animator& animator = Animate(body, clip);
    AddBursts(animator, cabinet + kUp * 3.4f, Box(0.16f, 0.03f, 0.16f), {fun.begin(), fun.end()});
    return animator;
}

Model OutputTableModel(Color color) {
    const Vec3 size = kOutputTableSize;
    // One leg is copied round the centre by quarter turns, which finds the corners only if the
    // table is square. The legs run 0.06 into the top, and the cream inlay ends exactly at
    // `size.y`.
    return Model()
        .AddRing(
            Model().Add(Box(0.24f, size.y - 0.2f, 0.24f, 0.04f).At(size.x / 2 - 0.22f, 0, size.z / 2 - 0.22f),
                        bark),
            4)
        .Add(Box(size.x, 0.24f, size.z, 0.07f).At(0, size.y - 0.26f, 0), color)
        .Add(Box(size.x - 0.24f, 0.04f, size.z - 0.24f).At(0, size.y - 0.04f, 0), cream);
}

Model ProductModel(ResourceType product) {
    switch (product) {
        case ResourceType::Electronics:
            return Model()
                .Add(Box(0.9f, 0.16f, 0.9f, 0.05f), teal.Darker(0.1f))
                .Add(Box(0.44f, 0.14f, 0.44f, 0.03f).At(0, 0.16f, 0), ink)
                .AddRing(Model()
                             .Add(Box(0.2f, 0.06f, 0.09f).At(0.3f, 0.16f, 0.11f), yellow)
                             .Add(Box(0.2f, 0.06f, 0.09f).At(0.3f, 0.16f, -0.11f), yellow),
                         4);
        case ResourceType::NutsAndBolts:
            // Each inner cylinder is narrower and slightly taller, 0.3, 0.32 and 0.33, so that its
            // top shows inside the one around it. The token and the ticket are layered in the same
            // way.
            return Model()
                .Add(Cylinder(0.48f, 0.3f, 6, 0.06f), orange)
                .Add(Cylinder(0.32f, 0.32f, 10), steel)
                .Add(Cylinder(0.2f, 0.33f, 8), ink);
        case ResourceType::Tokens:
            return Model()
                .Add(Cylinder(0.46f, 0.24f, 12, 0.05f), teal)
                .Add(Cylinder(0.35f, 0.26f, 12), cream)
                .Add(Cylinder(0.29f, 0.27f, 12), teal.Darker(0.15f))
                .Add(scenery::StarMark(0.24f, 5).At(0, 0.28f, 0), cream);
        // Covers `Tickets`, which the sign of the arcade cabinet asks for, and any other type.
        default:
            return Model()
                .Add(Box(1, 0.2f, 0.62f, 0.06f), red)
                .Add(Box(0.74f, 0.22f, 0.4f), cream)
                .Add(scenery::StarMark(0.18f, 5).At(0, 0.23f, 0), red);
    }
}

}  // namespace fairgrove
