#include "content/scenes/TaskScript.h"

#include "game/progression/tasks/TaskIds.h"

namespace fairgrove {
namespace {

using namespace TaskIds;

/// Where the near side is taken, as by the cash pile next to an upgrade zone. Wide of the spectate zone, so
/// that he is clear of the plot to the south and of the potted pines at the corners.
constexpr Vec2 kFarSide{-4.6f, -1.7f};
/// South of the avenue's lamp that stands where the electronics lab's guide would.
constexpr Vec2 kBelowTheLamp{3.3f, -3};
/// Far enough north of the avenue's first bunting that it passes under him as seen from the counter, where
/// the task before leaves the player.
constexpr Vec2 kPastTheBunting{3.3f, -0.4f};
/// Past the lamp at the corner of the arcade yard, clear of its bunting, and low enough for the bubble to
/// clear the machine's window.
constexpr Vec2 kInTheArcade{-3, -2.4f};
/// Beside the zone where the ticketing counter is built.
constexpr Vec2 kByTheCounter{-3.1f, -1.7f};
/// Beside the second gate's zone, clear of the potted pine north of the blue kiosk.
constexpr Vec2 kByTheSecondGate{-3.1f, -1.0f};
/// As far out as the far side, but further north, clear of the stalls to the south.
constexpr Vec2 kNorthOfTheFarSide{-4.6f, -0.5f};

constexpr TaskScript kScripts[] = {
    {DemolishBoatRideArea, "hammer", "Welcome! Stand still by the wreck to smash it.", {4.4f, -1.7f}},
    {BuildBoatRide, "boat", "Stand on the square to build your first ride."},
    {BuildTicketingCounter, "gate", "Guests need a way in. Build the counter here!", kByTheCounter},
    {Invite2Visitors, "visitor", "Stand on the lightning bolt to hurry the queue.", {-3.3f, 3}},
    {TakeVisitorsToBoatRide, "board", "Stand on the blue square to put riders aboard.", kPastTheBunting},
    {Collect10Wood, "wood", "Stop by a tree to chop it. They grow back!"},
    {UpgradeBoatRide, "boat", "More seats, more coins. Pick up your cash first!", kFarSide},
    {UpgradePlayer, "upgrade", "Your turn! Tap the orange arrow button.", kFarSide},
    {DemolishRollerCoasterArea, "hammer", "A coaster once ran here. Clear it out!"},
    {BuildRollerCoaster, "coaster", "Chop and mine for the rest, across from the boat ride."},
    {UpgradeRollerCoasterArea, "coaster", "What a queue! Add some cars.", kFarSide},
    {UnlockBoatRideHelper, "helper", "An operator runs the boat while you are away.", {2.8f, -4}},
    {DemolishBalloonStand, "hammer", "This old stand has gone flat. Knock it down!"},
    {BuildBalloonStand, "balloon", "Nobody can say no to a balloon."},
    {UpgradeBalloonStand, "balloon", "Fancier balloons fetch a better price.", kFarSide},
    {UnlockElectronicsConvertor, "convert", "Big rides need electronics. Make them here!", kBelowTheLamp},
    {Convert1Electronics, "electronics", "Feed in metal, then collect at the table.", kBelowTheLamp},
    {DemolishFerrisWheel, "hammer", "The old wheel has had its last turn."},
    {BuildFerrisWheel, "ferris", "Think of the view from the top!"},
    {UpgradeFerrisWheel, "ferris", "There is room for more gondolas.", kFarSide},
    {DemolishIceCreamStand, "hammer", "This one melted long ago. Clear it!"},
    {BuildIceCreamStand, "icecream", "A sunny day calls for ice cream."},
    {UpgradeTicketingCounter, "gate", "Two gates let in twice the guests.", kByTheSecondGate},
    {UnlockNutsBoltsConvertor, "convert", "Bumper cars take a lot of nuts and bolts."},
    {Convert1NutsBolts, "nuts", "Metal goes in, nuts and bolts come out."},
    {DemolishBumperCars, "hammer", "One bump too many! Clear the rink."},
    {BuildBumperCars, "bumper", "Here, crashing is the whole idea."},
    {DemolishPopCornStand, "hammer", "This stand has lost its pop."},
    {BuildPopCorn, "popcorn", "I can smell the butter already."},
    {UnlockWoodenTokensConvertor, "convert", "This mill turns wood into arcade tokens."},
    {Convert20WoodenTokens, "token", "Bring plenty of wood. We need 20 tokens!"},
    {UnlockTicketingArcadeMachine, "arcade", "Now for somewhere to spend those tokens.", kInTheArcade},
    {Get1Ticket, "ticket", "Load tokens, let a guest play, take the ticket.", kInTheArcade},
    {DemolishMerryGoRound, "hammer", "The very last wreck. Give it your best!"},
    {BuildMerryGoRound, "carousel", "Bring the painted horses home."},
    {FullyUpgradeBoatRide, "boat", "Let's make the boat the pride of the fleet.", kFarSide},
    {FullyUpgradeRollerCoaster, "coaster", "A longer train means louder screams!", kFarSide},
    {FullyUpgradeBalloonStand, "balloon", "Only the finest balloons will do.", kFarSide},
    {FullyUpgradeFerrisWheel, "ferris", "Hang a gondola on every spoke.", kFarSide},
    {FullyUpgradeIceCreamStand, "icecream", "Extra scoops, extra sprinkles!", kFarSide},
    {FullyUpgradeBumperCars, "bumper", "Fill the rink with cars.", kFarSide},
    {FullyUpgradePopCornStand, "popcorn", "We need bigger buckets!", kNorthOfTheFarSide},
    {FullyUpgradeMerryGoRound, "carousel", "One last job, and Fairgrove is complete!", kFarSide},
};

}  // namespace

std::span<const TaskScript> TaskScripts() { return kScripts; }

}  // namespace fairgrove
