// What the code takes for granted about assets/data and the templates that go with it.

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "content/models/Wrecks.h"
#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "game/attractions/AttractionTasks.h"
#include "game/attractions/plots/Plot.h"
#include "game/attractions/rides/RideController.h"
#include "game/attractions/rides/motions/CarManagerEachSpline.h"
#include "game/attractions/rides/motions/CoasterTrain.h"
#include "game/entrance/gates/SavedCounter.h"
#include "game/entrance/visitors/VisitorAgent.h"
#include "game/entrance/visitors/VisitorPool.h"
#include "game/foundation/boot/EventManager.h"
#include "game/gathering/converters/Machine.h"
#include "game/gathering/converters/ResourceMachinesManager.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/monetisation/ads/CommercialAd.h"
#include "game/progression/levels/XPUIController.h"
#include "game/progression/missions/DailyMissions.h"
#include "game/progression/missions/DailyMissionsBootstrap.h"
#include "game/progression/missions/MilestoneMarker.h"
#include "game/progression/tasks/TaskId.h"
#include "game/progression/tasks/TaskIds.h"
#include "game/progression/upgrades/UpgradeManager.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

using namespace testing;
using enum ResourceType;

// These three return references into the authored stores, so a caller reads the live records and
// not a copy.
const std::vector<TaskData>& Tasks() { return Saved().taskDataSO->playerTaskData.tasks; }
const PlayerResources& Resources() { return Saved().resourceItemSO->playerResources; }
const std::vector<XPData>& Levels() { return Saved().xPDataSO->playerXPData.XPLevelData; }

// Takes the first one found, inactive ones included; `at` throws when there is none.
template <class T>
T& TheOnly() {
    return *FindAll<T>(Inactive::Include).at(0);
}

/// Throws when no record has that key.
template <class Record, class Key, class Field>
const Record& With(const std::vector<Record>& records, Field Record::*field, const Key& key) {
    // A key that is not found gives the end, whose index equals size(), so `at` throws there and
    // nothing is read past the last record.
    return records.at(std::ranges::find(records, key, field) - records.begin());
}

const RideResourceDataList& WreckOf(ObjectName kind) {
    return With(Resources().rideResources.Items, &RideResourceDataList::rideName, kind);
}

// A type without a line costs 0. Only the first line of a type is read, so the result is right
// only for lists that name a type once.
int AmountOf(const CostList& lines, ResourceType type) {
    const auto line = std::ranges::find(lines, type, &PreRequisiteToUnlockRide::resourceType);
    return line == lines.end() ? 0 : line->cost;
}

/// What one task takes, and what it makes possible.
struct Step {
    // One list for each separate payment: a full upgrade has one for each level after the first, a
    // machine one for unlocking and one for running.
    std::vector<CostList> costs;
    // The level the player must have reached; 1 asks for nothing, as LevelWith gives no less.
    int plotLevel = 1;
    // Null for tasks that do not unlock a machine.
    const Machine* machine = nullptr;
    // The resource that can be earned once the task is done, and so may be asked for by later
    // tasks.
    std::optional<ResourceType> opens;
};
using Steps = std::map<std::string_view, Step>;

// LevelAt counts from 0, and entry 0 is the attraction as built. With three levels the upgrade
// task costs entry 1, while the full upgrade costs entries 1 and 2. The map's keys are views, so
// the task ids must outlive it.
void AddAttractionSteps(Steps& steps) {
    for (const Plot* plot : FindAll<Plot>()) {
        const AttractionTasks& tasks = AttractionTasks::Of(plot->Kind());
        const AttractionRecord& record = plot->RawData();
        steps[tasks.demolish].plotLevel = record.unlockLevel;
        steps[tasks.build].costs = {record.buildCost};
        if (!tasks.upgrade.empty()) steps[tasks.upgrade].costs = {record.LevelAt(1)->cost};
        for (int i = 1; i < record.LevelCount(); ++i)
            steps[tasks.fullyUpgrade].costs.push_back(record.LevelAt(i)->cost);
    }
}

void AddMachineSteps(Steps& steps) {
    const auto& yard = TheOnly<ResourceMachinesManager>();
    // The order of these rows must be that of Resources().converters, because the loop below pairs
    // them by position: the first row takes record 0, the last record 3. A row moved on its own
    // would be checked against another machine's costs.
    const std::pair<std::string_view, const Machine*> machines[]{
        {TaskIds::UnlockElectronicsConvertor, yard.metalToElectronics},
        {TaskIds::UnlockNutsBoltsConvertor, yard.metalToNutsAndBolts},
        {TaskIds::UnlockWoodenTokensConvertor, yard.woodToTokens},
        {TaskIds::UnlockTicketingArcadeMachine, yard.arcadeMachine}};
    for (std::size_t i = 0; const auto& [task, machine] : machines) {
        const ConverterResources& record = Resources().converters.at(i++);
        // Besides the price of unlocking, the machine's input counts as a cost, for a machine
        // whose input cannot be had yet is no use to the player.
        steps[task].costs = {record.unlockReq, {{machine->requireResource, record.resourcePerItem}}};
        steps[task].machine = machine;
        steps[task].opens = machine->convertedResource;
    }
}

