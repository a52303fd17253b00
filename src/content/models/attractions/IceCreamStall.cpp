/*
 * Assembles the van from a cab and a kitchen that lie along X, with the serving side towards -Z.
 * Both are drawn with their wheels touching y = 0, so Whole can lift the finished van onto the
 * deck in one move, and Wreck can tilt each half by itself. The level reaches the cone and the
 * counter and also decides on the flag and the bulbs.
 */
#include "content/models/attractions/IceCreamStall.h"

#include "content/models/Palette.h"
#include "content/models/Treats.h"
#include "content/models/attractions/Ruin.h"
#include "content/models/attractions/Trimmings.h"

namespace fairgrove::iceCreamStall {
namespace {

using namespace palette;
using namespace trim;

constexpr float kRoof = 2.6f;
constexpr float kCounter = 1.05f;

// The wheel's centre is as high as its radius, 0.42, so it just touches the ground. The pale hub
// is 0.06 thicker than the tyre and shows by 0.03 on either face.
Model Wheels(float x) {
    return FrontAndBack(Model()
                            .Add(Plate(0.42f, 0.26f, 10).At(x, 0.42f, -0.92f), ink)
                            .Add(Plate(0.22f, 0.32f, 6).At(x, 0.42f, -0.92f), cream));
}

Model Cab(const Livery& look) {
    const Shape cabin = Extrude({{-2.05f, 1.2f}, {-1.2f, 1.2f}, {-1.2f, 2.1f}, {-1.75f, 2.1f}}, 1.7f);
    // One block serves as windscreen and side windows. It stands out from the cabin by about 0.02
    // at the front and on both sides, which keeps the two surfaces from coinciding.
    const Shape glass = Extrude({{-2.03f, 1.32f}, {-1.4f, 1.32f}, {-1.4f, 1.95f}, {-1.82f, 1.95f}}, 1.74f);
    return Model()
        .Add(Box(1.3f, 0.9f, 1.85f, 0.2f).At(-1.75f, 0.35f, 0), look.main)
        .Add(cabin, cream)
        .Add(glass, water)
        .Add(FrontAndBack(Bulb({-2.38f, 0.9f, 0.58f}, 0.15f)))
        .Add(Wheels(-1.65f));
}

// The top of the counter is at y = 0, so the goods stand at height 0 and Kitchen moves the whole
// to kCounter.
Model Counter(const Livery& look) {
    Model counter;
    counter.Add(Box(2.9f, 0.12f, 0.7f, 0.04f).At(0.2f, -0.12f, 0), look.frame);
    for (const float x : {-0.14f, 0.14f})
        counter.Add(Cone(0.12f, 0.4f, 5).At(kConesAt + x, 0, -0.1f), orange.Lighter(0.35f));
    const std::array flavours{pink, teal.Lighter(0.5f), bark};
    for (int i = 0; i < 3; ++i)
        counter.Add(Dome(0.18f, 6).At(kScoopsAt + 0.38f * (i - 1), 0, -0.1f), flavours[i]);
    if (look.level >= 2)
        counter.Add(
            Striped({{0.17f, 0}, {0.17f, 0.32f}, {0, 0.42f}}, 3, red, yellow).At(kSprinklesAt, 0, -0.1f));
    return counter;
}

Model Kitchen(const Livery& look) {
    return Model()
        .Add(Box(3.4f, 0.95f, 2, 0.14f).At(0.35f, 0.35f, 0), look.main)
        .Add(Box(3.3f, 1.4f, 1.9f, 0.1f).At(0.35f, 1.1f, 0), cream)
        .Add(Box(3.45f, 0.25f, 2.05f, 0.11f).At(0.35f, kRoof - 0.25f, 0), look.main)
        .Add(Box(2.6f, 0.9f, 0.05f).At(0.25f, 1.25f, -0.95f), look.frame.Darker(0.45f))
        .Add(Awning(3, 0.45f, look.frame).At(0.3f, 2.36f, -1))
        .Add(Counter(look).At(0, kCounter, -1.2f))
        .Add(Wheels(1.35f));
}

// The cone is raised before it is enlarged, so the 0.1 becomes 0.34 in the result.
Model GiantCone(int level) {
    Model cone = IceCreamCone(level).Add(IceCreamScoop(level));
    return cone.Add(IceCreamSprinkles(level)).At(0, 0.1f, 0).Scaled(3.4f);
}

}  // namespace

Model Whole(const Livery& look) {
    Model van = Cab(look).Add(Kitchen(look));
    van.Add(GiantCone(look.level).Turned(0, 0, 8).At(-0.3f, kRoof - 0.1f, 0))
        .Add(Medallion(look).Scaled(0.5f).Turned(20, 0, 0).At(1.2f, kRoof + 0.45f, -0.4f));
    if (look.level >= 1) van.Add(Flag(1.4f, look.accent).At(1.8f, kRoof, 0.7f));
    if (look.level >= 2) van.Add(Bulbs({-1.2f, kRoof + 0.06f, -0.9f}, {1.9f, kRoof + 0.06f, -0.9f}, 7));
    // The van sits 0.05 lower than the deck's surface, which sinks its tyres slightly instead of
    // leaving them to touch along a line.
    return Deck({4.9f, 3.5f}, look.main.Lighter(0.7f), cream)
        .At(0, 0, 0.2f)
        .Add(van.At(0.1f, kDeckHeight - 0.05f, -0.15f));
}

// The fallen cone is that of level 1, whatever level the stall had reached.
std::vector<WreckPiece> Wreck(const Livery& look) {
    return {Ruin({-1.5f, 0.6f}, Cab(look).Turned(0, -25, 12).At(0, 0.2f, 0), look.main),
            Ruin({1.1f, 0.9f}, Kitchen(look).Turned(4, 8, -9).At(0, -0.15f, 0), look.frame),
            Ruin({0.85f, -1.2f}, GiantCone(1).Turned(0, 0, -68).At(0, 0.1f, 0), look.main)};
}

}  // namespace fairgrove::iceCreamStall
