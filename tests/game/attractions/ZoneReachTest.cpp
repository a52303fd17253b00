/*
 * Checks how far the zones reach: over their own marks, towards one another and towards the paths.
 * EveryZoneOut supplies the parks to build, ZonesOut finds the zones in the current one, and
 * HalfMark measures the mark that the player sees. The first test goes by a real payment, the
 * second walks the player to spots round each zone and asks Presence, and the third only compares
 * rectangles on the ground.
 */
#include <gmock/gmock.h>

#include <set>

#include "AttractionPark.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/utilities/Tags.h"
#include "game/gathering/player/PlayerController.h"
#include "game/progression/tasks/TaskIds.h"

namespace fairgrove {
namespace {

/// Notes the player in the trigger on its node, which then does nothing else.
class Presence : public Component {
public:
    // Set by a touch and never cleared here, so whoever uses it must reset it before each spot.
    bool seen = false;

private:
    void OnTriggerEnter(Collider& other) override { seen |= other.HasTag(tags::player); }
    // Staying counts as well as entering, so a player who is already inside is noted too.
    void OnTriggerStay(Collider& other) override { seen |= other.HasTag(tags::player); }
};

// Where the player waits between two spots. No zone may reach the avenue, so every spot is entered
// from outside.
constexpr Vec3 kOnTheAvenue{0, 0, 30};

/// Every zone that is out now: a trigger with its mark on the ground.
std::vector<Node*> ZonesOut() {
    std::vector<Node*> zones;
    for (Collider* trigger : FindAll<Collider>()) {
        Node& node = trigger->GetNode();
        // Other triggers in the scene have no mark and are passed over.
        if (trigger->GetKind() == Collider::Kind::Trigger && node.Find("Mark")) zones.push_back(&node);
    }
    return zones;
}

/// Parks that have every zone out between them, but one that only shows while a ride runs: built, with
/// everything for hire; every plot waiting to be built on; every machine at work and the second gate for
/// sale.
std::vector<TestPark::Setup> EveryZoneOut() {
    TestPark::Setup built = AttractionPark::Built();
    built.level = 12;
    built.counter = true;
    const auto plotsForSale = [](ScriptableManager& stores) {
        for (RideStatus& plot : stores.playerData->PlayerData.rideStatuses)
            plot.currentState = AreaStateType::Unlocked;
        for (RideStatus& plot : stores.playerData->PlayerData.stallStatuses)
            plot.currentState = AreaStateType::Unlocked;
    };
    const auto machinesAtWork = [](ScriptableManager& stores) {
        for (ConverterResources& machine : stores.resourceItemSO->playerResources.converters)
            machine.isUnlocked = true;
    };
    // Several parks are needed because a plot cannot be both built on and for sale at once.
    return {
        built,
        {.level = 12, .task = "none", .edit = plotsForSale},
        {.level = 12, .counter = true, .task = TaskIds::UpgradeTicketingCounter, .edit = machinesAtWork},
    };
}

/// Half the size of the mark as it lies on the ground, in metres.
Vec2 HalfMark(const Node& zone) {
    const Node& mark = *zone.Find("Mark");
    // The mark lies flat, so its x runs east and its y runs north. A size of 200 at a scale of
    // 0.01 would be 2 m across, and 1 m from the middle to the edge.
    return mark.Get<RectTransform>()->Size() * Vec2(mark.Scale().x, mark.Scale().y) * 0.5f;
}

TEST(ZoneReach, WhoeverIsDrawnOverTheMarkStandsInItAndWhoeverBrushesItsOtherEdgesDoesNot) {
    struct Case {
        const char* moment;
        Vec3 fromCentre;
        bool pays;
    };
    // The reach is uneven on purpose: 1.3 m to the south pays, but 1.2 m to any other side does
    // not. A player standing just south of the mark is still drawn over it.
    const Case cases[] = {
        {"on the middle", {0, 0, 0}, true},
        {"feet short of the south edge, body over the icon", {0, 0, -1.3f}, true},
        {"a step south of the mark", {0, 0, -1.6f}, false},
        {"brushing the north edge", {0, 0, 1.2f}, false},
        {"brushing the east edge", {1.2f, 0, 0}, false},
        {"brushing the west edge", {-1.2f, 0, 0}, false},
    };
    for (const auto& [moment, fromCentre, pays] : cases) {
        SCOPED_TRACE(moment);
        // Each case needs a new park, because a zone that has been paid leaves nothing to measure
        // by.
        AttractionPark park(
            ObjectName::BoatRide,
            TestPark::Setup{
                .wood = 25, .metal = 15, .plot = AreaStateType::Unlocked, .task = TaskIds::BuildBoatRide});
        park.StandAt(Flat(park.Part("BuildZone").Position()) + fromCentre, 2s);
        // The wood is exactly used up when the zone takes the player in, so a balance of 0 stands
        // for having been inside.
        EXPECT_EQ(park.Balance(ResourceType::Wood) == 0, pays);
    }
}

TEST(ZoneReach, EveryZoneTakesInWhoeverStandsAnywhereOnItsMark) {
    struct Spot {
        const char* where;
        Vec3 side;
        float beyondEdge;  ///< Of the player's feet; less than nothing is on the mark.
        bool inside;
    };
    // To the south the zone must reach at least 0.4 m past the mark but stop before 0.55 m; on the
    // other three sides it must end within 0.15 m.
    const Spot spots[] = {
        {"on the middle", Vec3(0), 0, true},
        {"feet just inside the north edge", kForward, -0.1f, true},
        {"feet just inside the east edge", kRight, -0.1f, true},
        {"feet just inside the west edge", -kRight, -0.1f, true},
        {"feet just inside the south edge", -kForward, -0.1f, true},
        {"feet just short of the south edge, body over the mark", -kForward, 0.25f, true},
        {"feet short of the south edge, figure over the mark's lower half", -kForward, 0.4f, true},
        {"brushing the north edge", kForward, 0.15f, false},
        {"brushing the east edge", kRight, 0.15f, false},
        {"brushing the west edge", -kRight, 0.15f, false},
        {"a step south of the mark", -kForward, 0.55f, false},
    };
    // Gathers the names of the zones visited. Without the check at the end, a park that showed no
    // zones would pass unnoticed.
    std::set<std::string> kinds;
    for (const TestPark::Setup& setup : EveryZoneOut()) {
        TestPark park(setup);
        Installer().commercialAd->SetEnabled(false);
        for (Node* zone : ZonesOut()) {
            kinds.insert(zone->name);
            // Everything but the colliders is switched off, so that a zone takes no payment and
            // opens no window while it is measured.
            for (Component* part : zone->Components()) {
                if (!dynamic_cast<Collider*>(part)) part->SetEnabled(false);
            }
            // Added after the loop above, which would have disabled it too.
            auto& presence = zone->Add<Presence>();
            const Vec2 half = HalfMark(*zone);
            for (const auto& [where, side, beyondEdge, inside] : spots) {
                SCOPED_TRACE(zone->name + " at " + std::to_string(zone->Position().x) + ", " +
                             std::to_string(zone->Position().z) + ": " + where);
                // East and west use the mark's half width, the others its half height. With a half
                // height of 1 m, 0.25 beyond the south edge is 1.25 m from the middle. On the
                // middle itself the side is zero, so the choice makes no difference.
                const float edge = side.x != 0 ? half.x : half.y;
                // The order matters: the player leaves the zone first, then the flag is cleared,
                // and only then is the next spot entered. Clearing it sooner would let the last
                // spot answer for this one.
                park.StandAt(kOnTheAvenue, 0.05s);
                presence.seen = false;
                const Vec3 spot = Flat(zone->Position()) + side * (edge + beyondEdge);
                park.StandAt(spot, 0.1s);
                // Where something solid stands, nobody can be.
                if (glm::distance(park.Player().GetNode().Position(), spot) > 0.01f) continue;
                EXPECT_EQ(presence.seen, inside);
            }
        }
    }
    EXPECT_THAT(kinds, testing::IsSupersetOf({"BuildZone", "UpgradeZone", "ServiceZone", "CashPile",
                                              "UnlockZone", "InputZone", "OutputZone", "HireStation",
                                              "MetalOffer", "SpeedZone", "SecondGateZone"}));
}

TEST(ZoneReach, NoZoneIsInTouchWithAnotherOrWithAThroughRoute) {
    // Where a player's middle may be while he touches the zone.
    const auto touching = [](const Node& zone) {
        const Bounds box = zone.Get<Collider>()->WorldBounds();
        // A round body touches the box when its middle is within one radius of it, so the box
        // grows by the radius on each side. Extents of 1 m and a radius of 0.5 m would give 1.5 m.
        // The corners stay square, which makes the area slightly too large there and the test a
        // little stricter.
        const Vec2 reach = Vec2(box.extents.x, box.extents.z) + CapsuleShape{}.radius;
        const Vec2 middle{box.center.x, box.center.z};
        return Rect{middle - reach, middle + reach};
    };
    const std::pair<const char*, Rect> routes[] = {
        {"avenue", layout::kAvenue},        {"exit lane", layout::kExitLane},
        {"exit path", layout::kExitPath},   {"approach", layout::kApproach},
        {"grove path", layout::kGrovePath}, {"rock field path", layout::kRockFieldPath},
    };
    for (const TestPark::Setup& setup : EveryZoneOut()) {
        const TestPark park(setup);
        const std::vector<Node*> zones = ZonesOut();
        for (const Node* zone : zones) {
            const Rect area = touching(*zone);
            const std::string name = zone->name + " at " + std::to_string(zone->Position().x) + ", " +
                                     std::to_string(zone->Position().z);
            // Someone who merely walks along a route must not set off a zone beside it.
            for (const auto& [route, lane] : routes)
                EXPECT_FALSE(area.Overlaps(lane)) << name << ", " << route;
            for (const Node* other : zones) {
                // A zone overlaps itself and has to be left out.
                if (other == zone) continue;
                // Both areas already include the player's radius, so an overlap would mean a place
                // where one player touches two zones at once.
                EXPECT_FALSE(area.Overlaps(touching(*other))) << name << ", " << other->name;
            }
        }
    }
}

}  // namespace
}  // namespace fairgrove
