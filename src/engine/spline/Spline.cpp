/*
 * Turns knots into a closed Catmull-Rom curve that can be sampled by distance. The constructor
 * adds up short chords into a table of running lengths, and At searches that table to turn a
 * distance back into the knot parameter for Interpolate.
 */
#include "engine/spline/Spline.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <glm/gtx/spline.hpp>

namespace fairgrove {
namespace {

constexpr float kStep = 1.0f / 64;  ///< Of the way from one knot to the next.

}  // namespace

Spline::Spline(std::vector<Knot> knots) : knots(std::move(knots)), distances{0} {
    for (float t = 0; t < this->knots.size(); t += kStep) {
        distances.push_back(distances.back() +
                            glm::distance(Interpolate(t).position, Interpolate(t + kStep).position));
    }
}

Spline::Knot Spline::Interpolate(float t) const {
    const int count = static_cast<int>(knots.size()), whole = FloorToInt(t);
    const auto at = [&](int offset) {
        // Adding twice the count keeps the index from going negative: with 4 knots, knot -1 gives
        // 7 % 4 = 3.
        const Knot& knot = knots[(whole + offset + 2 * count) % count];
        return Vec4(knot.position, knot.bank);
    };
    const Vec4 point = glm::catmullRom(at(-1), at(0), at(1), at(2), t - whole);
    return {point, point.w};
}

Pose Spline::At(double progress) const {
    const float distance = static_cast<float>(glm::fract(progress)) * Length();
    // Leaving out both ends keeps `after[-1]` and `after[0]` inside the table, even at the full
    // length.
    const auto after = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance);
    const float within = (distance - after[-1]) / std::max(after[0] - after[-1], 1e-6f);
    // If `after` is entry 3 and `within` is 0.5, t is 2.5 steps.
    const float t = (after - distances.begin() - 1 + within) * kStep;

    const Knot here = Interpolate(t);
    const Vec3 heading = Interpolate(t + kStep).position - Interpolate(t - kStep).position;
    return {here.position, LookRotation(heading) * Euler(0, 0, -here.bank)};
}

}  // namespace fairgrove
