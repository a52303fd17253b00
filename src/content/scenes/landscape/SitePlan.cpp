/*
 * Turns the park layout into lists of rectangles that planting code can test points against. The
 * lists build on each other: walkways and pads go into bare ground, and bare ground goes into
 * ground in use. Rectangles may overlap, so the lists suit tests of whether a point is covered,
 * not sums of area.
 */
#include "content/scenes/landscape/SitePlan.h"

#include <algorithm>

#include "content/scenes/ParkLayout.h"

namespace fairgrove::landscape {
namespace {

using namespace layout;

Vec2 OnMap(const Plot& plot, Vec3 local) { return {plot.center.x + local.x, plot.center.z + local.z}; }

// Sorts the corners, so callers may give them in either order, as plots on opposite sides of the
// avenue do.
Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

/// The ground before a plot, `depth` deep, from the middle of the avenue to past its outermost zone.
Rect Apron(const Plot& plot, float depth) {
    const float outer = IsStall(plot.kind) ? -plot.size.x / 2 - 0.4f : -4.4f;
    return Between(OnMap(plot, plot.Local(std::abs(plot.center.x), 0)),
                   OnMap(plot, plot.Local(outer, depth)));
}

Rect QueueLane(const Plot& plot) {
    const Vec2 head = OnMap(plot, plot.QueueStart());
    // The strip begins with no depth, and growing it by 0.7 makes it 1.4 deep. Growth also
    // lengthens the far end, which is why 0.7 is taken off first: the lane ends exactly
    // `kQueueLane` from its head.
    return Grown(Between(head, head + Vec2(glm::sign(plot.center.x) * (kQueueLane - 0.7f), 0)), 0.7f);
}

}  // namespace

std::vector<Rect> Walkways() {
    // Paths run on to the horizon, or into each other, so that no rounded end shows where they meet.
    constexpr float kHorizon = -70;
    std::vector<Rect> ways{{kAvenue.min, kAvenue.max + Vec2(0, 1.5f)},
                           kForecourt,
                           kExitLane,
                           {{kExitPath.min.x, kHorizon}, kExitPath.max},
                           {{kApproach.min.x, kHorizon}, kApproach.max + Vec2(0, 2)}};
    for (const Rect& branch : {kGrovePath, kRockFieldPath, kPlaza})
        ways.push_back({branch.min - Vec2(1, 0), branch.max});
    for (const Plot& plot : kPlots) {
        // Only the first row of zones is paved.
        ways.insert(ways.end(), {Apron(plot, 2.7f), QueueLane(plot)});
    }
    return ways;
}

std::vector<Rect> Pads() {
    std::vector<Rect> pads{kElectronicsYard, kNutsAndBoltsYard, kArcadeYard, kTokensYard, kHireYard};
    // `Around` halves the size, so the extra 0.8 leaves a rim of 0.4 on each side.
    for (const Plot& plot : kPlots) pads.push_back(Around(OnMap(plot, Vec3(0)), plot.size + 0.8f));
    return pads;
}

std::vector<Rect> NodeFields() { return {kFirstNodes, kGrove, kRockField}; }

std::vector<Rect> BareGround() {
    std::vector<Rect> bare = Walkways();
    std::ranges::copy(Pads(), std::back_inserter(bare));
    for (const Plot& plot : kPlots) bare.push_back(Apron(plot, 5.2f));
    return bare;
}

std::vector<Rect> GroundInUse() {
    std::vector<Rect> used = BareGround();
    std::ranges::copy(NodeFields(), std::back_inserter(used));
    for (const Plot& plot : kPlots) {
        // The margin gives the rectangle some area even where the two spots line up.
        used.push_back(Grown(Between(OnMap(plot, plot.OperatorSpot()), OnMap(plot, plot.RideExit())), 0.6f));
    }
    return used;
}

bool IsNear(const std::vector<Rect>& rects, Vec2 point, float margin) {
    // Growing keeps corners square, so a point off a corner by the margin in both x and y still
    // counts, though it is about 1.4 margins away. An empty list gives false.
    return std::ranges::any_of(rects, [=](const Rect& rect) { return Grown(rect, margin).Contains(point); });
}

}  // namespace fairgrove::landscape
