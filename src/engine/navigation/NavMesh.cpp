/*
 * Cuts obstacle outlines out of flat ground, bakes what is left into a Detour mesh with Recast,
 * and answers nearest-point and path questions on it. OnCreate gathers the outlines once, so later
 * changes to colliders or blockers do not reach the mesh. The first question goes through
 * Current(), which runs OpenGround, Polygons and the Baked constructor; later ones reuse the
 * result. `area` and `agentRadius` are therefore read at that first question, not at creation, and
 * changing them afterwards has no effect.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "engine/physics/Collider.h"
#include "engine/scene/App.h"

namespace fairgrove {
namespace {

constexpr float kCell = 0.25f;
constexpr float kKerb = 0.1f;      ///< Whatever is lower is walked over,
constexpr float kHeadroom = 1.8f;  ///< and whatever is higher is walked under.
constexpr float kReach = 8;        ///< How far off the mesh the end of a path may lie.
constexpr int kMaxPolygons = 256;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Turns a reported failure into an exception, so no step of the bake runs on the half-built result
// of the one before.
void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh could not be baked.");
}

std::vector<Vec3> Outline(Vec3 center, Quat rotation, Vec2 half) {
    // Recast marks a cell by its centre, so a thin fence has to be at least a cell thick.
    half = glm::max(half, kCell * 0.6f);
    std::vector<Vec3> outline;
    for (const Vec2 sign : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
        outline.push_back(Flat(center + rotation * OnGround(sign * half)));
    return outline;
}

// Fills each column with one walkable span. The field starts 1 below the ground and a span is 1 /
// 0.25 = 4 cells tall, so its top lies at height 0. The cell count is cut to a whole number: a
// side of 10.1 gives 40 cells and ends at 10. The heightfield is only scaffolding and is freed on
// return.
Owned<rcCompactHeightfield> OpenGround(rcContext& context, const Rect& area) {
    const Vec3 min = OnGround(area.min) - kUp, max = OnGround(area.max) + kUp * 4.0f;
    const glm::ivec2 cells(area.Size() / kCell);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, cells.x, cells.y, &min.x, &max.x, kCell, kCell));
    for (int z = 0; z < cells.y; ++z) {
        for (int x = 0; x < cells.x; ++x)
            Require(rcAddSpan(&context, *field, x, z, 0, static_cast<int>(1 / kCell), RC_WALKABLE_AREA, 1));
    }
    Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, 4, 1, *field, *ground));
    return ground;
}

Owned<rcPolyMesh> Polygons(const Rect& area, const std::vector<std::vector<Vec3>>& obstacles,
                           float agentRadius) {
    // In cells of 0.25 by 0.25, 64 make 4 square units and 400 make 25. Isolated patches below the
    // first size are dropped, and regions below the second are merged into neighbours where
    // possible. Edges are split at 24 cells, or 6 units.
    constexpr int kMaxEdgeCells = 24, kMinRegionCells = 64, kMergeRegionCells = 400;
    rcContext context(false);
    const auto ground = OpenGround(context, area);
    for (const auto& outline : obstacles)
        rcMarkConvexPolyArea(&context, &outline[0].x, static_cast<int>(outline.size()), -1, 1, RC_NULL_AREA,
                             *ground);
    // Obstacles have to be marked before this, so that the margin is taken from their sides as
    // well as from the border of the area. It is rounded up to whole cells: 0.4 / 0.25 = 1.6
    // becomes 2 cells, or 0.5.
    Require(rcErodeWalkableArea(&context, CeilToInt(agentRadius / kCell), *ground));
    // The regions are grown from this distance field, so it has to come first.
    Require(rcBuildDistanceField(&context, *ground));
    Require(rcBuildRegions(&context, *ground, 0, kMinRegionCells, kMergeRegionCells));

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *ground, 0.9f, kMaxEdgeCells, *contours));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    // Recast leaves the flags for the caller to set, and the default dtQueryFilter passes only
    // polygons with at least one flag. Without this no query would find anything.
    std::fill_n(polygons->flags, polygons->npolys, 1);
    return polygons;
}

}  // namespace

struct NavMesh::Baked {
    struct Spot {
        // 0 is Detour's null reference: no polygon was found.
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    explicit Baked(const rcPolyMesh& polygons) {
        dtNavMeshCreateParams params{.verts = polygons.verts,
                                     .vertCount = polygons.nverts,
                                     .polys = polygons.polys,
                                     .polyFlags = polygons.flags,
                                     .polyAreas = polygons.areas,
                                     .polyCount = polygons.npolys,
                                     .nvp = polygons.nvp,
                                     .walkableHeight = kHeadroom,
                                     .walkableClimb = kCell,
                                     .cs = kCell,
                                     .ch = kCell,
                                     .buildBvTree = true};
        // Vertices are stored as cell counts from this corner, so Detour needs it to get back to
        // world positions.
        std::copy_n(polygons.bmin, 3, params.bmin);
        std::copy_n(polygons.bmax, 3, params.bmax);
        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&params, &data, &size));
        // DT_TILE_FREE_DATA hands `data` over to the mesh, which frees it. The query keeps a
        // pointer to `mesh`, so `mesh` is declared before it and outlives it.
        Require(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)) &&
                dtStatusSucceed(query.init(&mesh, 4096)));
    }

    std::optional<Spot> Nearest(Vec3 point, float maxDistance) const {
        point = Flat(point);
        // Nearly every point is on the mesh, and a small search is much the quicker.
        for (const float reach : {0.01f, maxDistance}) {
            const Vec3 extents(reach, 2, reach);
            Spot spot;
            query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
            spot.point = Flat(spot.point);
            // The search area is a box, so it can turn up a point beyond `reach`: one 7 away along
            // both X and Z is 9.9 off and is refused for a reach of 8.
            if (spot.polygon && glm::distance(spot.point, point) <= reach) return spot;
        }
        return std::nullopt;
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::OnCreate() {
    instance = this;
    for (const NavBlocker* blocker : FindAll<NavBlocker>()) {
        obstacles.push_back(
            Outline(blocker->GetNode().Position(), blocker->GetNode().Rotation(), blocker->size * 0.5f));
    }
    for (const Collider* collider : FindAll<Collider>()) {
        if (collider->GetKind() != Collider::Kind::Solid || collider->AttachedBody() ||
            !collider->IsEnabled())
            continue;
        if (!(MaskOf(collider->GetNode().layer) & obstacleLayers)) continue;
        const auto [center, extents] = collider->OrientedBounds();
        // With the limits 0.1 and 1.8, a slab whose top is at 0.06 is walked over and a beam whose
        // underside is at 2 is walked under; neither becomes an obstacle.
        if (center.y + extents.y < kKerb || center.y - extents.y > kHeadroom) continue;
        obstacles.push_back(Outline(center, collider->GetNode().Rotation(), {extents.x, extents.z}));
    }
}

const NavMesh::Baked* NavMesh::Current() {
    if (!instance) return nullptr;
    // If baking throws, `baked` stays null and the next question tries again.
    if (!instance->baked)
        instance->baked =
            std::make_unique<Baked>(*Polygons(instance->area, instance->obstacles, instance->agentRadius));
    return instance->baked.get();
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) {
    const auto spot = Current() ? Current()->Nearest(point, maxDistance) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

// Snaps both ends to the mesh, finds the chain of polygons between them, pulls a straight line
// through it and puts the real ends back on. A result that is not empty has at least two entries,
// even when `from` equals `to`; NavMeshAgent relies on this when it drops the first.
std::vector<Vec3> NavMesh::CalculatePath(Vec3 from, Vec3 to) {
    const Baked* baked = Current();
    if (!baked) return {};
    const auto start = baked->Nearest(from, kReach), end = baked->Nearest(to, kReach);
    if (!start || !end) return {};

    std::array<dtPolyRef, kMaxPolygons> corridor;
    int length = 0;
    baked->query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &baked->filter,
                          corridor.data(), &length, kMaxPolygons);
    // When the goal cannot be reached, Detour still returns a corridor to the polygon nearest to
    // it. One of more than 256 polygons is cut short. Both fail this test and count as no way.
    if (length == 0 || corridor[length - 1] != end->polygon) return {};

    std::array<Vec3, kMaxPolygons> straight;
    int count = 0;
    baked->query.findStraightPath(&start->point.x, &end->point.x, corridor.data(), length, &straight[0].x,
                                  nullptr, nullptr, &count, kMaxPolygons);

    std::vector<Vec3> corners{Flat(from)};
    for (int i = 0; i < count; ++i) {
        // Skips the snapped start when it coincides with `from`, so an agent on the mesh gets no
        // leg of zero length.
        if (glm::distance(Flat(straight[i]), corners.back()) > 0.01f) corners.push_back(Flat(straight[i]));
    }
    // Gives way to the exact destination instead of standing next to it. The size check keeps the
    // start from being removed.
    if (corners.size() > 1 && glm::distance(corners.back(), Flat(to)) < 0.01f) corners.pop_back();
    corners.push_back(Flat(to));
    return corners;
}

}  // namespace fairgrove
