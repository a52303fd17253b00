/*
 * Builds the ticket counter, a desk with a gate on either side and a kiosk beyond each, and the
 * building site that holds its ground beforehand. The footprints in kSolids serve the finished
 * counter, the path blockers and the site alike, so the three stay aligned. The template puts up
 * the buildings, then the controller and the queue manager, which point at each other, and then
 * the gates, which the controller can list once they exist. The second gate also gets a funding
 * zone, which starts switched off.
 */
#include "content/templates/TicketCounter.h"

#include "content/models/CounterModels.h"
#include "content/models/scenery/Works.h"
#include "content/templates/BuildingSite.h"
#include "content/templates/CashPile.h"
#include "content/templates/FadeBehind.h"
#include "content/templates/FundingZone.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavMesh.h"
#include "game/entrance/gates/OpenGate.h"
#include "game/entrance/gates/RotateOnTrigger.h"
#include "game/entrance/gates/SpeedZone.h"
#include "game/entrance/gates/TicketCounterController.h"
#include "game/entrance/gates/TicketGate.h"
#include "game/entrance/gates/TicketQueueManager.h"
#include "game/entrance/gates/UpperBodyWaveOnStay.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove {
namespace {

using namespace counter;

// The layout runs outward from the desk's middle: half a desk, a lane, then a kiosk. Were the desk
// 2 m wide and the lane 1 m, the gate would be centred at 1.5 and the kiosk would begin at 2,
// leaving no gap to slip through.
constexpr float kGateX = (kDeskSize.x + kLaneWidth) / 2;
constexpr float kKioskX = kDeskSize.x / 2 + kLaneWidth + kKioskRadius;
constexpr int kLinePoints = 6;
constexpr float kLineStart = 0.95f, kLineSpacing = 0.95f;
/// The kiosks' roofs and the arches' signs reach high enough to hide the player on the ground north of them,
/// as far as this.
constexpr float kHiddenDepth = 3;

// A footprint centred on the counter's x axis, which is why it needs no z; size.y is its depth.
struct Solid {
    float x;
    Vec2 size;
};
constexpr Vec2 kKioskSize(2 * kKioskRadius);
constexpr Solid kSolids[]{{0, kDeskSize}, {-kKioskX, kKioskSize}, {kKioskX, kKioskSize}};

void AddSolid(Node& node, const Solid& solid) {
    node.Add<Collider>(BoxShape{{solid.size.x, 1.2f, solid.size.y}, {solid.x, 0.6f, 0}});
}

void AddTurnstile(Node& gate) {
    constexpr float kPostX = kLaneWidth / 2 - 0.2f;
    Node& arm = AddModel(gate, "Turnstile", TurnstileArm(), {kPostX, 0, 0.1f}).GetNode();
    // The arm's node is at the post, so the trigger is shifted back by the same distance to lie in
    // the middle of the lane.
    arm.Add<Collider>(SphereShape{0.6f, {-kPostX, 0.8f, 0}}, Collider::Kind::Trigger);
    arm.Add<RotateOnTrigger>();
}

/// The ropes stop the player, who would otherwise walk through them, and let the visitors by.
void AddRopeWalls(Node& gate, float carpetLength) {
    const float length = RopeLength(carpetLength);
    for (const float side : {-1.0f, 1.0f}) {
        // A box is centred on its node, hence half a rope's length south of where the rope starts.
        Node& wall = gate.AddChild("Rope", {side * kRopeSide, 0, kRopeStart - length / 2});
        wall.layer = layers::playerBarrier;
        wall.Add<Collider>(BoxShape{{0.2f, 1.2f, length}, {0, 0.6f, 0}});
    }
}

TicketGate& AddGate(Node& root, std::string name, float x, Color color) {
    // 6 * 0.95 + 0.5 = 6.2 m. The carpet and the ropes are both made from it, so they grow with
    // the line if points are added.
    constexpr float kCarpetLength = kLinePoints * kLineSpacing + 0.5f;
    Node& node = AddModelOverFloor(root, std::move(name), Gateway(color, kCarpetLength), {x, 0, 0}).GetNode();
    AddRopeWalls(node, kCarpetLength);
    AddTurnstile(node);
    auto& gate = node.Add<TicketGate>();
    gate.lockOverlay = &AddModel(node, "Lock", GateLock(), {0, 0, -0.2f}).GetNode();
    // The solid hangs on the overlay's node, so switching that off opens the lane as well as
    // hiding the lock.
    AddSolid(*gate.lockOverlay, {0, {kLaneWidth, 0.3f}});
    // The first point is the one next to the gate: they run from 0.95 m to 5.7 m south of it.
    for (int i = 0; i < kLinePoints; ++i)
        gate.queuePoints.push_back(&node.AddChild("QueuePoint", {0, 0, -kLineStart - kLineSpacing * i}));
    AddFadeBehind(node, {kLaneWidth + 0.5f, 0.3f}, kHiddenDepth);
    return gate;
}

void AddBuildings(Node& root) {
    AddModel(root, "Desk", Desk());
    for (const auto& [x, stripe] : {std::pair(-kKioskX, palette::red), {kKioskX, palette::blue}}) {
        Node& kiosk = AddModelOverFloor(root, "Kiosk", Kiosk(stripe), {x, 0, 0}).GetNode();
        AddFadeBehind(kiosk, Vec2(2 * kKioskRoof), kHiddenDepth);
    }
    for (const Solid& solid : kSolids) AddSolid(root, solid);
}

}  // namespace

