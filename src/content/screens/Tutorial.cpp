/*
 * Builds two hints for a new player: a rocking hand over a copy of the joystick, and a veil with a
 * ring and a hand at one button. Both get their hand from AddHand, which first turns it and then
 * has Rock swing it about that angle.
 */
#include "content/screens/Tutorial.h"

#include "content/screens/JoystickLook.h"
#include "content/screens/Kit.h"
#include "game/foundation/hud/HandPingPong.h"
#include "game/foundation/hud/HiddenUnderDialogs.h"
#include "game/foundation/hud/UIHoleController.h"

namespace fairgrove {

using namespace kit;

namespace {

/// It turns about its wrist, which is at `place`; unturned it points up.
void AddHand(Node& parent, Place place, float turn) {
    place.pivot = {0.6f, 0.1f};
    Rock(Icon(parent, place, "hand").GetNode().SetLocalRotation(Euler(0, 0, turn)), 12);
}

}  // namespace

void Rock(Node& node, float degrees) {
    // The angle before the swing is the middle, so a node must be turned before it is rocked. A
    // hand turned by 10 and rocked by 12 starts at 22 and swings to -2.
    const float middle = EulerAngles(node.LocalRotation()).z;
    auto& rocking = node.SetLocalRotation(Euler(0, 0, middle + degrees)).Add<HandPingPong>();
    rocking.targetAngle = middle - degrees;
    rocking.toDuration = 0.5f;
}

Node& AddDragHint(Node& parent) {
    Node& hint = Group(parent, "HandPointer", At(kBottom, {0, 250}, {500, 400}));
    hint.Add<HiddenUnderDialogs>();
    AddStick(hint);
    AddHand(hint, At(kCenter, {50, -150}, {190, 190}), 10);
    Label(hint, At(kTop, {0, 36}, {500, 80}), "Drag to move", Outlined(56));
    return hint;
}

UIHoleController& AddHighlight(Node& parent, Node& button) {
    // A light veil, because the player may well play on under it.
    Image& veil = Patch(parent, Fill(), palette::ink.WithAlpha(0.3f), 0);
    Node& node = veil.GetNode();
    node.name = "Highlight";
    node.SetActive(false);

    const RectTransform& target = *button.Get<RectTransform>();
    // Copies where the button is now and does not follow it later. The spot's anchor is the
    // bottom-left and its pivot the centre, so the button must have the same for the two to
    // coincide.
    Node& spot = Group(SafeArea(node), "Spot",
                       {kBottomLeft, kBottomLeft, kCenter, target.anchoredPosition, target.sizeDelta});
    Picture(spot, Fill(-14), Rounded{52, palette::yellow.WithAlpha(0), 8, palette::yellow});
    AddHand(spot, At(kCenter, {215, -10}, {140, 140}), 90);

    auto& highlight = node.Add<UIHoleController>();
    highlight.overlay = &veil;
    highlight.targetRect = spot.Get<RectTransform>();
    return highlight;
}

}  // namespace fairgrove
