#pragma once

#include <algorithm>
#include <array>

#include "engine/core/Math.h"

namespace fairgrove {

/// The space that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// Whether the box meets it anywhere on its way along `sweep`. Errs on the side of yes.
    bool Touches(const Bounds& box, Vec3 sweep = Vec3(0)) const {
        for (const Vec4& plane : planes) {
            const Vec3 inward(plane);
            const float reach =
                glm::dot(glm::abs(inward), box.extents) + std::max(0.0f, glm::dot(inward, sweep));
            if (glm::dot(inward, box.center) + plane.w + reach < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace fairgrove
