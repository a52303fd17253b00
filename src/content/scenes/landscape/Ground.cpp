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

/// The ground is painted in coats. All edging lies under all paving, so that paths merge where they meet.
enum class Coat { Grass, DarkPatch, LightPatch, Field, Edging, Pad, Path, Paver, Inlay, Emblem };

Vec3 At(Vec2 place, Coat coat) { return OnGround(place) + kUp * (0.004f * static_cast<int>(coat)); }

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
        const Color color = field == layout::kRockField ? palette::sand.Mixed(palette::grass, 0.2f)
                                                        : palette::grassLight.Mixed(palette::path, 0.28f);
        ground.Add(Cover(Grown(field, 0.4f), 2.4f, Coat::Field), color);
    }
}

void Pave(Model& ground, const std::vector<Rect>& areas, Coat coat, Color color) {
    constexpr float kCorner = 0.55f;
    for (const Rect& area : areas) {
        ground.Add(Cover(Grown(area, kEdging), kCorner + kEdging, Coat::Edging), palette::cream)
            .Add(Cover(area, kCorner, coat), color);
    }
}

/// Here and there a few bricks show through the sand.
void LayPavers(Model& ground, Random& random) {
    const std::vector<Rect> ways = Walkways();
    const Shape brick = Tile(0.56f, 0.32f);
    for (const Vec2 place : Scatter(Grown(layout::kFence, 12), 2.3f, random)) {
        if (!IsNear(ways, place, -0.75f)) continue;
        const Color color =
            random.Value() < 0.6f ? palette::path.Mixed(palette::pad, 0.65f) : palette::path.Lighter(0.25f);
        for (const Vec2 offset : {Vec2(-0.32f, 0.2f), Vec2(0.32f, 0.2f), Vec2(0, -0.2f)}) {
            if (random.Value() < 0.8f) ground.Add(brick.At(At(place + offset, Coat::Paver)), color);
        }
    }
}

/// Pale stars down the avenue: anything brighter would be taken for a zone.
void InlayAvenue(Model& ground) {
    constexpr float kSpacing = 12;
    for (float z = layout::kAvenue.min.y + 10; z < layout::kAvenue.max.y; z += kSpacing) {
        ground.Add(Disc(1.35f, 20).At(At({0, z}, Coat::Inlay)), palette::path.Mixed(palette::orange, 0.16f))
            .Add(Disc(1.45f, 20, 1.3f).At(At({0, z}, Coat::Emblem)), palette::cream)
            .Add(StarMark(1.1f, 8).At(At({0, z}, Coat::Emblem)), palette::cream);
    }
}

}  // namespace

void AddGround(Node& parent) {
    Random random(11);
    Model ground;
    PaintGrass(ground, random);
    PaintNodeFields(ground);
    Pave(ground, Pads(), Coat::Pad, palette::pad);
    Pave(ground, Walkways(), Coat::Path, palette::path);
    LayPavers(ground, random);
    InlayAvenue(ground);

    MeshRenderer& renderer = AddModel(parent, "Ground", ground);
    renderer.castsShadow = false;
    Node& node = renderer.GetNode();
    node.layer = layers::ground;
    node.Add<Collider>(BoxShape{{kWorldSize, 1, kWorldSize}, {0, -0.5f, 0}});
}

}  // namespace fairgrove::landscape
