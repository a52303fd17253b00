#pragma once

#include <array>

#include "engine/core/Math.h"
#include "game/foundation/records/ObjectName.h"

/// Where everything stands. The park is entered from the south (-Z) and grows northward along one avenue.
/// The camera looks north, so whatever the player uses lies on the south side of what it belongs to.
/// Rectangles are in map coordinates (x, z). Paving lies below y = 0.05 and characters walk at y = 0.
namespace fairgrove::layout {

inline constexpr Rect kFence{{-35, -10}, {35, 88}};
inline constexpr Vec3 kPlayerStart{0, 0, 9};

// Through routes, which no zone may touch.
inline constexpr Rect kAvenue{{-2, 3}, {2, 78}};
inline constexpr Rect kExitLane{{-10.5f, 2.4f}, {-2, 5}};
inline constexpr Rect kExitPath{{-10.5f, -24}, {-7.5f, 5}};
inline constexpr Rect kApproach{{-3, -24}, {3, -10}};
inline constexpr Rect kGrovePath{{2, 18}, {20, 20.6f}};
inline constexpr Rect kRockFieldPath{{2, 53}, {22, 55.4f}};

// The entrance. Visitors come up the approach, under the arch in the fence, and queue north to the gates.
inline constexpr Rect kForecourt{{-6.5f, -10}, {9, 5}};
inline constexpr Vec3 kTicketCounter{0, 0, 0};
inline constexpr Vec3 kCounterBuildZone{5, 0, 3};
inline constexpr Vec3 kVisitorSpawn{0, 0, -15};
inline constexpr Vec3 kParkExit{-9, 0, -15};

/// A ride's or stall's ground. Its parts are laid out for a plot west of the avenue and mirrored east of it.
struct Plot {
    ObjectName kind;
    int id;
    Vec3 center;  ///< Of the attraction itself.
    Vec2 size;    ///< Of what is solid: the wreck lies within it and paths lead round it.

    /// A point relative to the centre: `inward` toward the avenue, `front` south of the attraction's edge.
    constexpr Vec3 Local(float inward, float front) const {
        return {center.x < 0 ? inward : -inward, 0, -size.y / 2 - front};
    }

    // Relative to the centre.
    constexpr Vec3 BuildZone() const { return Local(-0.4f, 1.5f); }
    /// The head of the line, which runs straight back from here, away from the avenue.
    constexpr Vec3 QueueStart() const { return Local(1.3f, 1.2f); }
    /// Where the player or the operator boards riders or serves.
    constexpr Vec3 ServiceZone() const { return Local(3.2f, 1.4f); }
    constexpr Vec3 CashPile() const { return Local(3.2f, 4.1f); }
    constexpr Vec3 UpgradeZone() const { return Local(0.2f, 4.1f); }
    constexpr Vec3 SpectateZone() const { return Local(-2.8f, 4.1f); }
    /// Where the operator waits to be hired.
    constexpr Vec3 OperatorSpot() const { return Local(size.x / 2 + 1, -1.6f); }
    /// Where riders are put down.
    constexpr Vec3 RideExit() const { return Local(size.x / 2 + 0.9f, -size.y + 1.5f); }
};

inline constexpr float kQueueSpacing = 0.75f;
inline constexpr float kQueueLane = 12;  ///< Metres kept clear behind the head of a line.

/// In the order of ObjectName.
inline constexpr std::array<Plot, 8> kPlots{{
    {ObjectName::BoatRide, 1, {-8.5f, 0, 15}, {8, 6}},
    {ObjectName::RollerCoaster, 2, {-8.5f, 0, 42}, {8, 6}},
    {ObjectName::BalloonStand, 1, {-7.5f, 0, 28.5f}, {5, 4}},
    {ObjectName::BumperCars, 4, {-8.5f, 0, 66}, {8, 7}},
    {ObjectName::IceCreamStand, 2, {7.5f, 0, 63.5f}, {5, 4}},
    {ObjectName::FerrisWheel, 3, {8.5f, 0, 48}, {8, 5}},
    {ObjectName::PopCornStand, 3, {7.5f, 0, 73.5f}, {5, 4}},
    {ObjectName::MerryGoRound, 5, {-8.5f, 0, 81}, {8, 8}},
}};
constexpr const Plot& PlotOf(ObjectName kind) { return kPlots[static_cast<std::size_t>(kind)]; }

/// The coaster's track runs out west of its station. Nobody walks here.
inline constexpr Rect kCoasterField{{-33, 39}, {-12.5f, 55}};

// Yards: each holds a machine along its north side, with its zones in front.
inline constexpr Rect kElectronicsYard{{3, 31.5f}, {12, 38.5f}};
inline constexpr Rect kNutsAndBoltsYard{{-12, 48}, {-3, 55}};
inline constexpr Rect kArcadeYard{{-2, 78}, {7.5f, 87}};
inline constexpr Rect kTokensYard{{8.5f, 80}, {17.5f, 87}};

inline constexpr Rect kFirstNodes{{4, 7}, {16, 17}};
inline constexpr Rect kGrove{{20, 12}, {33, 34}};
inline constexpr Rect kRockField{{22, 48}, {33, 66}};
inline constexpr Rect kHireYard{{14, 21.5f}, {19.5f, 30}};
/// Boosters and offers.
inline constexpr Rect kPlaza{{2, 20.6f}, {13, 30}};
inline constexpr Rect kPond{{-31, 16}, {-20, 30}};

}  // namespace fairgrove::layout
