#pragma once

#include "content/models/Looks.h"
#include "engine/animation/Animator.h"

namespace fairgrove {

/// A character of rigid parts, 1.7 m tall, standing on its node's origin and facing +Z. Sitting puts its
/// bottom at that origin, so a seat is marked by a point on its surface.
struct Figure {
    Animator& animator;  ///< Without states; see clips/Characters.h for each role's.
    Node& head;
    /// Grips. Whatever is held is modelled upright with its origin at the grip; a tool strikes toward +Z.
    Node& leftHand;
    Node& rightHand;
    Node& leftFoot;
    Node& rightFoot;
};

/// The Animator goes on `character` itself and the parts below it.
Figure AddFigure(Node& character, const Look& look);

}  // namespace fairgrove