// Holds just the tasks that cost, need or open something. The test looks the others up with `[]`,
// which gives them an empty Step: no costs, level 1, no machine.
Steps StepsOfTheChain() {
    Steps steps;
    AddAttractionSteps(steps);
    AddMachineSteps(steps);
    steps[TaskIds::Invite2Visitors].opens = Coin;
    steps[TaskIds::BuildTicketingCounter].costs = {SavedCounter().Gate(0)->constructionCost};
    steps[TaskIds::UpgradeTicketingCounter].costs = {SavedCounter().Gate(1)->constructionCost};
    steps[TaskIds::UnlockBoatRideHelper].costs = {{Installer().RideData(0).helperRequisite}};
    return steps;
}

// Takes each level's `cumulativeXP` off the total in turn, so the field is read as the XP that
// this one level needs. With 100 and 150 for the first two levels, 260 leaves 160 at level 2 and
// 10 at level 3. The result stops at the number of levels.
int LevelWith(int totalXP) {
    std::size_t level = 1;
    for (; level < Levels().size() && totalXP >= Levels()[level - 1].cumulativeXP; ++level)
        totalXP -= Levels()[level - 1].cumulativeXP;
    return static_cast<int>(level);
}

// Walks the tasks in order as a new player would, carrying along the XP earned and the resources
// opened so far.
TEST(AuthoredData, EveryTaskCanBeDoneWithWhatTheEarlierOnesOpened) {
    const TestPark park;
    // The walk means something only if the authored order is the order of the ids in code, so a
    // mismatch ends the test here.
    ASSERT_TRUE(std::ranges::equal(Tasks(), TaskIdExtensions::All(), {}, &TaskData::taskID));
    Steps steps = StepsOfTheChain();
    // What can be gathered before any task is done.
    std::set obtainable{Wood, Metal};
    for (int xp = 0; const TaskData& task : Tasks()) {
        SCOPED_TRACE(task.taskID);
        const Step& step = steps[task.taskID];
        // The level comes from the XP of the tasks before this one. It is written straight into
        // the save, so the event has to follow before the machine's node is looked at.
        SavedPlayer().xpLevel = LevelWith(xp);
        EventManager::TriggerEvent(EventsName::OnUpdatePlayerData);
        EXPECT_GE(SavedPlayer().xpLevel, step.plotLevel);
        EXPECT_TRUE(!step.machine || step.machine->GetNode().IsActive()) << "its machine is not out yet";
        for (const CostList& cost : step.costs) {
            for (const auto& [type, amount] : cost) {
                EXPECT_TRUE(obtainable.contains(type)) << "needs " << NameOf(type);
                // AmountOf would overlook a second line of the same type.
                EXPECT_EQ(std::ranges::count(cost, type, &PreRequisiteToUnlockRide::resourceType), 1);
            }
        }
        // Done after the checks, so a task cannot be paid for with what it opens itself. The XP
        // below waits for the same reason.
        if (step.opens) obtainable.insert(*step.opens);
        xp += task.points;
    }
}

// Follows wood and metal from the first wreck through building the boat ride to building the
// counter, with the hammer a new player holds.
TEST(AuthoredData, TheFirstWreckPaysForTheBoatAndTheCounterAndLevelTwoForAnUpgrade) {
    const TestPark park;
    const RideResourceDataList& wreck = WreckOf(ObjectName::BoatRide);
    // Each piece of the wreck takes `maxHit` hits: 3 pieces of 5 hits make 15, and at 2 wood a hit
    // those would drop 30.
    const int hits = wreck.maxHit * static_cast<int>(WreckPieces(wreck.rideName).size());
    const CostList& perHit = With(Resources().rideResources.ridePerResourceDatas, &RidePerResourceData::level,
                                  SavedPlayer().weaponLevel)
                                 .rideItemDatas;
    const RideData& boat = Installer().RideData(0);
    for (const ResourceType type : {Wood, Metal}) {
        SCOPED_TRACE(NameOf(type));
        // The demolish reward only tells whether the type drops at all; the amount comes from the
        // hits.
        const int dropped = AmountOf(wreck.demolishReward, type) > 0 ? hits * AmountOf(perHit, type) : 0;
        const int left =
            dropped + AmountOf(wreck.areaCleanReward, type) - AmountOf(boat.prerequisiteRideData, type);
        EXPECT_GE(left, 0);
        // The reward for the finished boat ride is added only now, since it cannot help to pay for
        // the ride itself.
        EXPECT_GE(left + AmountOf(boat.constructedReward, type),
                  AmountOf(SavedCounter().Gate(0)->constructionCost, type));
    }
    // The first level's gems must cover the first step of the upgrade ladder.
    EXPECT_GE(Levels().at(0).gemsReward, UpgradeManager::Ladder().at(0).gemCost);
}

