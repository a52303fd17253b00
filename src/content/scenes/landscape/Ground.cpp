#include "content/scenes/landscape/Ground.h"

#include <algorithm>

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
constexpr float kCorner = 0.55f;  ///< Of paving.
constexpr float kFieldMargin = 0.4f, kFieldCorner = 2.4f;
constexpr std::array kStars{13.0f, 25.0f, 35.5f, 51.0f, 60.5f, 72.0f};  ///< Along the avenue.
constexpr float kStarRadius = 1.4f;

/// The ground is painted in coats. All edging lies under all paving, so that paths merge where they meet.
enum class Coat { Grass, DarkPatch, LightPatch, Field, Edging, Path, Paver, Emblem, PadEdging, Pad };

float Height(Coat coat) { return 0.0045f * static_cast<float>(coat); }
Vec3 At(Vec2 place, Coat coat) { return OnGround(place) + kUp * Height(coat); }

Shape Cover(const Rect& area, float radius, Coat coat) {
    return RoundedTile(area.Size(), radius).At(At(area.Center(), coat));
}

/// All of `area` but `covered`, which the coats above hide wholly, so that a software renderer does not
/// fill that in twice. It is cut along their edges, in strips that overlap a little so that no crack opens
/// between them.
Shape Uncovered(const Rect& area, const std::vector<Rect>& covered) {
    constexpr float kOverlap = 0.02f;
    std::vector<float> xs{area.min.x, area.max.x}, zs{area.min.y, area.max.y};
    for (const Rect& hole : covered) {
        for (const float x : {hole.min.x, hole.max.x}) xs.push_back(std::clamp(x, area.min.x, area.max.x));
        for (const float z : {hole.min.y, hole.max.y}) zs.push_back(std::clamp(z, area.min.y, area.max.y));
    }
    for (auto* cuts : {&xs, &zs}) {
        std::ranges::sort(*cuts);
        cuts->erase(std::unique(cuts->begin(), cuts->end()), cuts->end());
    }
    const auto isCovered = [&](std::size_t column, std::size_t row) {
        const Vec2 middle{(xs[column] + xs[column + 1]) / 2, (zs[row] + zs[row + 1]) / 2};
        return std::ranges::any_of(covered, [=](const Rect& hole) { return hole.Contains(middle); });
    };
    Shape lawn;
    for (std::size_t row = 0; row + 1 < zs.size(); ++row) {
        for (std::size_t first = 0; first + 1 < xs.size();) {
            std::size_t last = first;
            while (last + 1 < xs.size() && !isCovered(last, row)) ++last;
            if (last > first) {
                const Rect strip = Grown({{xs[first], zs[row]}, {xs[last], zs[row + 1]}}, kOverlap);
                const Shape piece = Tile(strip.Size().x, strip.Size().y).At(OnGround(strip.Center()));
                lawn.corners.insert(lawn.corners.end(), piece.corners.begin(), piece.corners.end());
            }
            first = last + 1;
        }
    }
    return lawn;
}

void PaintGrass(Model& ground, Random& random, const std::vector<Rect>& paved) {
    const Rect world = Around(layout::kFence.Center(), Vec2(kWorldSize));
    ground.Add(Uncovered(world, paved).At(kUp * Height(Coat::Grass)), palette::grass);
    for (const Vec2 place : Scatter(Grown(layout::kFence, 12), 6, random)) {
        const bool light = random.Value() < 0.5f;
        const Vec2 radii{random.Range(1.6f, 3.4f), random.Range(1.4f, 2.6f)};
        const Shape blob = Blob(radii, random.Int(0, 100), 10);
        // One that the paving hides wholly is left out.
        const Rect reach = Around(place, 2.0f * radii);
        if (std::ranges::any_of(paved, [&](const Rect& hidden) { return hidden.Contains(reach); })) continue;
        ground.Add(blob.At(At(place, light ? Coat::LightPatch : Coat::DarkPatch)),
                   light ? palette::grassLight : palette::grassDark);
    }
}

/// Trodden ground sets the places for gathering apart from the lawns.
void PaintNodeFields(Model& ground) {
    for (const Rect& field : NodeFields()) {
        const Color color = field == layout::kRockField ? palette::pad.Mixed(palette::wood, 0.3f)
                                                        : palette::grassLight.Mixed(palette::path, 0.28f);
        ground.Add(Cover(Grown(field, kFieldMargin), kFieldCorner, Coat::Field), color);
    }
}

