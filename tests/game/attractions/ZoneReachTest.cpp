#include "AttractionPark.h"
#include "game/progression/tasks/TaskIds.h"

namespace fairgrove {
namespace {

TEST(ZoneReach, WhoeverIsDrawnOverTheMarkStandsInItAndWhoeverBrushesItsOtherEdgesDoesNot) {
    struct Case {
        const char* moment;
        Vec3 fromCentre;
        bool pays;
    };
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
        AttractionPark park(
            ObjectName::BoatRide,
            TestPark::Setup{
                .wood = 25, .metal = 15, .plot = AreaStateType::Unlocked, .task = TaskIds::BuildBoatRide});
        park.StandAt(Flat(park.Part("BuildZone").Position()) + fromCentre, 2s);
        EXPECT_EQ(park.Balance(ResourceType::Wood) == 0, pays);
    }
}

}  // namespace
}  // namespace fairgrove
