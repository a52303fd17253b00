/*
 * Stateless helpers for rounding, easing and rotation, written so that degenerate input gives a
 * usable value instead of NaN. The int conversions all end in ToInt, and the rotation functions
 * build on one another: RotateTowards measures with AngleBetween and then turns with Slerp.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fairgrove {
namespace {

int ToInt(double whole) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or an out-of-range double to int is undefined, so both are dealt with first. A
    // double holds both int limits exactly.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return ToInt(std::floor(value)); }
int CeilToInt(double value) { return ToInt(std::ceil(value)); }
int Saturate(std::int64_t value) { return ToInt(static_cast<double>(value)); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative maxStep, where the division would otherwise be by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    // This is the spring's exact solution over deltaTime, not an approximate step, so long frames
    // do not make it overshoot wildly. The caller must keep `velocity` from one call to the next.
    // The floor on smoothTime prevents a division by zero.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = from - to;
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return to + (offset + drift) * decay;
}

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
           glm::angleAxis(angles.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
    // Rounding can push the component just past 1, where asin gives NaN.
    const float pitch = std::asin(glm::clamp(-forward.y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll are the same turn.
    if (std::abs(forward.y) > 0.99999f) return glm::degrees(Vec3(pitch, std::atan2(-right.z, right.x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return kNoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // `up` was parallel to `forward` or zero, so another axis stands in. For forward (0, 1, 0)
    // that is kForward, as kUp would fail again.
    if (right == Vec3(0))
        right = Normalized(glm::cross(std::abs(forward.y) < 0.9f ? kUp : kForward, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float AngleBetween(Quat a, Quat b) {
    const float dot = std::abs(glm::dot(a, b));
    // A quaternion and its negative are the same rotation, hence the absolute value. The cut-off
    // also catches a dot rounded above 1, where acos gives NaN.
    return dot > 0.999999f ? 0 : glm::degrees(2 * std::acos(dot));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace fairgrove
