#include "engine/core/Random.h"

#include "engine/core/AppLocal.h"

namespace fairgrove {

// The standard distributions differ between libraries, so the scaling is done here.

Random& Random::Shared() { return AppLocal<Random>(); }

float Random::Value() { return static_cast<float>(engine() >> 8) / 0xFFFFFF; }

float Random::Range(float min, float max) { return glm::mix(min, max, Value()); }

int Random::Int(int min, int end) {
    if (end <= min) return min;
    const std::uint64_t span = std::int64_t{end} - min;
    return static_cast<int>(min + static_cast<std::int64_t>(engine() * span >> 32));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0, 2 * kPi);
    return std::sqrt(Value()) * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace fairgrove
