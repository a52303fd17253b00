/*
 * Asks TouchRouter what it picks at the pixel and compares that with this control.
 */
#include "engine/ui/Control.h"

#include "engine/ui/TouchRouter.h"

namespace fairgrove {

bool Control::IsReachableAt(Vec2 pixel) const {
    const auto target = TouchRouter::Pick(pixel);
    return target && target->control == this;
}

}  // namespace fairgrove
