/*
 * Follows the chain of tasks from reports of progress to the saved XP, the task card, the guide
 * line and the sounds. Finishing the current task pays and marks it on the card at once, but the
 * next one is presented only after a delay and with the HUD on screen, so tests run the park in
 * between. Restarts straight after a step check what had been saved by then. One long test plays
 * the whole chain.
 */
#include <gmock/gmock.h>

#include "engine/graphics/LineRenderer.h"
#include "engine/ui/Text.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/hud/RateStarsUI.h"
#include "game/foundation/windows/UIManager.h"
#include "game/foundation/windows/WindowsManager.h"
#include "game/progression/tasks/PathDrawer.h"
#include "game/progression/tasks/TaskManager.h"
#include "game/progression/tasks/TaskResourceItem.h"
#include "game/progression/tasks/TaskUIController.h"
#include "support/EffectsHeard.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

using namespace TaskIds;
using testing::ElementsAre;

TaskManager& Chain() { return *Installer().taskManager; }
TaskUIController& Card() { return *TaskUIController::instance; }

/// What each chip reads; one that is done reads nothing.
std::vector<std::string> Chips() {
    std::vector<std::string> texts;
    for (auto* chip : Card().content->GetAllInChildren<TaskResourceItem>())
        texts.push_back(chip->m_Text->text);
    return texts;
}

TEST(TaskChain, ProgressSurvivesAKillAndCompletionPaysOnce) {
    TestPark park({.level = 2, .task = Collect10Wood});
    const int points = Chain().CurrentTask()->points;
    Chain().Report(Collect10Wood, 3);
    // The id matches whatever its case, and a negative amount counts as one: 3 + 1 gives the 4/10
    // read after the restart, with 6 left on the chip.
    Chain().Report("COLLECT_10_WOOD", -5);
    park.Step();
    park.Restart();
    EXPECT_EQ(Card().progressText->text, "4/10");
    EXPECT_THAT(Chips(), ElementsAre("6"));
    EXPECT_TRUE(Card().popupUI->IsActiveInHierarchy());

    // Adding the largest int to 4 must stop at the target rather than overflow, and the call after
    // it must not pay a second time.
    Chain().AddProgress(Collect10Wood, std::numeric_limits<int>::max());
    Chain().AddProgress(Collect10Wood);
    EXPECT_EQ(Card().taskText->text, "Task Completed");
    park.Step();
    park.Restart();
    EXPECT_TRUE(Chain().IsCurrent(UpgradeBoatRide));
    EXPECT_EQ(SavedPlayer().xp, points);
}

TEST(TaskChain, ATaskDoneEarlyPaysQuietlyAndIsSkipped) {
    TestPark park({.level = 2, .task = Collect10Wood});
    // This task comes later in the chain, so it pays now while the card and the guide stay with
    // the wood. Once the wood is done the chain passes over it to UpgradePlayer.
    Chain().Report(UpgradeBoatRide);
    park.Run(2s);
    EXPECT_GT(SavedPlayer().xp, 0);
    EXPECT_EQ(Card().taskText->text, "Collect 10 wood");
    EXPECT_TRUE(Installer().pathDrawer->IsShown());

    Chain().Report(Collect10Wood, 10);
    park.Run(1.5s);
    EXPECT_TRUE(Chain().IsCurrent(UpgradePlayer));
    EXPECT_FALSE(Installer().pathDrawer->IsShown());
}

TEST(TaskChain, FinishingTheCurrentTaskRingsButOneDoneEarlyDoesNot) {
    TestPark park({.level = 2, .task = Collect10Wood});
    EffectsStarted heard;
    Chain().Report(UpgradeBoatRide);
    heard.Run(park, 1s);
    EXPECT_EQ(heard.Count("task_done"), 0);

    // Nine of ten must stay silent, and the tenth rings once; the three seconds after it show that
    // moving on does not repeat the sound.
    Chain().Report(Collect10Wood, 9);
    heard.Listen();
    EXPECT_EQ(heard.Count("task_done"), 0);
    Chain().Report(Collect10Wood);
    heard.Listen();
    EXPECT_EQ(heard.Count("task_done"), 1);
    heard.Run(park, 3s);
    EXPECT_EQ(heard.Count("task_done"), 1);
}

TEST(TaskChain, WaitsForTheHudBeforeMovingOn) {
    TestPark park({.level = 2, .task = Collect10Wood});
    UIManager::OpenShopPanel();
    Chain().Report(Collect10Wood, 10);
    park.Run(5s);
    GamePlayUI::ReturnToPlay();
    // Time spent under the shop does not count: the chain moves on between 0.4 and 0.6 seconds
    // after the HUD returns.
    park.Run(0.4s);
    EXPECT_TRUE(Chain().IsCurrent(Collect10Wood));
    park.Run(0.2s);
    EXPECT_EQ(Card().taskText->text, "Upgrade the boat ride");
}

