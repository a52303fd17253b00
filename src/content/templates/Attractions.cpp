/*
 * Assembles a complete attraction on one node from its plot's layout. The template picks the ride
 * or the stall builder; each adds its controller, names it, builds the body, and then adds the
 * surroundings that both kinds share: queue, cash pile, operator spots and upgrade zone. Last come
 * the zones of its own, boarding and spectating for a ride, deliveries for a stall. The parts are
 * joined by plain pointers between the controller and the nodes under the same root.
 */
#include "content/templates/Attractions.h"

#include "content/screens/Icons.h"
#include "content/screens/Kit.h"
#include "content/templates/AttractionBodies.h"
#include "content/templates/CashPile.h"
#include "content/templates/FundingZone.h"
#include "content/templates/Operator.h"
#include "game/attractions/rides/RideController.h"
#include "game/attractions/rides/RideTicketCounter.h"
#include "game/attractions/spectating/SpectateTriggerProgress.h"
#include "game/attractions/stalls/StallController.h"
#include "game/attractions/stalls/StallDeliveryZone.h"
#include "game/attractions/upgrades/RideUpgrade.h"
#include "game/foundation/camera/CameraManager.h"
#include "game/foundation/widgets/KeepOnScreen.h"
#include "game/foundation/widgets/ShownNearPlayer.h"

