#pragma once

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

    /// Errs on the side of yes.
    bool Touches(const Bounds& box) const {
        for (const Vec4& plane : planes) {
            if (glm::dot(plane, Vec4(box.center, 1)) + glm::dot(glm::abs(Vec3(plane)), box.extents) < 0)
                return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace fairgrove
