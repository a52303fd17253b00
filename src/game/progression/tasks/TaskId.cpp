/*
 * Converts between TaskId numbers and text ids through one array, in which the position of a text
 * is the value of its enumerator. Both directions and the full listing read that array, so they
 * agree with each other as long as its order follows the enum.
 */
#include "game/progression/tasks/TaskId.h"

#include <algorithm>
#include <array>

#include "game/progression/tasks/TaskIds.h"

namespace fairgrove {
namespace {

using namespace TaskIds;

// The size is deduced from the list, so the compiler does not notice a row that is missing or
// swapped; every id after a missing one would then answer to the wrong number.
// BuildTicketingCounter, for example, has the value 2 and must stay third.
constexpr std::array kIds{DemolishBoatRideArea,
                          BuildBoatRide,
                          BuildTicketingCounter,
                          Invite2Visitors,
                          TakeVisitorsToBoatRide,
                          Collect10Wood,
                          UpgradeBoatRide,
                          UpgradePlayer,
                          DemolishRollerCoasterArea,
                          BuildRollerCoaster,
                          UpgradeRollerCoasterArea,
                          UnlockBoatRideHelper,
                          DemolishBalloonStand,
                          BuildBalloonStand,
                          UpgradeBalloonStand,
                          UnlockElectronicsConvertor,
                          Convert1Electronics,
                          DemolishFerrisWheel,
                          BuildFerrisWheel,
                          UpgradeFerrisWheel,
                          DemolishIceCreamStand,
                          BuildIceCreamStand,
                          UpgradeTicketingCounter,
                          UnlockNutsBoltsConvertor,
                          Convert1NutsBolts,
                          DemolishBumperCars,
                          BuildBumperCars,
                          DemolishPopCornStand,
                          BuildPopCorn,
                          UnlockWoodenTokensConvertor,
                          Convert20WoodenTokens,
                          UnlockTicketingArcadeMachine,
                          Get1Ticket,
                          DemolishMerryGoRound,
                          BuildMerryGoRound,
                          FullyUpgradeBoatRide,
                          FullyUpgradeRollerCoaster,
                          FullyUpgradeBalloonStand,
                          FullyUpgradeFerrisWheel,
                          FullyUpgradeIceCreamStand,
                          FullyUpgradeBumperCars,
                          FullyUpgradePopCornStand,
                          FullyUpgradeMerryGoRound};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const std::string_view> TaskIdExtensions::All() { return kIds; }

// A number outside the enum, such as one cast from an integer, makes at() throw std::out_of_range
// instead of reading past the array.
std::string_view TaskIdExtensions::ToConst(TaskId id) { return kIds.at(static_cast<std::size_t>(id)); }

// Compares exactly, including case: "upgrade_boat_ride" is found at position 6, while
// "Upgrade_Boat_Ride" is not found and gives 0. As 0 is also a real task, a caller that must tell
// the two apart has to look in All() first.
TaskId TaskIdExtensions::FromConst(std::string_view id) {
    const auto found = std::ranges::find(kIds, id);
    return static_cast<TaskId>(found == kIds.end() ? 0 : found - kIds.begin());
}

}  // namespace fairgrove