namespace fairgrove {
namespace {

// The position and facing are local to the root, and the returned node is what the controllers
// keep as a marker to stand at or walk to.
Node& AddSpot(Node& root, std::string name, Vec3 position, Vec3 facing) {
    return root.AddChild(std::move(name), position).SetLocalRotation(LookRotation(facing));
}

// Plots on either side of x = 0 face each other across it: one at x = -12 looks toward +X, one at
// x = 12 toward -X. Exactly 0 counts as the east side.
Vec3 TowardAvenue(const layout::Plot& plot) { return plot.center.x < 0 ? kRight : -kRight; }

void AddUpgradeZone(Attraction& attraction, const layout::Plot& plot) {
    // AddFundingZone has already made the "Mark" and "Cost" nodes that are looked up by name
    // below, so those names must stay in step with it.
    auto& zone =
        AddFundingZone<RideUpgrade>(attraction.GetNode(), "UpgradeZone", plot.UpgradeZone(), "upgrade");
    Node& node = zone.GetNode();
    Node& mark = *node.Find("Mark");
    // A badge behind the attraction's icon, in a colour of its own for each of the zone's backdrops.
    for (const Color color : {palette::teal, palette::blue, palette::purple, palette::orange, palette::red}) {
        // All five badges lie on the same spot, and bgs keeps them in the order of the colour
        // list.
        Image& badge = kit::Picture(mark, kit::At(kit::kBottomRight, {3, -3}, {96, 96}),
                                    Rounded{kit::kPill, color, 8, palette::white});
        badge.GetNode().name = "Backdrop";
        zone.bgs.push_back(&badge.GetNode());
    }
    // The offsets differ by 13 each way, half the difference between the sizes 96 and 70, which
    // centres the icon on the badge.
    kit::Icon(mark, kit::At(kit::kBottomRight, {-10, 10}, {70, 70}), IconOf(plot.kind));
    zone.downCanvas = &node.AddChild("Display");
    // Mark and cost move under one node, so that the controller can handle the whole display
    // through downCanvas. The mark reference taken earlier stays good, since the node is moved and
    // not rebuilt.
    for (const char* part : {"Mark", "Cost"}) node.Find(part)->SetParent(*zone.downCanvas, false);
    zone.controller = &attraction;
    zone.triggerCollider = node.Get<Collider>();
    attraction.upgradeZone = &zone;
    attraction.upgradePoint = &node;
}

void AddSurroundings(Attraction& attraction, const layout::Plot& plot) {
    Node& root = attraction.GetNode();
    attraction.queueManager = &root.Add<QueueManager>();
    attraction.queueManager->queueStartPoint =
        &AddSpot(root, "QueueStart", plot.QueueStart(), TowardAvenue(plot));
    attraction.queueManager->queueSpacing = layout::kQueueSpacing;
    attraction.ticketCashPile = &AddCashPile(root, plot.CashPile());
    // The template is only stored here; no operator is created while the attraction is being
    // built.
    attraction.helperTemplate = OperatorTemplate;
    attraction.defaultSpawnPosition = &AddSpot(root, "OperatorSpot", plot.OperatorSpot(), -kForward);
    // The counter spot is 0.45 from the service zone's centre on the avenue side, and looks
    // diagonally south and away from the avenue: south-west for a plot in the west.
    attraction.TicketCounterPosition = &AddSpot(
        root, "Counter", plot.ServiceZone() + TowardAvenue(plot) * 0.45f, -kForward - TowardAvenue(plot));
    AddUpgradeZone(attraction, plot);
}

const char* CameraStateOf(ObjectName ride) {
    // A new ride needs a case both here and in AddRideBody. The defaults differ: here it is the
    // boat ride, there the carousel.
    switch (ride) {
        case ObjectName::RollerCoaster: return cameraStates::rollerCoaster;
        case ObjectName::FerrisWheel: return cameraStates::ferrisWheel;
        case ObjectName::BumperCars: return cameraStates::bumperCars;
        case ObjectName::MerryGoRound: return cameraStates::merryGoRound;
        default: return cameraStates::boatRide;
    }
}

void AddBoarding(RideController& ride, const layout::Plot& plot) {
    Node& root = ride.GetNode();
    const Zone zone = AddZone(root, "ServiceZone", plot.ServiceZone(), "board", palette::blue);
    ride.rideTicketCounter = &zone.node.Add<RideTicketCounter>();
    ride.rideTicketCounter->rideController = &ride;
    ride.rideTicketCounter->point = &AddSpot(root, "Gate", plot.Local(1.6f, 0.1f), kForward);
    ride.point = &AddSpot(root, "RideExit", plot.RideExit(), TowardAvenue(plot));

    constexpr Vec2 kSignSize{160, 68};
    Node& sign = kit::WorldPanel(root, "Riders", plot.Local(3.2f, -0.6f) + kUp * 2.6f, kSignSize);
    // The sign hangs from the ride's root, but the component that reveals it sits on the service
    // zone, where the player comes to board.
    zone.node.Add<ShownNearPlayer>().panel = &sign;
    Node& card = kit::Card(sign, kit::Sized(kSignSize.x, kSignSize.y), palette::cream, kit::kPill).GetNode();
    KeepWholeOnScreen(card, kSignSize.x);
    kit::Icon(card, kit::At(kit::kLeft, {12, 0}, {48, 48}), "visitor");
    ride.visitorsCount = &kit::Label(card, kit::Fill({58, 16, 0, 0}), "", kit::Plain(38));
}

void BuildRide(Node& root, const layout::Plot& plot) {
    auto& ride = root.Add<RideController>();
    // The name goes in first, because AddRideBody chooses the body and the plot size by it.
    ride.objName = plot.kind;
    ride.cameraTag = CameraStateOf(plot.kind);
    AddRideBody(ride);
    AddSurroundings(ride, plot);
    AddBoarding(ride, plot);

    ride.spectateObj =
        &AddZone(root, "SpectateZone", plot.SpectateZone(), "eye", palette::teal.Darker(0.2f)).node;
    ride.spectateObj->Add<SpectateTriggerProgress>().controller = &ride;
    // The zone starts switched off, after its controller is linked, so it is ready whenever the
    // ride turns it on.
    ride.spectateObj->SetActive(false);
}

void BuildStall(Node& root, const layout::Plot& plot) {
    root.name = NameOf(plot.kind);
    auto& stall = root.Add<StallController>();
    stall.objName = plot.kind;
    AddStallBody(stall);
    AddSurroundings(stall, plot);
    AddZone(root, "ServiceZone", plot.ServiceZone(), "serve", palette::blue)
        .node.Add<StallDeliveryZone>()
        .controller = &stall;
}

}  // namespace

Template AttractionTemplate(const layout::Plot& plot) {
    // The plot is captured by value, because the template may run long after the reference passed
    // in has gone.
    return [plot](Node& root) { IsStall(plot.kind) ? BuildStall(root, plot) : BuildRide(root, plot); };
}

}  // namespace fairgrove
