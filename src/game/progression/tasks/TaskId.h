#pragma once

#include <span>
#include <string_view>

namespace fairgrove {

/// The tasks by number. Records and reports carry the texts of TaskIds instead.
enum class TaskId {
    DemolishBoatRideArea,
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
    FullyUpgradeMerryGoRound,
};

struct TaskIdExtensions {
    /// Every id, in the order of TaskId.
    static std::span<const std::string_view> All();
    static std::string_view ToConst(TaskId id);
    /// The first task for a text that is no id.
    static TaskId FromConst(std::string_view id);
};

}  // namespace fairgrove
