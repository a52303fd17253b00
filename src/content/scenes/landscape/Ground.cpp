#include "content/scenes/landscape/Ground.h"

#include "content/models/Palette.h"
#include "content/models/scenery/Patches.h"
#include "content/scenes/ParkLayout.h"
#include "content/scenes/landscape/Props.h"
#include "content/scenes/landscape/SitePlan.h"
#include "engine/physics/Collider.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove::landscape {
namespace {

using namespace scenery;

constexpr float kWorldSize = 420;
constexpr float kEdging = 0.24f;
constexpr std::array kStars{13.0f, 25.0f, 35.5f, 51.0f, 60.5f, 72.0f};  ///< Along the avenue.
constexpr float kStarRadius = 1.4f;

/// The ground is painted in coats. All edging lies under all paving, so that paths merge where they meet.
enum class Coat { Grass, DarkPatch, LightPatch, Field, Edging, Path, Paver, Emblem, PadEdging, Pad };

Vec3 At(Vec2 place, Coat coat) { return OnGround(place) + kUp * (0.0045f * static_cast<int>(coat)); }

Shape Cover(const Rect& area, float radius, Coat coat) {
    return RoundedTile(area.Size(), radius).At(At(area.Center(), coat));
}

void PaintGrass(Model& ground, Random& random) {
    ground.Add(Tile(kWorldSize, kWorldSize).At(At(layout::kFence.Center(), Coat::Grass)), palette::grass);
    for (const Vec2 place : Scatter(Grown(layout::kFence, 12), 6, random)) {
        const bool light = random.Value() < 0.5f;
        const Vec2 radii{random.Range(1.6f, 3.4f), random.Range(1.4f, 2.6f)};
        ground.Add(
            Blob(radii, random.Int(0, 100), 10).At(At(place, light ? Coat::LightPatch : Coat::DarkPatch)),
            light ? palette::grassLight : palette::grassDark);
    }
}

/// Trodden ground sets the places for gathering apart from the lawns.
void PaintNodeFields(Model& ground) {
    for (const Rect& field : NodeFields()) {
        const Color color = field == layout::kRockField ? palette::pad.Mixed(palette::wood, 0.3f)
                                                        : palette::grassLight.Mixed(palette::path, 0.28f);
        ground.Add(Cover(Grown(field, 0.4f), 2.4f, Coat::Field), color);
    }
}

void Pave(Model& ground, const std::vector<Rect>& areas, Coat edging, Coat coat, Color color) {
    constexpr float kCorner = 0.55f;
    for (const Rect& area : areas) {
        ground.Add(Cover(Grown(area, kEdging), kCorner + kEdging, edging), palette::cream)
            .Add(Cover(area, kCorner, coat), color);
    }
}

/// Here and there a few bricks show through the sand.
void LayPavers(Model& ground, Random& random) {
    const std::vector<Rect> ways = Walkways();
    std::vector<Rect> plain{layout::kForecourt, layout::kPlaza};
    for (const float z : kStars) plain.push_back(Around({0, z}, Vec2(2 * kStarRadius)));
    const Shape brick = Tile(0.56f, 0.32f);
    for (const Vec2 place : Scatter(Grown(layout::kFence, 12), 2.3f, random)) {
        if (!IsNear(ways, place, -0.75f) || IsNear(plain, place, 0.7f)) continue;
        const Color color =
            random.Value() < 0.6f ? palette::path.Mixed(palette::pad, 0.65f) : palette::path.Lighter(0.25f);
        for (const Vec2 offset : {Vec2(-0.32f, 0.2f), Vec2(0.32f, 0.2f), Vec2(0, -0.2f)}) {
            if (random.Value() < 0.8f) ground.Add(brick.At(At(place + offset, Coat::Paver)), color);
        }
    }
}

/// Pale, because anything brighter would be taken for a zone.
void InlayStars(Model& ground) {
    const Model star =
        Model()
            .Add(Disc(kStarRadius, 20).At(At({}, Coat::Paver)), palette::path.Mixed(palette::orange, 0.2f))
            .Add(Disc(kStarRadius, 20, kStarRadius - 0.15f).At(At({}, Coat::Emblem)), palette::cream)
            .Add(StarMark(kStarRadius - 0.35f, 8).At(At({}, Coat::Emblem)), palette::cream);
    for (const float z : kStars) ground.Add(star.At(0, 0, z));
}

/// A chequered floor within a border of coloured tiles.
void TileSquare(Model& ground, const Rect& square, Color border) {
    const glm::ivec2 count(square.Size() / 1.1f);
    const Vec2 size = square.Size() / Vec2(count);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const bool odd = (row + column) % 2;
            const bool onBorder = row == 0 || column == 0 || row == count.y - 1 || column == count.x - 1;
            const Color plain =
                odd ? palette::path.Mixed(palette::orange, 0.13f) : palette::path.Mixed(palette::cream, 0.5f);
            ground.Add(Tile(size.x - 0.08f, size.y - 0.08f)
                           .At(At(square.min + size * (Vec2(column, row) + 0.5f), Coat::Paver)),
                       onBorder ? palette::cream.Mixed(border, odd ? 0.5f : 0.3f) : plain);
        }
    }
}

}  // namespace

void AddGround(Node& parent) {
    Random random(11);
    Model ground;
    PaintGrass(ground, random);
    PaintNodeFields(ground);
    Pave(ground, Pads(), Coat::PadEdging, Coat::Pad, palette::pad);
    Pave(ground, Walkways(), Coat::Edging, Coat::Path, palette::path);
    LayPavers(ground, random);
    InlayStars(ground);
    TileSquare(ground, Grown(layout::kForecourt, -0.3f), palette::red);
    TileSquare(ground, Grown(layout::kPlaza, -0.3f), palette::teal);

    MeshRenderer& renderer = AddModel(parent, "Ground", ground);
    renderer.castsShadow = false;
    Node& node = renderer.GetNode();
    node.layer = layers::ground;
    node.Add<Collider>(BoxShape{{kWorldSize, 1, kWorldSize}, {0, -0.5f, 0}});
}

}  // namespace fairgrove::landscape
