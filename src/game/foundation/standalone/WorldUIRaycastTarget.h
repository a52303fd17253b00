#pragma once

#include "game/foundation/standalone/WorldUIRaycastRegistry.h"

namespace fairgrove {

/// Marks a rectangle in the world as one that a RaycastPassthrough lets touches through to.
class WorldUIRaycastTarget : public Component {
private:
    void OnEnable() override { WorldUIRaycastRegistry::Add(&RectOf(*this), Camera::Main()); }
    void OnDisable() override { WorldUIRaycastRegistry::Remove(&RectOf(*this)); }
};

}  // namespace fairgrove
