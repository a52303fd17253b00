/*
 * Checks each frame whether the sign's outline is cut on the screen, drives the fader from that,
 * and copies the fader's alpha to the sign's models.
 */
#include "game/foundation/widgets/FadeWhileCut.h"

#include "engine/camera/Camera.h"
#include "engine/core/Input.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/widgets/Avoided.h"
#include "game/foundation/widgets/FadeNearBodies.h"

namespace fairgrove {

void FadeWhileCut::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Rect seen = outline->ScreenRect();
    // With no bodies passed, the scale of 1 has no effect. A cut counts as stuck, so alpha drops
    // to 0 at once and climbs back gradually.
    FadeNearBodies(*fader, seen, {}, 1, Avoided::Now(*camera).Cuts(seen, Screen::Get().size));
    for (MeshRenderer* renderer : renderers) renderer->tint.a = fader->alpha;
}

}  // namespace fairgrove
