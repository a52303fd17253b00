#include "content/templates/AttractionBodies.h"

#include <fmt/format.h>

#include "content/models/attractions/Designs.h"
#include "content/scenes/ParkLayout.h"
#include "content/templates/attractions/RideBodies.h"
#include "content/templates/attractions/StallBodies.h"
#include "engine/physics/Collider.h"
#include "game/attractions/rides/RideController.h"
#include "game/attractions/stalls/StallController.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove {
namespace {

void MarkAsObstruction(Node& node) {
    node.layer = layers::obstruction;
    for (Node* child : node.Children()) MarkAsObstruction(*child);
}

/// Builds the body inside a solid box that covers the plot. It fades when the box, `height` tall, hides the
/// player.
template <class Controller>
void AddBody(Controller& attraction, void (*build)(Controller&, Node&), float height) {
    const Vec2 size = layout::PlotOf(attraction.objName).size;
    Node& body = attraction.GetNode().AddChild("Body");
    body.Add<Collider>(BoxShape{{size.x, height, size.y}, kUp * (height / 2)});
    build(attraction, body);
    MarkAsObstruction(body);
}

}  // namespace

void AddRideBody(RideController& ride) {
    switch (ride.objName) {
        case ObjectName::BoatRide: return AddBody(ride, AddBoat, 3);
        case ObjectName::RollerCoaster: return AddBody(ride, AddCoaster, 2);
        case ObjectName::FerrisWheel: return AddBody(ride, AddFerrisWheel, 6);
        case ObjectName::BumperCars: return AddBody(ride, AddBumperCars, 3);
        default: return AddBody(ride, AddCarousel, 3);
    }
}

void AddStallBody(StallController& stall) {
    constexpr float kHeight = 2.5f;
    switch (stall.objName) {
        case ObjectName::BalloonStand: return AddBody(stall, AddBalloonStall, kHeight);
        case ObjectName::IceCreamStand: return AddBody(stall, AddIceCreamStall, kHeight);
        default: return AddBody(stall, AddPopcornStall, kHeight);
    }
}

Sprite AttractionPicture(ObjectName kind, int variant) {
    constexpr int kPicturedLevel = 1;
    return Sprite::Picture(fmt::format("{} {}", NameOf(kind), variant),
                           [=] { return DesignOf(kind).whole(LiveryOf(kind, variant, kPicturedLevel)); },
                           {.yaw = 18, .pitch = 24});
}

}  // namespace fairgrove
