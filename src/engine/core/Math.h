#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

/// Space is left-handed: +X right, +Y up, +Z forward. One unit is a metre and angles are degrees.
namespace fairgrove {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A position and a rotation.
struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  ///< Half the size.
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) * 0.5f; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
    /// Whether the two share some width, side by side; touching edges do not count.
    constexpr bool OverlapsInX(const Rect& other) const { return min.x < other.max.x && other.min.x < max.x; }
    /// Whether the two share some height, one above the other; touching edges do not count.
    constexpr bool OverlapsInY(const Rect& other) const { return min.y < other.max.y && other.min.y < max.y; }
    /// Whether the two share some area; touching edges do not count.
    constexpr bool Overlaps(const Rect& other) const { return OverlapsInX(other) && OverlapsInY(other); }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;  ///< Of unit length.
};

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }
inline float SmoothStep(float t) { return glm::smoothstep(0.0f, 1.0f, t); }
inline float LengthSquared(Vec2 v) { return glm::dot(v, v); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
/// `v` on the ground plane.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
/// The point on the ground at map coordinates (x, z).
constexpr Vec3 OnGround(Vec2 map) { return {map.x, 0, map.y}; }
/// `v` at unit length, or zero when it is no longer than 1e-5.
Vec3 Normalized(Vec3 v);

/// The nearest int, halves to the even one. Saturates at the int limits; NaN gives 0.
int RoundToInt(double value);
/// As RoundToInt, but rounding down and up.
int FloorToInt(double value);
int CeilToInt(double value);
/// `value` clamped to the int limits.
int Saturate(std::int64_t value);
inline int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// One step of a critically damped spring that reaches `to` in about `smoothTime` seconds.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// Euler angles, applied about Z, then X, then Y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
Vec3 EulerAngles(Quat rotation);
/// The rotation that turns +Z to `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shorter way round, with `t` clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
/// 0 when the rotations' dot product exceeds 0.999999.
float AngleBetween(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace fairgrove
