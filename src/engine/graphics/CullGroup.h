#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// Vouches for a thing of many parts, such as a figure: while neither it nor its shadow can be seen, the
/// renderers and the animator that name it cost nothing to draw. It must live as long as they do.
class CullGroup : public Component {
public:
    /// Holds every part in every pose. In its node's space.
    Vec3 center{0};
    float radius = 1;

    /// As of the last DrawList that was collected.
    bool IsInSight() const { return inSight; }

private:
    friend class DrawList;

    void OnEnable() override;
    void OnDisable() override;
    Bounds WorldBounds() const;

    bool inSight = true;
};

}  // namespace fairgrove
