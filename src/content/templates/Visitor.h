#pragma once

#include "engine/scene/Node.h"

namespace fairgrove {

/// An ordinary visitor, in one of the kVisitorLooks.
Template Visitor(int look);
/// With the badge, the countdown and the advert's button and prompt.
void VipVisitor(Node& root);

}  // namespace fairgrove
