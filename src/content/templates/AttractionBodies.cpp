/*
 * Turns an attraction's name into scenery, in three forms: a working body under a controller, a
 * see-through ghost for an empty plot, and a rendered picture. The two body functions pick a
 * builder and hand it to AddBody, which does the steps that rides and stalls share. The ghost and
 * the picture both come from the design's whole model, so they need no controller.
 */
#include "content/templates/AttractionBodies.h"

#include <fmt/format.h>

#include "content/models/Palette.h"
#include "content/models/attractions/Designs.h"
#include "content/scenes/ParkLayout.h"
#include "content/templates/FadeBehind.h"
#include "content/templates/attractions/RideBodies.h"
#include "content/templates/attractions/StallBodies.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/attractions/rides/RideController.h"
#include "game/attractions/stalls/StallController.h"

namespace fairgrove {
namespace {

/// Builds the body inside a solid box that covers the plot.
template <class Controller>
void AddBody(Controller& attraction, void (*build)(Controller&, Node&), float hiddenDepth) {
    // The plot is looked up by objName, so the controller must have its name before its body is
    // added.
    const Vec2 size = layout::PlotOf(attraction.objName).size;
    Node& body = attraction.GetNode().AddChild("Body");
    // The box is 2 high and centred 1 above the ground, so it stands on the ground and covers the
    // plot's full width and depth.
    body.Add<Collider>(BoxShape{{size.x, 2, size.y}, kUp});
    build(attraction, body);
    AddFadeBehind(body, size, hiddenDepth);  // Once the variants and seats that fade are there.
}

}  // namespace

void AddRideBody(RideController& ride) {
    // The number beside each builder is how far north of the plot the body hides the player: 10
    // for the tall wheel, 2.5 for the coaster. A ride without a case gets the carousel.
    switch (ride.objName) {
        case ObjectName::BoatRide: return AddBody(ride, AddBoat, 8);
        case ObjectName::RollerCoaster: return AddBody(ride, AddCoaster, 2.5f);
        case ObjectName::FerrisWheel: return AddBody(ride, AddFerrisWheel, 10);
        case ObjectName::BumperCars: return AddBody(ride, AddBumperCars, 3.5f);
        default: return AddBody(ride, AddCarousel, 3);
    }
}

void AddStallBody(StallController& stall) {
    constexpr float kHiddenDepth = 3;
    switch (stall.objName) {
        case ObjectName::BalloonStand: return AddBody(stall, AddBalloonStall, kHiddenDepth);
        case ObjectName::IceCreamStand: return AddBody(stall, AddIceCreamStall, kHiddenDepth);
        default: return AddBody(stall, AddPopcornStall, kHiddenDepth);
    }
}

void AddBlueprint(Node& parent, Vec3 position, ObjectName kind) {
    const Model likeness = DesignOf(kind).whole(LiveryOf(kind, 0)).Faded(palette::blue.Lighter(0.3f), 0.68f);
    MeshRenderer& ghost = AddModel(parent, "Blueprint", likeness, position);
    ghost.fade = 0.7f;
    ghost.castsShadow = false;
}

Sprite AttractionPicture(ObjectName kind, int variant) {
    constexpr int kPicturedLevel = 1;
    // The lambda holds copies of the kind and variant, so it does not depend on this call's
    // arguments staying alive.
    return Sprite::Picture(fmt::format("{} {}", NameOf(kind), variant),
                           [=] { return DesignOf(kind).whole(LiveryOf(kind, variant, kPicturedLevel)); },
                           {.yaw = 18, .pitch = 24});
}

}  // namespace fairgrove
