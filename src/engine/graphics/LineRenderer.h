#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace fairgrove {

/// A flat ribbon just above the ground through world points, with an icon tiled along it. The icon's +X
/// points toward the last point.
class LineRenderer : public Component {
public:
    std::vector<Vec3> points;
    Sprite sprite;
    Color color;
    float width = 1;
    float widthMultiplier = 1;
    float tileLength = 1;     ///< Metres from one icon to the next.
    float textureOffset = 0;  ///< In tiles; raising it slides the icons toward the first point.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fairgrove
