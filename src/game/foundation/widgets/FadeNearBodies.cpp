#include "game/foundation/widgets/FadeNearBodies.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace fairgrove {
namespace {

/// How near a body comes, in the panel's units, before a faded rectangle begins to fade, so that it has
/// gone by the time that the body reaches it.
constexpr float kBodyMargin = 60;
constexpr float kFadeSeconds = 0.1f;

}  // namespace

void FadeNearBodies(CanvasGroup& group, const Rect& seen, std::span<const Rect> bodies, float pixelsPerUnit,
                    bool stuck) {
    const float margin = kBodyMargin * pixelsPerUnit;
    bool covers = stuck, near = false;
    for (const Rect& body : bodies) {
        covers = covers || seen.Overlaps(body);
        near = near || seen.Overlaps({body.min - margin, body.max + margin});
    }
    group.alpha = covers ? 0 : Clamp01(group.alpha + (near ? -1 : 1) * Time::Delta() / kFadeSeconds);
}

}  // namespace fairgrove
