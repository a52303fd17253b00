/*
 * Dresses the park with lamps, hedges, beds, furniture, a pond and plants. Props with a fixed
 * place go in first and mostly note the ground they take; trees and low plants are then scattered
 * at random over what is left. Two lists decide what is free: `reserved`, which comes from the
 * site plan, and `taken`, which grows as things are placed. The order of the calls therefore
 * matters, and so does the order of the random draws, which all come from one generator.
 */
#include "content/scenes/landscape/Gardens.h"

#include "content/models/Palette.h"
#include "content/models/scenery/Furniture.h"
#include "content/models/scenery/Plants.h"
#include "content/models/scenery/Pond.h"
#include "content/scenes/ParkLayout.h"
#include "content/scenes/landscape/Props.h"
#include "content/scenes/landscape/SitePlan.h"
#include "engine/physics/Collider.h"

namespace fairgrove::landscape {
namespace {

using namespace layout;
using namespace scenery;

/// Where a pair of lamps carries bunting across the avenue: between the aprons, out of everybody's way.
constexpr std::array kLampRows{5.8f, 17.2f, 31.0f, 39.7f, 47.2f, 55.75f, 64.8f, 77.4f};

// Ends of each hedge as x and z. Like the other fixed places below, they are not checked against
// the free ground, so a new entry has to be kept clear by hand.
constexpr std::array<Run, 6> kHedges{{
    {{-7.0f, -9.2f}, {-7.0f, 1.4f}},
    {{9.9f, -9.2f}, {9.9f, 4.6f}},
    {{-14, 13.2f}, {-14, 18.6f}},
    {{13.9f, 46.4f}, {13.9f, 51.4f}},
    {{-14, 63.6f}, {-14, 69.8f}},
    {{-14, 78.2f}, {-14, 85.6f}},
}};

// The area serves both as the size of the bed and as the ground that later plants keep off.
struct Bed {
    Rect area;
    Color first, second;
};
constexpr std::array<Bed, 12> kBeds{{
    {{{3.1f, 5.45f}, {8.6f, 6.35f}}, palette::red, palette::white},
    {{{-10.4f, 5.4f}, {-3.1f, 6.2f}}, palette::yellow, palette::purple},
    {{{-9.6f, 19.1f}, {-5.2f, 20.4f}}, palette::pink, palette::white},
    {{{-9.8f, 31.6f}, {-5.4f, 32.9f}}, palette::orange, palette::yellow},
    {{{-11.6f, 46.05f}, {-5.2f, 47.35f}}, palette::blue, palette::white},
    {{{-11.6f, 55.6f}, {-5.2f, 56.5f}}, palette::red, palette::yellow},
    {{{5, 51.45f}, {12, 52.45f}}, palette::purple, palette::pink},
    {{{-12, 70.35f}, {-5.2f, 71.15f}}, palette::pink, palette::yellow},
    {{{5.4f, 76.45f}, {10.4f, 77.45f}}, palette::red, palette::white},
    {{{11.4f, 62.2f}, {12.8f, 66.4f}}, palette::blue, palette::yellow},
    {{{-12.6f, 27}, {-11.2f, 31}}, palette::red, palette::white},
    {{{-6.5f, -17}, {-5.1f, -12}}, palette::pink, palette::yellow},
}};

constexpr std::array<Vec2, 8> kBenches{{{-3.9f, 19.9f},
                                        {-4, 32.4f},
                                        {16.4f, 40.4f},
                                        {-17, 22},
                                        {-17, 4.6f},
                                        {13.4f, 5.6f},
                                        {17, 56.6f},
                                        {-17, 64.6f}}};
constexpr std::array<Vec2, 7> kTables{
    {{13, -5.5f}, {16.6f, -2.6f}, {13, 0.6f}, {15.4f, 64.4f}, {18.6f, 67}, {14, 74.4f}, {-15.6f, 30}}};
constexpr std::array<Vec2, 9> kTopiaries{{{-6.1f, -11},
                                          {5.8f, -11},
                                          {9.5f, 5.9f},
                                          {-10.6f, 19.8f},
                                          {-10.8f, 32.3f},
                                          {-3.9f, 46.9f},
                                          {3.9f, 51.9f},
                                          {-3.9f, 70.7f},
                                          {4.1f, 76.9f}}};
constexpr std::array<Vec2, 2> kFountains{{{-15, 0}, {17, 35.6f}}};

/// Lays the gardens out, keeping track of the ground that is still free.
class Gardener {
public:
    explicit Gardener(Node& root) : root(root) {}