/// Where the fields and paving hide the lawn: their rounded covers but for the corners.
std::vector<Rect> Paved() {
    std::vector<Rect> paved;
    const auto add = [&](const Rect& cover, float corner) {
        const Rect inside = Grown(cover, -corner);
        if (inside.min.x < inside.max.x && inside.min.y < inside.max.y) paved.push_back(inside);
    };
    for (const Rect& field : NodeFields()) add(Grown(field, kFieldMargin), kFieldCorner);
    for (const std::vector<Rect>& areas : {Pads(), Walkways()}) {
        for (const Rect& area : areas) add(area, kCorner);
    }
    return paved;
}

/// Tiled squares lie wholly within an area each, which leaves them out.
void Pave(Model& ground, const std::vector<Rect>& areas, Coat edging, Coat coat, Color color,
          const std::vector<Rect>& squares = {}) {
    // The edging is only a band, reaching a little under the paving, so that a software renderer does not
    // fill in the whole of the area twice.
    constexpr float kUnderPaving = 0.1f;
    for (const Rect& area : areas) {
        const Rect edged = Grown(area, kEdging);
        ground.Add(RoundedFrame(edged.Size(), kCorner + kEdging, kEdging + kUnderPaving)
                       .At(At(edged.Center(), edging)),
                   palette::cream);
        std::vector<Rect> within;
        std::ranges::copy_if(squares, std::back_inserter(within),
                             [&](const Rect& square) { return area.Contains(square); });
        if (within.empty()) {
            ground.Add(Cover(area, kCorner, coat), color);
            continue;
        }
        const Rect inside = Grown(area, -kCorner);
        ground.Add(RoundedFrame(area.Size(), kCorner, kCorner).At(At(area.Center(), coat)), color)
            .Add(Uncovered(inside, within).At(kUp * Height(coat)), color);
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

/// A chequered floor within a border of coloured tiles, over paving that leaves it out.
void TileSquare(Model& ground, const Rect& square, Color border) {
    constexpr float kJoint = 0.08f, kOverlap = 0.02f;
    const glm::ivec2 count(square.Size() / 1.1f);
    const Vec2 size = square.Size() / Vec2(count);
    // The joints, in the paving's colour.
    for (int column = 0; column <= count.x; ++column) {
        ground.Add(Tile(kJoint + 2 * kOverlap, square.Size().y + kJoint)
                       .At(At({square.min.x + size.x * column, square.Center().y}, Coat::Path)),
                   palette::path);
    }
    for (int row = 0; row <= count.y; ++row) {
        ground.Add(Tile(square.Size().x + kJoint, kJoint + 2 * kOverlap)
                       .At(At({square.Center().x, square.min.y + size.y * row}, Coat::Path)),
                   palette::path);
    }
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const bool odd = (row + column) % 2;
            const bool onBorder = row == 0 || column == 0 || row == count.y - 1 || column == count.x - 1;
            const Color plain =
                odd ? palette::path.Mixed(palette::orange, 0.13f) : palette::path.Mixed(palette::cream, 0.5f);
            ground.Add(Tile(size.x - kJoint, size.y - kJoint)
                           .At(At(square.min + size * (Vec2(column, row) + 0.5f), Coat::Paver)),
                       onBorder ? palette::cream.Mixed(border, odd ? 0.5f : 0.3f) : plain);
        }
    }
}

}  // namespace

void AddGround(Node& parent) {
    Random random(11);
    Model ground;
    PaintGrass(ground, random, Paved());
    PaintNodeFields(ground);
    Pave(ground, Pads(), Coat::PadEdging, Coat::Pad, palette::pad);
    const Rect forecourt = Grown(layout::kForecourt, -0.3f), plaza = Grown(layout::kPlaza, -0.3f);
    Pave(ground, Walkways(), Coat::Edging, Coat::Path, palette::path, {forecourt, plaza});
    LayPavers(ground, random);
    InlayStars(ground);
    TileSquare(ground, forecourt, palette::red);
    TileSquare(ground, plaza, palette::teal);

    MeshRenderer& renderer = AddModel(parent, "Ground", ground);
    renderer.castsShadow = false;
    Node& node = renderer.GetNode();
    node.layer = layers::ground;
    node.Add<Collider>(BoxShape{{kWorldSize, 1, kWorldSize}, {0, -0.5f, 0}});
}

}  // namespace fairgrove::landscape