TEST(TaskChain, FinishedButUnpaidTasksAreSettledAtTheStart) {
    TestPark park({.edit = [](ScriptableManager& saved) {
        auto& tasks = saved.taskDataSO->playerTaskData.tasks;
        // Three ways a saved task can be finished: flagged complete, counted to its target without
        // the flag, and already rewarded. The first two are paid at the start, the third is just
        // passed over.
        tasks[0].isCompleted = true;
        tasks[1].currentCount = tasks[1].targetCount;
        tasks[2].currentCount = tasks[2].targetCount;
        tasks[2].isRewarded = true;
    }});
    EXPECT_TRUE(Chain().IsCurrent(Invite2Visitors));
    EXPECT_EQ(SavedPlayer().xp, 200);
}

TEST(TaskChain, EveryTaskIsPresentedAndEveryLevelArrivesOnItsTask) {
    // Tasks whose points complete a level. A task that should raise the level but is missing here
    // fails the level check at the end of its round, as does a listed one that does not.
    const std::vector levelUps{TakeVisitorsToBoatRide,
                               UpgradePlayer,
                               UnlockBoatRideHelper,
                               UpgradeBalloonStand,
                               UpgradeFerrisWheel,
                               UpgradeTicketingCounter,
                               BuildBumperCars,
                               BuildPopCorn,
                               Get1Ticket,
                               FullyUpgradeFerrisWheel,
                               FullyUpgradeMerryGoRound};
    TestPark park;
    const LogCapture warnings(Log::Level::Warning);
    int level = 1;
    for (const std::string_view id : TaskIdExtensions::All()) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(park.RunUntil(
            [id] {
                // The rating window would keep the HUD away, and the chain does not move on
                // without it.
                if (WindowsManager::Get->GetWindow<RateStarsUI>()->IsShown()) GamePlayUI::ReturnToPlay();
                return Chain().IsCurrent(id);
            },
            10s));
        park.Run(0.1s);
        EXPECT_TRUE(Card().taskImage->sprite);
        EXPECT_EQ(Chain().CurrentTask()->showResources, !Chips().empty());
        // An untouched position is zero, so any other value shows that the task's place was
        // recorded for the guide.
        EXPECT_NE(park.Find(id).Position(), Vec3(0)) << "nothing noted its place";
        Chain().Report(id, 99);
        park.Run(0.1s);
        if (std::ranges::count(levelUps, id)) {
            ++level;
            // Zero means that the points earned so far fill the level exactly, with nothing
            // carried over.
            EXPECT_EQ(SavedPlayer().xp, 0);
            park.Run(3.5s);
            // The level-up window has to be dismissed before the chain can present the next task.
            park.Tap("Collect");
        }
        ASSERT_EQ(SavedPlayer().xpLevel, level);
    }
    park.Run(2s);
    EXPECT_EQ(Chain().CurrentTask(), nullptr);
    EXPECT_FALSE(Card().popupUI->IsActive());
    EXPECT_FALSE(park.Find("Guide").IsActive());
    EXPECT_THAT(warnings.lines, testing::IsEmpty());
}

TEST(TaskCard, ChipsCountDownAsTheTasksZoneIsPaid) {
    TestPark park({.wood = 4,
                   .metal = 99,
                   .plot = AreaStateType::Unlocked,
                   .task = BuildBoatRide,
                   .edit = [](ScriptableManager& saved) {
                       saved.RidesDataSO->RideData[0].prerequisiteRideData = {{ResourceType::Wood, 25},
                                                                              {ResourceType::Metal, 15}};
                   }});
    EXPECT_THAT(Chips(), ElementsAre("25", "15"));
    park.StandIn(park.Find(BuildBoatRide), 6s);
    // The 4 wood in hand lower 25 to 21, while metal covers its 15 in full and its chip goes
    // blank.
    EXPECT_THAT(Chips(), ElementsAre("21", ""));
}

TEST(GuideLine, RunsFromThePlaceToThePlayerEvenWhenTheyMeet) {
    TestPark park({.task = BuildTicketingCounter});
    const Vec3 place = park.Find(BuildTicketingCounter).Position();
    const std::vector<Vec3>& points = park.Find("GuideLine").Get<LineRenderer>()->points;
    // The second spot is the place itself, where the path has no length but must still have
    // points.
    for (const Vec3 spot : {Vec3(0, 0, 30), place}) {
        park.StandAt(spot);
        ASSERT_FALSE(points.empty());
        EXPECT_LT(glm::distance(points.front(), place), 0.3f);
        EXPECT_LT(glm::distance(points.back(), spot), 0.3f);
    }
}

}  // namespace

}  // namespace fairgrove
