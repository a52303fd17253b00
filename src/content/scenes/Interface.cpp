/*
 * Builds the screen layers: the joystick's look, the HUD, two windows, the icons that fly to the
 * counters, and a notice. AddInterface leaves the HUD in the shared Park, where the flying icons
 * and later the shop pick it up, so it has to run before AddMonetisation. The emitters are passed
 * on as functions, and the router is what runs them.
 */
#include "content/scenes/Interface.h"

#include "content/scenes/Park.h"
#include "content/screens/HudScreen.h"
#include "content/screens/Icons.h"
#include "content/screens/JoystickLook.h"
#include "content/screens/Kit.h"
#include "content/screens/RateUsScreen.h"
#include "content/screens/SettingsScreen.h"
#include "engine/ui/Joystick.h"
#include "game/foundation/boot/EventManager.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/hud/UIFlyRouter.h"
#include "game/foundation/windows/UIManager.h"

namespace fairgrove {

using namespace kit;

namespace {

// The joystick component already exists. This draws a ring and a knob under its node and points
// the component at them. The handler captures nothing and just passes the first drag on as a
// global event.
void SetUpJoystick(Joystick& joystick) {
    const Stick stick = AddStick(joystick.GetNode());
    joystick.background = &stick.ring;
    joystick.handle = &stick.knob;
    joystick.onFirstDrag.Add(&joystick, [] { EventManager::TriggerEvent(EventsName::OnFirstDrag); });
}

// Works on a node that the caller supplies, renaming it and stretching it over its parent. The
// component is returned so that each kind of emitter sets just what differs from the defaults.
ParticleImage& AddEmitter(Node& root, std::string name) {
    root.name = std::move(name);
    Fill().ApplyTo(root);
    return root.Add<ParticleImage>();
}

void StreamEmitter(Node& root) {
    ParticleImage& emitter = AddEmitter(root, "Stream");
    emitter.rate = 20;
    emitter.size = 84;
}

void BurstEmitter(Node& root) { AddEmitter(root, "Burst").scatter = 170; }

void AddFlyingIcons(Node& overlays, const GamePlayUI& hud) {
    using enum ResourceType;
    auto& router = Group(overlays, "FlyingIcons").Add<UIFlyRouter>();
    router.streamTemplate = StreamEmitter;
    router.burstTemplate = BurstEmitter;
    // Each icon name does double duty: it picks the sprite, and with "Counter" added it is the
    // name of the HUD node to fly to. Renaming a counter in the HUD therefore breaks the link here
    // without a compile error.
    for (const ResourceType type :
         {Coin, Wood, Metal, XP, Electronics, NutsAndBolts, Gems, Tokens, Tickets}) {
        router.bindings.push_back({.type = type,
                                   .uiAnchor = hud.GetNode().Find(IconOf(type) + "Counter"),
                                   .iconImage = Sprite::Icon(IconOf(type))});
    }
}

/// It waits above the top edge, and is not in the safe area so that no notch can bring it into view. It comes
/// down over the HUD's row of currencies, as wide as that row and beside the level badge.
RectTransform& AddNoAdNotice(Node& overlays) {
    Node& card = Card(overlays, {kTop, kTop, kTop, {78, 200}, {868, 130}}).GetNode();
    card.name = "NoAd";
    Icon(card, At(kLeft, {30, 0}, {100, 100}), "ad");
    Label(card, Fill({150, 30, 0, 0}), "No advert is ready just now", Plain(46));
    return *card.Get<RectTransform>();
}

}  // namespace

void AddInterface(Park& park) {
    SetUpJoystick(park.joystick);
    // First among the windows, as Park asks, and before AddFlyingIcons, which dereferences
    // park.hud.
    park.hud = &AddHudScreen(park.windows);
    park.hud->variableJoystick = &park.joystick.GetNode();
    AddSettingsScreen(park.windows);
    AddRateUsScreen(park.windows);
    AddFlyingIcons(park.overlays, *park.hud);
    park.ui.NoAd = &AddNoAdNotice(park.overlays);
}

}  // namespace fairgrove
