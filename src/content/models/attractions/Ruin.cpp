/*
 * Turns a part of an attraction into a wreck piece with three stages of decay. Ruin measures the
 * part, fits it to the ground it may cover and then, for each stage, adds it to a fresh heap from
 * Rubble, smaller, more tilted and deeper than before.
 */
#include "content/models/attractions/Ruin.h"

#include "content/models/Palette.h"
#include "engine/core/Random.h"
#include "engine/graphics/Mesh.h"

namespace fairgrove {
namespace {

constexpr int kStages = 3;
constexpr float kMaxWidth = 2.5f;
constexpr float kMinWidth = 1.5f;
constexpr float kWeathering = 0.24f;

/// A mound of earth with planks, some still painted, and tufts of weed.
Model Rubble(Vec3 size, Color paint, int planks, Random& random) {
    const std::array colors{palette::wood, paint, palette::bark, palette::cream};
    const auto somewhere = [&](float reach) { return OnGround(random.InsideUnitCircle()) * size * reach; };
    Model rubble;
    rubble.Add(Cone(0.56f, 0.14f, 9, 0.42f).Scaled(size.x, 1, size.z), palette::wood.Lighter(0.15f));
    // Planks draw their random numbers before the tufts do. A later stage therefore repeats the
    // earlier planks exactly and adds its own after them, while the tufts may move. Keep the order
    // of the draws within a plank too.
    for (int i = 0; i < planks; ++i) {
        const Vec3 angles{0, random.Range(0, 180), random.Range(-18, 18)};
        const Shape plank = Box(random.Range(0.6f, 1), 0.11f, 0.26f).Turned(Euler(angles));
        rubble.Add(plank.At(somewhere(0.42f) + kUp * (0.14f + 0.02f * i)), colors[i % colors.size()]);
    }
    const Model tuft = Model().AddRing(Model().Add(Cone(0.09f, 0.5f, 3).Turned(22, 0, 0), palette::pine), 3);
    for (int i = 0; i < 3; ++i)
        rubble.Add(tuft.At(Euler(0, random.Range(0, 360), 0) * kForward * size * 0.45f));
    return rubble;
}

}  // namespace

WreckPiece Ruin(Vec2 place, const Model& part, Color paint) {
    const Bounds bounds = part.Bake()->GetBounds();
    // Extents are half sizes, so half the permitted width is compared with the larger one. A part
    // 5 wide has an extent of 2.5 and is halved; a small part is not enlarged.
    const float scale = std::min(1.0f, kMaxWidth / 2 / std::max(bounds.extents.x, bounds.extents.z));
    const Model fitted = part.At(-Flat(bounds.center)).Scaled(scale);
    // The height is measured from the ground to the top, leaving out what is buried.
    const Vec3 reach =
        Vec3(2 * bounds.extents.x, bounds.center.y + bounds.extents.y, 2 * bounds.extents.z) * scale;

    WreckPiece piece{OnGround(place), glm::max(reach, Vec3(kMinWidth, 1, kMinWidth)), {}};
    for (int stage = 0; stage < kStages; ++stage) {
        // The same seed each time, so that the planks which are already down stay where they are.
        Random random(static_cast<std::uint32_t>(RoundToInt(1000 + place.x * 37 + place.y * 91)));
        Model heap = Rubble(piece.size, paint, 6 + 4 * stage, random);
        // The part shrinks to 1, 0.86 and 0.72 of its fitted size and sinks by 0, 17 and 34
        // percent of its height.
        heap.Add(fitted.Scaled(1 - 0.14f * stage)
                     .Turned(7.0f * stage, 0, -11.0f * stage)
                     .At(0, -0.17f * stage * reach.y, 0));
        piece.stages.push_back(heap.Faded(palette::sand.Darker(0.2f), kWeathering));
    }
    return piece;
}

}  // namespace fairgrove
