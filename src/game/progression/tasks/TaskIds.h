/*
 * Defines each task id once as a compile-time string, so that the cost tables, the number
 * conversion and the task chain compare the same text. The constants are inline, so all files that
 * include them share one definition. The text is what gets matched against the loaded records, so
 * changing it here alone would cut a task off from its record.
 */
#pragma once

#include <string_view>

/// The ids under which tasks are saved and reported, in the order of the chain.
namespace fairgrove::TaskIds {

// Has the value 0 in TaskId, so FromConst also gives this task for an unknown text.
inline constexpr std::string_view DemolishBoatRideArea = "demolish_boat_ride_area";
// Completing this as the current task also switches the guide to its after_boat_ride_build entry
// until the next task is announced.
inline constexpr std::string_view BuildBoatRide = "build_boat_ride";
inline constexpr std::string_view BuildTicketingCounter = "build_ticketing_counter";
inline constexpr std::string_view Invite2Visitors = "invite_2_visitors";
inline constexpr std::string_view TakeVisitorsToBoatRide = "take_visitors_to_boat_ride";
// The number in the text is not parsed: progress runs to the record's Target(), and the listed
// cost is written out in TaskCosts.
inline constexpr std::string_view Collect10Wood = "collect_10_wood";
inline constexpr std::string_view UpgradeBoatRide = "upgrade_boat_ride";
inline constexpr std::string_view UpgradePlayer = "upgrade_player";
inline constexpr std::string_view DemolishRollerCoasterArea = "demolish_roller_coaster_area";
inline constexpr std::string_view BuildRollerCoaster = "build_roller_coaster";
inline constexpr std::string_view UpgradeRollerCoasterArea = "upgrade_roller_coaster_area";
// The one id whose cost is read from a ride's helperRequisite.
inline constexpr std::string_view UnlockBoatRideHelper = "unlock_boat_ride_helper";
inline constexpr std::string_view DemolishBalloonStand = "demolish_balloon_stand";
inline constexpr std::string_view BuildBalloonStand = "build_balloon_stand";
inline constexpr std::string_view UpgradeBalloonStand = "upgrade_balloon_stand";
inline constexpr std::string_view UnlockElectronicsConvertor = "unlock_electronics_convertor";
inline constexpr std::string_view Convert1Electronics = "convert_1_electronics";
inline constexpr std::string_view DemolishFerrisWheel = "demolish_ferris_wheel";
inline constexpr std::string_view BuildFerrisWheel = "build_ferris_wheel";
inline constexpr std::string_view UpgradeFerrisWheel = "upgrade_ferris_wheel";
inline constexpr std::string_view DemolishIceCreamStand = "demolish_ice_cream_stand";
inline constexpr std::string_view BuildIceCreamStand = "build_ice_cream_stand";
// When this becomes current, TaskManager also calls SecondGateZone on the entrance controller. Its
// cost is the price of gate 1, in coins.
inline constexpr std::string_view UpgradeTicketingCounter = "upgrade_ticketing_counter";
inline constexpr std::string_view UnlockNutsBoltsConvertor = "unlock_nuts_bolts_convertor";
inline constexpr std::string_view Convert1NutsBolts = "convert_1_nuts_bolts";
inline constexpr std::string_view DemolishBumperCars = "demolish_bumper_cars";
inline constexpr std::string_view BuildBumperCars = "build_bumper_cars";
inline constexpr std::string_view DemolishPopCornStand = "demolish_pop_corn_stand";
// The text has no "_stand" at the end, unlike the demolish and full upgrade ids of the same stall.
inline constexpr std::string_view BuildPopCorn = "build_pop_corn";
inline constexpr std::string_view UnlockWoodenTokensConvertor = "unlock_wooden_tokens_convertor";
inline constexpr std::string_view Convert20WoodenTokens = "convert_20_wooden_tokens";
inline constexpr std::string_view UnlockTicketingArcadeMachine = "unlock_ticketing_arcade_machine";
inline constexpr std::string_view Get1Ticket = "get_1_ticket";
inline constexpr std::string_view DemolishMerryGoRound = "demolish_merry_go_round";
inline constexpr std::string_view BuildMerryGoRound = "build_merry_go_round";
// From here on the ids take their cost from the last level of a ride or stall, not from the next
// one.
inline constexpr std::string_view FullyUpgradeBoatRide = "fully_upgrade_boat_ride";
inline constexpr std::string_view FullyUpgradeRollerCoaster = "fully_upgrade_roller_coaster";
inline constexpr std::string_view FullyUpgradeBalloonStand = "fully_upgrade_balloon_stand";
inline constexpr std::string_view FullyUpgradeFerrisWheel = "fully_upgrade_ferris_wheel";
inline constexpr std::string_view FullyUpgradeIceCreamStand = "fully_upgrade_ice_cream_stand";
inline constexpr std::string_view FullyUpgradeBumperCars = "fully_upgrade_bumper_cars";
inline constexpr std::string_view FullyUpgradePopCornStand = "fully_upgrade_pop_corn_stand";
// A new id needs an enumerator in TaskId and an entry in kIds at the same position; a ride or
// stall task also needs a row in TaskCosts to list a cost.
inline constexpr std::string_view FullyUpgradeMerryGoRound = "fully_upgrade_merry_go_round";

}  // namespace fairgrove::TaskIds
