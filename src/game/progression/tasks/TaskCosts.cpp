/*
 * Finds the cost of a task by matching its id against two constant tables, rides first and then
 * stalls, and reading the saved record that the row names. An id in neither table falls through to
 * a few special cases. Nothing is cached, so each call reads the records as they are at that
 * moment.
 */
#include "game/progression/tasks/TaskCosts.h"

#include <algorithm>

#include "game/foundation/boot/GameInstaller.h"
#include "game/progression/tasks/TaskIds.h"

namespace fairgrove {
namespace {

using namespace TaskIds;
using Cost = std::optional<CostList>;

// Selects the list to read: Build takes the record's own, NextLevel and LastLevel take that of a
// level, and Operator takes the helper's.
enum class Step { Build, NextLevel, LastLevel, Operator };

struct AttractionTask {
    std::string_view taskId;
    int id;  ///< Of the ride or the stall.
    Step step;
};

constexpr AttractionTask kRideTasks[] = {
    {BuildBoatRide, 1, Step::Build},
    {BuildRollerCoaster, 2, Step::Build},
    {BuildFerrisWheel, 3, Step::Build},
    {BuildBumperCars, 4, Step::Build},
    {BuildMerryGoRound, 5, Step::Build},
    {UpgradeBoatRide, 1, Step::NextLevel},
    {UpgradeRollerCoasterArea, 2, Step::NextLevel},
    {UpgradeFerrisWheel, 3, Step::NextLevel},
    {FullyUpgradeBoatRide, 1, Step::LastLevel},
    {FullyUpgradeRollerCoaster, 2, Step::LastLevel},
    {FullyUpgradeFerrisWheel, 3, Step::LastLevel},
    {FullyUpgradeBumperCars, 4, Step::LastLevel},
    {FullyUpgradeMerryGoRound, 5, Step::LastLevel},
    {UnlockBoatRideHelper, 1, Step::Operator},
};

constexpr AttractionTask kStallTasks[] = {
    {BuildBalloonStand, 1, Step::Build},
    {BuildIceCreamStand, 2, Step::Build},
    {BuildPopCorn, 3, Step::Build},
    {UpgradeBalloonStand, 1, Step::NextLevel},
    {FullyUpgradeBalloonStand, 1, Step::LastLevel},
    {FullyUpgradeIceCreamStand, 2, Step::LastLevel},
    {FullyUpgradePopCornStand, 3, Step::LastLevel},
};

// Serves rides and stalls alike, as the caller passes pointers to the members that hold the id,
// the build cost and the level cost. It is compiled for both record types, so StallData needs
// helperRequisite too, although no stall row uses Operator.
template <class Record, class Level>
Cost CostOfStep(const AttractionTask& task, std::vector<Record>& records, int Record::*id,
                CostList Record::*buildCost, CostList Level::*levelCost) {
    const auto record = std::ranges::find(records, task.id, id);
    if (record == records.end()) return {};
    if (task.step == Step::Build) return (*record).*buildCost;
    if (task.step == Step::Operator) return CostList{record->helperRequisite};
    const Level* level = task.step == Step::NextLevel ? record->NextLevelData() : record->LastLevelData();
    // A null level gives no cost at all, which callers can tell from an empty list.
    return level ? Cost(level->*levelCost) : Cost();
}

Cost CostOfOtherTask(std::string_view taskId) {
    TicketCounterData& counter = Saved().ticketCounterSO->ticketCounterData;
    // Gate 0 is the one that is built and gate 1 the upgrade. If the gate is absent, the id
    // matches nothing further down and the result is empty.
    if (taskId == BuildTicketingCounter && counter.Gate(0)) return counter.Gate(0)->constructionCost;
    if (taskId == UpgradeTicketingCounter && counter.Gate(1))
        return CostList{{ResourceType::Coin, counter.Gate(1)->CostOfGate}};
    // This amount is fixed here and does not follow the target in the task's record.
    if (taskId == Collect10Wood) return CostList{{ResourceType::Wood, 10}};
    if (taskId == Get1Ticket) return CostList{{ResourceType::Tickets, 1}};
    return {};
}

}  // namespace

std::optional<CostList> CostOfTask(std::string_view taskId) {
    for (const AttractionTask& task : kRideTasks) {
        if (task.taskId != taskId) continue;
        // The first matching row decides, even when its record is missing. For example,
        // upgrade_ferris_wheel gives id 3 and NextLevel, so the ride with rideID 3 supplies
        // upgradeRideReq of its next level.
        return CostOfStep(task, Saved().RidesDataSO->RideData, &RideData::rideID,
                          &RideData::prerequisiteRideData, &RideLevelData::upgradeRideReq);
    }
    for (const AttractionTask& task : kStallTasks) {
        if (task.taskId != taskId) continue;
        return CostOfStep(task, Saved().stallsDataSO->stallData, &StallData::stallID,
                          &StallData::unlockRequirement, &StallLevelData::upgradeStallReq);
    }
    return CostOfOtherTask(taskId);
}

}  // namespace fairgrove
