#pragma once

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/foundation/standalone/WorldUIRaycastRegistry.h"

namespace fairgrove {

/// On a screen overlay's image: lets touches through to the registered rectangles in the world.
class RaycastPassthrough : public Component, public IRaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint) const override {
        return std::ranges::none_of(WorldUIRaycastRegistry::Snapshot(buffer),
                                    [screenPoint](const auto& entry) {
                                        return entry.rect && entry.rect->ContainsScreenPoint(screenPoint);
                                    });
    }

private:
    mutable std::vector<WorldUIRaycastRegistry::Entry> buffer;
};

}  // namespace fairgrove