// The template keeps a reference to `visitorSpawn`, so that node has to outlive both the template
// and the counters built from it.
Template TicketCounter(Node& visitorSpawn) {
    return [&visitorSpawn](Node& root) {
        root.name = "TicketCounter";
        AddBuildings(root);
        auto& controller = root.Add<TicketCounterController>();
        controller.queueManager = &root.Add<TicketQueueManager>();
        controller.queueManager->controller = &controller;
        controller.queueManager->spawnPoint = &visitorSpawn;
        controller.ticketCashPile = &AddCashPile(root, {6.4f, 0, 0.6f}, {0.7f, 1.2f, 0});

        TicketGate& first = AddGate(root, "GateA", -kGateX, palette::red);
        TicketGate& second = AddGate(root, "GateB", kGateX, palette::blue);
        // kSecondGateZone is relative to the counter, but the zone becomes a child of the gate, so
        // the gate's own x is taken off first.
        second.openGate = &AddFundingZone<OpenGate>(second.GetNode(), "SecondGateZone",
                                                    kSecondGateZone - kGateX * kRight, "gate");
        controller.gates = {&first, &second};
        controller.unlockSecondGateZone = &second.openGate->GetNode();
        controller.unlockSecondGateZone->SetActive(false);

        Node& behindDesk = AddZone(root, "SpeedZone", kSpeedZone, "speed", palette::teal).node;
        behindDesk.Add<SpeedZone>();
        behindDesk.Add<UpperBodyWaveOnStay>();
    };
}

void ReserveCounterSite(Node& site, std::function<bool()> isBuilt) {
    for (const Solid& solid : kSolids) site.AddChild("Reserved", {solid.x, 0, 0}).Add<NavBlocker>(solid.size);

    const Model works = Model()
                            .Add(scenery::CoveredLoad(kKioskSize, palette::red).At(-kKioskX, 0, 0))
                            .Add(scenery::Barrier(kDeskSize.x))
                            .Add(scenery::CrateStack(palette::blue).At(kKioskX, 0, 0))
                            .Add(scenery::TrafficCone().At(-kGateX - 0.5f, 0, 0.7f))
                            .Add(scenery::TrafficCone().At(kGateX + 0.4f, 0, -0.6f));
    Node& standIn = AddBuildingSite(site, works, std::move(isBuilt));
    for (const Solid& solid : kSolids) AddSolid(standIn, solid);
}

}  // namespace fairgrove
