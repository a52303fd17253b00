#pragma once

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/AppLocal.h"
#include "engine/ui/RectTransform.h"

namespace fairgrove {

/// The world-space rectangles that screen overlays let touches through to.
class WorldUIRaycastRegistry {
public:
    struct Entry {
        Ref<RectTransform> rect;
        Ref<Camera> eventCamera;
    };

    static void Add(RectTransform* rect, Camera* eventCamera) {
        if (rect) entries->push_back({rect, eventCamera});
    }
    /// Removes every entry of that rectangle.
    static void Remove(const RectTransform* rect) {
        if (rect) std::erase_if(*entries, [rect](const Entry& entry) { return entry.rect == rect; });
    }
    /// Copies the entries, so that the caller can walk them while they change.
    static std::vector<Entry>& Snapshot(std::vector<Entry>& buffer) { return buffer = *entries; }

private:
    static inline AppStatic<std::vector<Entry>> entries;
};

}  // namespace fairgrove
