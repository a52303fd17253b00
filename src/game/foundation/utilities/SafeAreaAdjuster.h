#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// Anchors its rectangle to the part of the screen that no notch or system bar covers.
class SafeAreaAdjuster : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;
    void ApplySafeArea();

    Rect lastSafeArea;
    Vec2 lastScreenSize{0};  ///< Also tells of a change of orientation.
};

}  // namespace fairgrove