    void LineAvenue() {
        // The lamps stand at -x and x and the bunting is 2x wide, which takes the avenue to be
        // centred on x = 0.
        const float x = kAvenue.max.x + 0.4f;
        const MeshPtr bunting = Bunting(2 * x).At(0, kBuntingHeight, 0).Bake();
        for (std::size_t row = 0; row < kLampRows.size(); ++row) {
            // Balloons change sides from row to row: even rows have them at x, odd rows at -x.
            const float z = kLampRows[row], festive = row % 2 ? -x : x;
            AddProp(root, bunting, {0, z});
            for (const float side : {-x, x}) {
                // The balloons hang from the lamp, and fade with it when the two hide the player.
                Model lamp = LampPost();
                // An exact comparison works here, because both values are the same x or its
                // negative.
                if (side == festive)
                    lamp.Add(Balloons(row).Turned(0, 0, festive < 0 ? 22 : -22).At(0, 1.3f, 0));
                AddTallProp(root, lamp.Bake(), Claim({side, z}, 0.6f)).Add<Collider>(CapsuleShape{0.12f, 3});
            }
        }
        for (const Vec2 place : kTopiaries)
            AddProp(root, Topiary().Bake(), Claim(place, 1)).Add<Collider>(CapsuleShape{0.4f, 2});
    }

    void PlantBorders() {
        for (const Run& run : kHedges) {
            AddProp(root, Hedge(run.Length()).Bake(), run.At(0.5f), run.Yaw());
            // The wall and the claimed ground are one and the same footprint, so they can't drift
            // apart.
            AddWall(root, taken.emplace_back(run.Footprint(0.5f)));
        }
        for (const auto& [area, first, second] : kBeds) {
            AddProp(root, FlowerBed(area.Size(), first, second).Bake(), area.Center());
            taken.push_back(area);
        }
    }

    void Furnish() {
        for (std::size_t i = 0; i < kBenches.size(); ++i) {
            // The bin goes on the side away from the avenue: a bench at x = -3.9 has it at -5.2,
            // one at 16.4 has it at 17.7. A bench at x = 0 would get it in the middle of the seat,
            // since the sign is then 0.
            const Model seat = Bench(palette::fun[i % palette::fun.size()])
                                   .Add(Bin().At(-1.3f * glm::sign(-kBenches[i].x), 0, 0.1f));
            AddProp(root, seat.Bake(), Claim(kBenches[i], 3))
                .Add<Collider>(BoxShape{{1.7f, 2, 0.6f}, {0, 1, 0}});
        }
        for (std::size_t i = 0; i < kTables.size(); ++i) {
            AddTallProp(root, PicnicTable(i % 2 ? palette::teal : palette::red).Bake(),
                        Claim(kTables[i], 2.6f))
                .Add<Collider>(CapsuleShape{0.95f, 2.6f});
        }
        // The smaller disc lies 0.01 higher, so that it covers the larger one but for a cream rim
        // 0.24 wide.
        const MeshPtr fountain = Fountain()
                                     .Add(Disc(2.9f, 24).At(0, 0.03f, 0), palette::cream)
                                     .Add(Disc(2.66f, 24).At(0, 0.04f, 0), palette::path)
                                     .Bake();
        for (const Vec2 place : kFountains) AddRoundWall(AddProp(root, fountain, Claim(place, 5.6f)), 2);
        PitchTent({-21, 68}, palette::purple);
        PitchTent({25, 74}, palette::red);
        PitchTent({23, 2}, palette::blue);
    }

    void DigPond() {
        Node& pond = AddProp(root, Pond(kPond.Size()).Bake(), kPond.Center());
        // Three crossed boxes stand in for a round shape. Their corners lie at about 0.82 of the
        // ellipse that fits the pond's area, as with the first: the root of 0.72² + 0.4² is 0.82.
        // The area's own corners stay walkable.
        for (const Vec2 share : {Vec2(0.72f, 0.4f), Vec2(0.56f, 0.62f), Vec2(0.3f, 0.76f)}) {
            const Vec2 size = kPond.Size() * share;
            pond.Add<Collider>(BoxShape{{size.x, 2, size.y}, {0, 1, 0}});
        }
        taken.push_back(kPond);
    }

    /// The side by the station stays open for the track.
    void RopeOffCoaster() {
        const auto [min, max] = kCoasterField;
        const Vec2 southEast(max.x, min.y), northWest(min.x, max.y),
            byStation(max.x, kNutsAndBoltsYard.min.y - 2);
        // South, west and north are roped in full, the east side only from its north end down to
        // `byStation`.
        for (const Run& run :
             {Run{southEast, min}, Run{min, northWest}, Run{northWest, max}, Run{max, byStation}}) {
            AddProp(root, RopeRail(run.Length()).Bake(), run.At(0.5f), run.Yaw());
        }
        // The wall fills the whole field, the side without rope included. The field isn't added to
        // `taken`, which is why PlantTrees tests for it separately.
        AddWall(root, kCoasterField);
    }

