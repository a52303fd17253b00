#pragma once

#include "engine/graphics/Model.h"

/// The pieces of the ticket counter. Their fronts face the visitors, to -Z.
namespace fairgrove::counter {

inline constexpr Vec2 kDeskSize{2.3f, 0.9f};
inline constexpr float kLaneWidth = 1.8f;
inline constexpr float kKioskRadius = 0.95f;
inline constexpr float kKioskRoof = kKioskRadius + 0.2f;  ///< The radius of its eaves.

/// Low, so that whoever stands behind it is seen.
Model Desk();
/// A round booth under a striped, pointed roof.
Model Kiosk(Color stripe);
/// An arch over a lane, with the carpet of its line running `carpetLength` out in front between two ropes.
Model Gateway(Color color, float carpetLength);
/// Where a gateway's ropes run, in its own space: their distance either side of the middle, and the z of the
/// posts nearest the arch. They reach to the far end of the carpet.
inline constexpr float kRopeSide = 0.8f, kRopeStart = -0.9f;
constexpr float RopeLength(float carpetLength) { return carpetLength - 1; }
/// Reaches from its post, at the origin, across the lane toward -X.
Model TurnstileArm();
/// A padlocked barrier across a lane.
Model GateLock();

}  // namespace fairgrove::counter