TEST(AuthoredData, EveryAttractionHasAWreckThatFitsItsTaskAndARewardForEachLevel) {
    const TestPark park;
    // Without this count the loop would pass on an empty park.
    ASSERT_THAT(FindAll<Plot>(), SizeIs(8));
    for (const Plot* plot : FindAll<Plot>()) {
        SCOPED_TRACE(NameOf(plot->Kind()));
        const TaskData& task = With(Tasks(), &TaskData::taskID, AttractionTasks::Of(plot->Kind()).demolish);
        // The task asks for as many pieces as the wreck has.
        EXPECT_EQ(task.targetCount, std::ssize(WreckPieces(plot->Kind())));
        EXPECT_GT(WreckOf(plot->Kind()).maxHit, 0);
        for (int i = 0; i < plot->RawData().LevelCount(); ++i)
            EXPECT_FALSE(plot->RawData().LevelAt(i)->reward.empty()) << "level " << i + 1;
    }
}

TEST(AuthoredData, EveryToolYieldsFromNodesAndWrecks) {
    const TestPark park;
    for (int tool = 1; tool <= 5; ++tool) {
        // `With` throws for a tool that has no record, so a gap in the five tools fails the test
        // as well.
        const auto& nodes = With(Resources().resourceItemData, &ResourceItemData::level, tool);
        const auto& wrecks =
            With(Resources().rideResources.ridePerResourceDatas, &RidePerResourceData::level, tool);
        for (const ResourceType type : {Wood, Metal}) {
            SCOPED_TRACE(Message() << NameOf(type) << " with tool " << tool);
            // Node records are keyed by the resource's name as text, the wrecks' lines below by
            // the enum.
            const ItemData& node = With(nodes.itemData, &ItemData::name, NameOf(type));
            EXPECT_GT(node.PerHitResource, 0);
            for (const char* size : {"Small", "Medium", "Large"})
                EXPECT_GT(With(node.ItemsSizeData, &ItemSizeData::size, size).MaxHit, 0);
            EXPECT_GT(AmountOf(wrecks.rideItemDatas, type), 0);
        }
    }
}

// Compares one level's seat records with the seats on the ride, group by group. The unlocked seats
// of all groups must add up to `totalSeats`: two groups of 4 with 3 locked must give 5.
void ExpectSeatsToMatch(const RideLevelData& level, const RideController& ride) {
    SCOPED_TRACE(Message() << "level " << level.level);
    // Leaves this helper early, as the loop indexes both lists by the same number.
    ASSERT_EQ(level.perSeatsDatas.size(), ride.seatData.size());
    std::ptrdiff_t open = 0;
    for (std::size_t i = 0; i < ride.seatData.size(); ++i) {
        const auto& seats = level.perSeatsDatas[i].listOfSeatData;
        EXPECT_EQ(seats.size(), ride.seatData[i].seats.size());
        open += std::ranges::count(seats, false, &ListOfSeatData::isLocked);
    }
    EXPECT_EQ(open, level.totalSeats);
}

TEST(AuthoredData, EverySeatExistsOnItsRideAndHasACarToCarryIt) {
    const TestPark park({.level = 10, .allBuilt = true});
    ASSERT_THAT(FindAll<RideController>(), SizeIs(5));
    for (const RideController* ride : FindAll<RideController>()) {
        SCOPED_TRACE(ride->rideData->rideName);
        for (const RideLevelData& level : ride->rideData->rideLevelData) ExpectSeatsToMatch(level, *ride);
    }
    // The motion shares its node with the RideController, and each group of seats needs one car or
    // follower.
    const auto groupsOf = [](const Component& motion) {
        return motion.GetNode().Get<RideController>()->seatData.size();
    };
    EXPECT_EQ(TheOnly<CoasterTrain>().followers.size(), groupsOf(TheOnly<CoasterTrain>()));
    EXPECT_EQ(TheOnly<CarManagerEachSpline>().cars.size(), groupsOf(TheOnly<CarManagerEachSpline>()));
}

