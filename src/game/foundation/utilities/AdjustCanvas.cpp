/*
 * Switches a canvas between matching width and height when the screen size changes. A 1080 by 1920
 * screen has a ratio of 1.78 and gets 0, a 1536 by 2048 one has 1.33 and gets 1.
 */
#include "game/foundation/utilities/AdjustCanvas.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace fairgrove {

void AdjustCanvas::OnUpdate() {
    if (resolution == Screen::Get().size) return;
    Canvas* scaler = GetNode().Get<Canvas>();
    if (!scaler) return;

    // Recorded only once a canvas is found, so a node without one is tried again on the next
    // update.
    resolution = Screen::Get().size;
    const bool isWide = resolution.y / resolution.x < 1.5f;
    Log::Info("Setting Game for Larger {}", isWide ? "Width" : "Height");
    scaler->matchWidthOrHeight = isWide ? 1 : 0;
}

}  // namespace fairgrove