    void PlantTrees() {
        const MeshPtr pine = Pine(palette::pine).Bake();
        // Pine is listed three times to make it the commonest kind.
        const std::array kinds{pine, pine, pine, Poplar(palette::pink).Bake(),
                               Poplar(palette::orange.Mixed(palette::yellow, 0.5f)).Bake()};
        for (const Vec2 place : Scatter(Grown(kFence, -1.5f), 4.4f, random)) {
            // A tree hides the ground to its north from the camera.
            if (!IsFree(place, 1.8f) || !IsFree(place + Vec2(0, 2), 1) ||
                Grown(kCoasterField, 2).Contains(place))
                continue;
            // Thins the wood out, so that the even spacing of the scatter doesn't show.
            if (random.Value() < 0.3f) continue;
            const MeshPtr& kind = Pick(kinds, random);
            // Drawn ahead of the call, because C++ leaves the order in which arguments are
            // evaluated open and the draws for yaw and size could otherwise swap between
            // compilers.
            const float yaw = random.Range(0, 360);
            AddTallProp(root, kind, Claim(place, 1.4f), yaw, random.Range(0.8f, 1.1f))
                .Add<Collider>(CapsuleShape{0.75f, kTreeHeight});
        }
    }

    // Bakes each model once and shares the mesh among its plants. Listing a model twice makes it
    // likelier. Nothing sown claims ground or gets a collider, so later sowings may grow among
    // earlier ones.
    void Sow(const std::vector<Model>& models, float spacing, float room) {
        std::vector<MeshPtr> kinds;
        for (const Model& model : models) kinds.push_back(model.Bake());
        for (const Vec2 place : Scatter(Grown(kFence, -0.5f), spacing, random)) {
            if (!IsFree(place, room)) continue;
            const MeshPtr& kind = Pick(kinds, random);
            const float yaw = random.Range(-40, 40);
            AddProp(root, kind, place, yaw, random.Range(0.85f, 1.25f));
        }
    }

    /// Low plants may grow wherever people walk on grass.
    void OpenLawns() { reserved = BareGround(); }

private:
    bool IsFree(Vec2 place, float room) const {
        return !IsNear(reserved, place, room) && !IsNear(taken, place, room);
    }

    // Notes a square of the given width round the place and returns the place unchanged, so that a
    // claim can be written inside the call that puts the prop there.
    Vec2 Claim(Vec2 place, float width) {
        taken.push_back(Around(place, Vec2(width)));
        return place;
    }

    /// A capsule sunk far enough to be upright where it meets the ground.
    static void AddRoundWall(Node& prop, float radius) {
        // The offset sits on a child, which leaves the visible prop at ground level. A radius of 2
        // gives a capsule 6 long sunk by 2, with 2 of upright side between its round ends.
        prop.AddChild("Wall", -kUp * radius).Add<Collider>(CapsuleShape{radius, 2 * radius + 2});
    }

    void PitchTent(Vec2 place, Color stripe) {
        AddTallProp(root, BigTop(stripe).Bake(), Claim(place, 6)).Add<Collider>(SphereShape{2.8f, kUp});
    }

    Node& root;
    // A fixed seed gives the same garden each time. One draw more or less shifts everything that
    // is planted after it.
    Random random{3};
    std::vector<Rect> reserved = GroundInUse();
    std::vector<Rect> taken;
};

}  // namespace

void AddGardens(Node& parent) {
    Gardener gardener(parent.AddChild("Gardens"));
    gardener.LineAvenue();
    gardener.PlantBorders();
    gardener.Furnish();
    gardener.DigPond();
    gardener.RopeOffCoaster();
    gardener.PlantTrees();
    gardener.Sow({Bush(palette::pink), Bush(palette::white), Bush(palette::yellow)}, 4.6f, 1.3f);
    // Has to come after the trees and bushes, which must keep off all the ground in use, and
    // before the low plants, which need not. What has been claimed so far stays barred to both.
    gardener.OpenLawns();
    gardener.Sow({Tuft()}, 2.1f, 0.5f);
    gardener.Sow({WildFlowers(palette::white), WildFlowers(palette::white), WildFlowers(palette::yellow),
                  WildFlowers(palette::pink)},
                 3, 0.6f);
    gardener.Sow({Toadstools()}, 9, 1);
}

}  // namespace fairgrove::landscape
