/*
 * Looks up the task ids of an attraction by using the numeric value of its kind as an index into a
 * fixed table.
 */
#include "game/attractions/AttractionTasks.h"

#include <array>

#include "game/progression/tasks/TaskIds.h"

namespace fairgrove {

const AttractionTasks& AttractionTasks::Of(ObjectName kind) {
    namespace T = TaskIds;
    // Rows must follow the numeric order of `ObjectName`: value 3 picks the bumper cars row. A
    // `{}` leaves that kind's upgrade id empty.
    static constexpr std::array<AttractionTasks, 8> kTasks{{
        {T::DemolishBoatRideArea, T::BuildBoatRide, T::UpgradeBoatRide, T::FullyUpgradeBoatRide},
        {T::DemolishRollerCoasterArea, T::BuildRollerCoaster, T::UpgradeRollerCoasterArea,
         T::FullyUpgradeRollerCoaster},
        {T::DemolishBalloonStand, T::BuildBalloonStand, T::UpgradeBalloonStand, T::FullyUpgradeBalloonStand},
        {T::DemolishBumperCars, T::BuildBumperCars, {}, T::FullyUpgradeBumperCars},
        {T::DemolishIceCreamStand, T::BuildIceCreamStand, {}, T::FullyUpgradeIceCreamStand},
        {T::DemolishFerrisWheel, T::BuildFerrisWheel, T::UpgradeFerrisWheel, T::FullyUpgradeFerrisWheel},
        {T::DemolishPopCornStand, T::BuildPopCorn, {}, T::FullyUpgradePopCornStand},
        {T::DemolishMerryGoRound, T::BuildMerryGoRound, {}, T::FullyUpgradeMerryGoRound},
    }};
    // `at` throws std::out_of_range for a value of 8 or more.
    return kTasks.at(static_cast<std::size_t>(kind));
}

}  // namespace fairgrove
