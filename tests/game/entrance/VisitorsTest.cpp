/*
 * Covers a visitor's movement, leaving and reuse through the pool, then how visitors are spread
 * over the rides, and last an hour of a complete park. Arrivals are observed through callbacks and
 * departures through the node, which is switched off in a pooled park but destroyed in a bare
 * scene.
 */
#include "EntrancePark.h"
#include "content/scenes/ParkLayout.h"
#include "content/templates/Visitor.h"
#include "engine/core/Time.h"
#include "game/attractions/Attraction.h"
#include "game/attractions/queues/RidesAndStallsManager.h"
#include "game/entrance/gates/TicketCounterSpawner.h"
#include "game/entrance/visitors/VisitorManager.h"
#include "game/entrance/visitors/VisitorPool.h"

namespace fairgrove {
namespace {

Node& Spot(Vec3 position) { return App::Current().Scene().AddChild("Spot", position); }

const Node* Exit() { return Installer().ticketCounterSpawner->parkExitPoint; }

TEST(Visitor, OnlyTheLatestMoveCallsBackEvenWhenItWasStartedByAnArrival) {
    TestPark park;
    VisitorAgent& visitor = *Installer().visitorPool->GetVisitor({0, 0, 10});
    std::string arrivals;
    // The target is where the visitor already stands, so the arrival comes at once and its
    // callback orders a second move. The later move south must replace that one, leaving "north"
    // out of the string.
    visitor.MoveToPoint(&Spot(visitor.GetNode().Position()), [&] {
        arrivals += "here ";
        visitor.MoveToPoint(&Spot({0, 0, 20}), [&] { arrivals += "north "; });
    });
    park.Run(0.5s);
    visitor.MoveToPoint(&Spot({0, 0, 6}), [&] { arrivals += "south "; });
    park.Run(10s);
    EXPECT_EQ(arrivals, "here south ");
    EXPECT_NEAR(visitor.GetNode().Position().z, 6, 0.1);
}

TEST(Visitor, LeavesAtTheExitOrAtTheDeadlineAndComesBackEmptyHanded) {
    TestPark park;
    VisitorPool& pool = *Installer().visitorPool;
    // Leaves this visitor as the one the pool can hand back, so the second GetVisitor must return
    // the same object.
    pool.ClearPool();
    VisitorAgent& visitor = *pool.GetVisitor({-9, 0, -5});
    const auto gone = [&visitor] { return !visitor.GetNode().IsActive(); };
    // Given a balloon on purpose, to see that it is taken away before the visitor is reused.
    visitor.baloonItem[1]->SetActive(true);
    visitor.MoveToPoint(&Spot({0, 0, 20}), [] { ADD_FAILURE() << "A move outlived the order to leave"; });
    visitor.MoveToExitPoint(Exit());
    ASSERT_TRUE(park.RunUntil(gone, 5s));
    EXPECT_LT(glm::distance(visitor.GetNode().Position(), layout::kParkExit), 0.4f);

    ASSERT_EQ(pool.GetVisitor({-9, 0, -5}), &visitor);
    EXPECT_FALSE(visitor.baloonItem[1]->IsActive() || visitor.happyEmoji->IsActive());
    // The speed is 2 when the order is given and 0 right after it, so the visitor can never
    // arrive. The deadline must be fixed at the order, because computing it later would divide by
    // zero.
    visitor.agent->speed = 2;
    visitor.MoveToExitPoint(Exit());
    visitor.agent->speed = 0;
    const double start = Time::Now();
    ASSERT_TRUE(park.RunUntil(gone));
    // The limit is 2 s plus 1.35 times the walking time: 10 / 2 = 5 s of walking gives 2 + 6.75 =
    // 8.75 s.
    EXPECT_NEAR(Time::Now() - start, 2 + 10 / 2.0 * 1.35, 0.1);
}

TEST(Visitor, DriftsAwayAndIsGoneInASceneWithoutAPark) {
    // A bare App has no installer, pool or exit point, so EnterPark has to manage without them.
    App app;
    const Ref node(&app.Scene().Instantiate(Visitor(0), {{4, 0, 1}}));
    const auto run = [&app](int tenths) {
        while (tenths-- > 0) app.Step(0.1f);
    };
    node->Get<VisitorAgent>()->EnterPark();
    // The visitor must still exist at 1.9 s, close to its target, and be gone at 2.1 s.
    run(19);
    ASSERT_TRUE(node);
    EXPECT_LT(glm::distance(node->Position(), kForward), 0.1f);
    run(2);
    EXPECT_FALSE(node);
}

TEST(Assignment, GoesRoundTheRidesAndSkipsFullLines) {
    TestPark park({.level = 12, .allBuilt = true, .task = "none"});
    const auto all = Installer().rideAndStallManager->GetOnlyRides();
    const std::vector rides(all.begin(), all.begin() + 3);
    const auto newcomer = []() -> VisitorAgent& { return *Installer().visitorPool->GetVisitor({0, 0, 5}); };
    while (rides[1]->HasAvailableQueueSlot()) rides[1]->AddToQueue(newcomer());

    // The cursor is passed on from call to call. The first visitor gets ride 0, the second skips
    // the full ride 1 for ride 2, and the third wraps round to ride 0, giving counts of 2 and 1.
    std::size_t cursor = 0;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(VisitorManager::TryAssignRoundRobin(newcomer(), rides, cursor));
    EXPECT_EQ(rides[0]->GetQueueCount(), 2);
    EXPECT_EQ(rides[2]->GetQueueCount(), 1);
    // A list with nothing but full lines, and then an empty one, must be refused without looping
    // forever.
    EXPECT_FALSE(VisitorManager::TryAssignRoundRobin(newcomer(), {rides[1]}, cursor));
    EXPECT_FALSE(VisitorManager::TryAssignRoundRobin(newcomer(), {}, cursor));
}

TEST(Assignment, OneWhomNoLineCanTakeWaitsAsideUntilThereIsRoom) {
    EntrancePark park(EntrancePark::Open::OneGate, {.plot = AreaStateType::RideConstructed});
    VisitorAgent* extra = nullptr;
    // Keeps admitting until the lines are full and somebody is let in without a place.
    do {
        extra = park.NextAdmitted();
        ASSERT_TRUE(extra);
    } while (extra->IsQueued());
    park.Run(20s);
    EXPECT_GT(extra->GetNode().Position().z, 1) << "Still in the gate";

    // Frees a single place; the one waiting must take it within 1.1 s, without being told by the
    // test.
    Installer().rideAndStallManager->GetOnlyRides()[0]->Line().Dequeue();
    park.Run(1.1s);
    EXPECT_TRUE(extra->IsQueued());
}

TEST(LongPark, KeepsEarningAndCountingRightForAnHour) {
    // Automated rides and stalls earn without the player, who does nothing during the hour.
    const auto hireEveryone = [](ScriptableManager& stores) {
        for (auto& ride : stores.RidesDataSO->RideData) ride.isAutomated = true;
        for (auto& stall : stores.stallsDataSO->stallData) stall.isAutomated = true;
    };
    EntrancePark park(EntrancePark::Open::BothGates, {.level = 12, .allBuilt = true, .edit = hireEveryone});
    const std::vector<Attraction*> attractions = FindAll<Attraction>();
    ASSERT_EQ(attractions.size(), 8u);
    for (int minutes = 10; minutes <= 60; minutes += 10) {
        SCOPED_TRACE(minutes);
        park.Run(5min);
        // Reports a watched advert directly, halfway through each round of ten minutes.
        park.Queue().OnAdSuccess_VIP();
        park.Run(5min);
        EXPECT_EQ(park.Capacity().current, park.VisitorsInside());
        for (Attraction* attraction : attractions) {
            EXPECT_GT(attraction->ticketCashPile->TotalAmount(), 0) << attraction->GetName();
            // Emptied each round, so earnings from an earlier round cannot hide an attraction that
            // has stopped.
            attraction->ticketCashPile->ResetPile();
        }
    }
    EXPECT_GT(Time::Now(), 3600);
    EXPECT_EQ(park.errors.lines, std::vector<std::string>());
}

}  // namespace
}  // namespace fairgrove
