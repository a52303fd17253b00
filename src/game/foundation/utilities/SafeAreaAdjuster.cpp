/*
 * Keeps a rectangle's anchors on the screen's safe area, first at creation and then whenever the
 * area or the screen size differs from the last one applied.
 */
#include "game/foundation/utilities/SafeAreaAdjuster.h"

#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"

namespace fairgrove {

void SafeAreaAdjuster::OnCreate() { ApplySafeArea(); }

void SafeAreaAdjuster::OnUpdate() {
    const Screen& screen = Screen::Get();
    if (screen.safeArea != lastSafeArea || screen.size != lastScreenSize) ApplySafeArea();
}

void SafeAreaAdjuster::ApplySafeArea() {
    lastSafeArea = Screen::Get().safeArea;
    lastScreenSize = Screen::Get().size;
    RectTransform& rectTransform = RectOf(*this);
    // Pixels divided by the screen size give anchors as fractions: an area that starts at y 100 on
    // a screen 2000 high gives 0.05.
    rectTransform.anchorMin = lastSafeArea.min / lastScreenSize;
    rectTransform.anchorMax = lastSafeArea.max / lastScreenSize;
}

}  // namespace fairgrove