TEST(AuthoredData, EveryVisitorHasAPropForEveryStallLevel) {
    const TestPark park;
    // Brings a VIP out of the pool, so that one is among the visitors checked.
    Installer().visitorPool->GetVIPVisitor(Vec3(0));
    // Maps a stall's id to the visitor's list of props for it. A stall with a new id makes `at`
    // throw until it has an entry here.
    const std::map<int, std::vector<Node*> VisitorAgent::*> propsOfStall{
        {1, &VisitorAgent::baloonItem}, {2, &VisitorAgent::iceCreamItem}, {3, &VisitorAgent::popCornItem}};
    for (const VisitorAgent* visitor : FindAll<VisitorAgent>(Inactive::Include)) {
        for (const StallData& stall : Saved().stallsDataSO->stallData)
            EXPECT_GE((visitor->*propsOfStall.at(stall.stallID)).size(), stall.stallLevelDatas.size())
                << stall.stallName;
    }
}

TEST(AuthoredData, TheCounterStartsWithOneGateOpenAndOneForSale) {
    const TestPark park;
    EXPECT_EQ(SavedCounter().activeCounter, 1);
    const TicketSystem& system = SavedCounter().ticketSystems.at(0);
    EXPECT_TRUE(system.isEnabled);
    // The matcher also fixes the number of gates at two, which the index below relies on.
    ASSERT_THAT(system.ticketGateData,
                ElementsAre(Field(&TicketGateData::isActive, true), Field(&TicketGateData::isActive, false)));
    const TicketGateData& second = system.ticketGateData[1];
    // The price stands in two fields, which must agree: one line of coins, equal to `CostOfGate`.
    EXPECT_EQ(second.constructionCost, CostList({{Coin, second.CostOfGate}}));
}

TEST(AuthoredData, EveryFeatureHasAnIconAndEveryMilestoneAMarker) {
    const TestPark park;
    // Keys are lower case, as are the lookups below, so the case of an authored word does not
    // matter.
    std::map<std::string, std::string> icons;
    for (const auto& [word, sprite] : TheOnly<XPUIController>().featureSprites)
        icons[ToLower(word)] = sprite.name;
    for (const XPData& level : Levels()) {
        // Cash and gems are put before the authored features, so their tiles count towards the
        // pool too: three features need room for five.
        const auto tiles = XPUIController::ParseFeatures("Cash, Gems, " + level.unlockAreasAndFeatures);
        EXPECT_LE(std::ssize(tiles), TheOnly<XPUIController>().poolSize) << "level " << level.level;
        for (const std::string& word : tiles)
            EXPECT_TRUE(Assets::Read("icons/" + icons[ToLower(word)] + ".svg")) << word;
    }

    const auto markers = FindAll<MilestoneMarker>(Inactive::Include);
    int starsOfADay = 0;
    for (const MissionDefinition& mission : DailyMissions::Service()->Missions())
        starsOfADay += mission.starsOnComplete;
    for (const MilestoneDefinition& milestone : DailyMissions::Service()->Milestones()) {
        // Exactly one marker for each milestone: none would leave it unshown, and two would show
        // it twice.
        EXPECT_EQ(std::ranges::count(markers, milestone.requiredStars, &MilestoneMarker::requiredStars), 1);
        // All the missions of one day together must be able to reach it.
        EXPECT_LE(milestone.requiredStars, starsOfADay);
    }
}

TEST(AuthoredData, EveryUpgradeChangesSomethingAndTheLastHammerIsForSale) {
    // Gems enough that no step fails for want of them.
    const TestPark park({.gems = 1'000'000});
    // The values an upgrade may change. An upgrade that acts on something else needs its value
    // added here, or its step fails below.
    const auto effects = [] {
        return std::tuple(SavedPlayer().playerSpeed, SavedPlayer().weaponLevel, SavedCounter().parkEntryFee,
                          SavedCounter().entrySpeed);
    };
    for (int step = 0; step < std::ssize(UpgradeManager::Ladder()); ++step) {
        // Taken anew for each step, because the claims build on one another and each must make a
        // difference of its own.
        const auto before = effects();
        Installer().upgradeManager->TryClaimUpgrade(step);
        EXPECT_NE(effects(), before) << "step " << step + 1;
    }
    EXPECT_EQ(SavedPlayer().weaponLevel, 5);
}

TEST(AuthoredData, MissionsFollowTheLoginDayAndAdvertsKeepTheirDistance) {
    const TestPark park;
    EXPECT_EQ(Installer().dailyMissionsBootstrap->catalog->resetPolicy,
              DailyMissionCatalog::ResetPolicy::UtcMidnight);
    EXPECT_EQ(Installer().commercialAd->firstDuration, 180);
    EXPECT_EQ(Installer().commercialAd->secondDuration, 240);
    EXPECT_FALSE(AdConfiguration::instance->useAppOpenAd);
    EXPECT_FALSE(AdConfiguration::instance->useNativeOverlayAd);
}

}  // namespace
}  // namespace fairgrove
