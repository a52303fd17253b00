/*
 * Follows the ticket counter from its building site to running gates, through restarts and damaged
 * saves. Saved data is spoiled in an edit hook that the park takes at construction, and the
 * results are read back from the saved counter, the queue manager and the log. The gate tests then
 * measure admissions through the onAdmitted event and simulated time, with small helpers for
 * timing a dial, summing payments and counting entries by gate.
 */
#include <gmock/gmock.h>

#include <map>

#include "EntrancePark.h"
#include "content/scenes/ParkLayout.h"
#include "content/scenes/Stores.h"
#include "engine/animation/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/gathering/player/PlayerController.h"
#include "game/progression/tasks/TaskManager.h"

namespace fairgrove {
namespace {

using Open = EntrancePark::Open;

// Waits out one admission and then until the next head's timer runs, so that the walk to the front
// is not measured. It needs a park with only the first gate open, because NextAdmitted would also
// return for someone at the other gate. If nobody is let in, the result is about the 30 s limit.
double SecondsOnNextDial(EntrancePark& park) {
    park.NextAdmitted();
    park.RunUntil([&] { return park.Gate(0).Head() && park.Gate(0).Head()->IsTimerRunning(); });
    const double start = Time::Now();
    park.NextAdmitted();
    return Time::Now() - start;
}

TEST(Counter, IsPaidForAcrossARestartAndThenBringsVisitors) {
    TestPark park(
        {.wood = 30, .plot = AreaStateType::RideConstructed, .task = TaskIds::BuildTicketingCounter});
    park.StandIn(park.Find("CounterBuildZone"), 4s);
    park.StandAt(layout::kPlayerStart);
    const int woodLeft = park.Balance(ResourceType::Wood);
    // Part of the price has been taken, but the counter does not exist yet. The metal is added
    // only after the restart.
    ASSERT_LT(woodLeft, 30);
    ASSERT_FALSE(TicketQueueManager::Instance);

    park.Restart();
    Wallet().Add(ResourceType::Metal, 100);
    park.StandIn(park.Find("CounterBuildZone"), 4s);
    // Wood paid before the restart must not be charged again. The balance therefore differs from
    // woodLeft only by the first construction reward, whose cost field holds the amount granted.
    EXPECT_EQ(park.Balance(ResourceType::Wood),
              woodLeft + SavedCounter().Gate(0)->constructionReward[0].cost);
    EXPECT_TRUE(Installer().taskManager->IsCompleted(TaskIds::BuildTicketingCounter));
    EXPECT_TRUE(park.RunUntil([] { return Installer().taskManager->IsCompleted(TaskIds::Invite2Visitors); }));

    // The second restart loads a finished counter, which must appear once and leave its building
    // zone hidden.
    park.Restart();
    EXPECT_EQ(FindAll<TicketCounterController>().size(), 1u);
    EXPECT_FALSE(park.Find("CounterBuildZone").IsActive());
    EXPECT_EQ(park.errors.lines, std::vector<std::string>());
}

TEST(Counter, OffersTheSecondGateWithItsTaskAndKeepsItOpen) {
    TestPark park({.level = 6, .coins = 5000, .counter = true, .task = TaskIds::UpgradeTicketingCounter});
    ASSERT_TRUE(park.Find("SecondGateZone").IsActiveInHierarchy());
    // The second gate is already in the gate list while locked, but nobody may queue at it.
    EXPECT_TRUE(EntrancePark::Gate(1).queue.empty());

    park.StandIn(park.Find("SecondGateZone"));
    ASSERT_TRUE(park.RunUntil([] { return EntrancePark::Gate(1).isUnlocked; }));
    EXPECT_EQ(park.Balance(ResourceType::Coin), 5000 - SavedCounter().Gate(1)->CostOfGate);
    EXPECT_TRUE(Installer().taskManager->IsCompleted(TaskIds::UpgradeTicketingCounter));
    EXPECT_TRUE(park.RunUntil([] { return EntrancePark::Gate(1).IsFull(); }, 12s));

    // The opened gate has to come back from the save, without offering its zone for sale again.
    park.Restart();
    EXPECT_TRUE(EntrancePark::Queue().IsSecondGateOpen());
    EXPECT_FALSE(park.Find("SecondGateZone").IsActiveInHierarchy());
}

TEST(Counter, SurvivesDamagedRecords) {
    // Covers an index below and far above the range, missing systems, missing gates, and a gate
    // list resized to five entries, where added ones hold default values.
    const std::function<void(TicketCounterData&)> damages[]{
        [](TicketCounterData& saved) { saved.activeCounter = -3; },
        [](TicketCounterData& saved) { saved.activeCounter = INT_MAX; },
        [](TicketCounterData& saved) { saved.ticketSystems.clear(); },
        [](TicketCounterData& saved) { saved.ticketSystems[0].ticketGateData.clear(); },
        [](TicketCounterData& saved) { saved.ticketSystems[0].ticketGateData.resize(5); },
    };
    for (const auto& damage : damages) {
        // Each kind of damage is loaded both with and without a built counter, which makes ten
        // parks in all. Standing in the build zone afterwards must not create a counter in the
        // unbuilt ones.
        for (const bool built : {false, true}) {
            const auto edit = [&](ScriptableManager& stores) {
                damage(stores.ticketCounterSO->ticketCounterData);
            };
            TestPark park({.plot = AreaStateType::RideConstructed, .counter = built, .edit = edit});
            park.StandAt(layout::kCounterBuildZone, 1s);
            EXPECT_LE(FindAll<TicketCounterController>().size(), built ? 1u : 0u);
        }
    }
}

/// What has been paid of each resource, without those of which nothing has been paid.
std::map<ResourceType, int> Paid(const PaidList& paid) {
    // Summing makes the comparison independent of order and of how a payment is split: coin lines
    // of 100 and 200 equal one of 300.
    std::map<ResourceType, int> sums;
    for (const ResourceProgress& line : paid) sums[line.resourceType] += line.contributed;
    // A fresh record may list its resources with 0 contributed, which has to equal an empty list.
    std::erase_if(sums, [](const auto& sum) { return sum.second == 0; });
    return sums;
}

/// Runs until `count` visitors are let in, and tells how many came through each gate.
std::vector<int> AdmissionsByGate(EntrancePark& park, int count) {
    const std::size_t gates = park.Queue().Gates().size();
    std::vector<int> byGate(gates);
    std::vector<const VisitorAgent*> heads(gates);
    int admitted = 0;
    const Object listener;
    // The visitor may no longer be at the front when this is called, so it is looked up among the
    // heads noted beforehand. Someone who was not a noted head still counts toward the total but
    // toward no gate.
    park.Queue().onAdmitted.Add(&listener, [&](VisitorAgent& visitor) {
        const auto gate = std::ranges::find(heads, &visitor);
        if (gate != heads.end()) ++byGate[gate - heads.begin()];
        ++admitted;
    });
    park.RunUntil(
        [&] {
            // The heads are refreshed whenever the condition is evaluated, which keeps them
            // current for the next admission.
            for (std::size_t i = 0; i < gates; ++i) heads[i] = park.Gate(static_cast<int>(i)).Head();
            return admitted >= count;
        },
        40s);
    return byGate;
}

TEST(Counter, TakesAGateRecordThatIsLostOrNamelessFromTheSeedButKeepsWhatWasBuiltAndPaid) {
    const PaidList counterPaid{{ResourceType::Wood, 25}, {ResourceType::Metal, 10}};
    const PaidList gatePaid{{ResourceType::Coin, 300}};
    // One row holds the damage and the state expected for both gates after loading. A lost record
    // loses its payments, while a nameless or garbled one keeps them and its open state. When the
    // first record is erased, the second moves to index 0, yet its 300 coins must still end up
    // with the second gate, so position alone cannot decide the match.
    const struct {
        const char* damage;
        Open open;
        std::function<void(std::vector<TicketSystem>&)> spoil;
        std::array<bool, 2> active;
        std::array<PaidList, 2> paid;
    } cases[]{
        {"the second gate's record is lost",
         Open::OneGate,
         [](auto& systems) { systems[0].ticketGateData.resize(1); },
         {true, false},
         {counterPaid, {}}},
        {"the first gate's record is lost",
         Open::OneGate,
         [](auto& systems) { systems[0].ticketGateData.erase(systems[0].ticketGateData.begin()); },
         {true, false},
         {PaidList{}, gatePaid}},
        {"every gate's record is lost",
         Open::OneGate,
         [](auto& systems) { systems[0].ticketGateData.clear(); },
         {true, false},
         {PaidList{}, {}}},
        {"the first gate is nameless",
         Open::OneGate,
         [](auto& systems) { systems[0].ticketGateData[0].name = ""; },
         {true, false},
         {counterPaid, gatePaid}},
        {"the open second gate is nameless",
         Open::BothGates,
         [](auto& systems) { systems[0].ticketGateData[1].name = ""; },
         {true, true},
         {counterPaid, gatePaid}},
        {"the open second gate's name is garbled",
         Open::BothGates,
         [](auto& systems) { systems[0].ticketGateData[1].name = "Gate?"; },
         {true, true},
         {counterPaid, gatePaid}},
        {"the counter's record is lost",
         Open::OneGate,
         [](auto& systems) { systems.clear(); },
         {true, false},
         {PaidList{}, {}}},
    };
    for (const auto& [damage, open, spoil, active, paid] : cases) {
        SCOPED_TRACE(damage);
        const auto edit = [&, &spoil = spoil](ScriptableManager& stores) {
            auto& gates = stores.ticketCounterSO->ticketCounterData.ticketSystems.at(0).ticketGateData;
            // Payments are written before the damage, since at() would throw on a list that had
            // already been cut short.
            gates.at(0).isPaid = counterPaid;
            gates.at(1).isPaid = gatePaid;
            spoil(stores.ticketCounterSO->ticketCounterData.ticketSystems);
        };
        // Both captures must exist before the park does, because the records are repaired while it
        // starts.
        const LogCapture lines, warnings(Log::Level::Warning);
        EntrancePark park(open, {.edit = edit});
        // One warning is expected per case, even when several records were replaced.
        EXPECT_THAT(warnings.lines, testing::SizeIs(1));
        EXPECT_EQ(lines.Count("Missing gateId"), 0);

        // The untouched seed supplies the expected names, so a repaired gate must have its proper
        // name again and not just any name.
        const auto seed = FromJson<TicketCounterData>(Stores().ticketCounterSO->jsonData);
        for (std::size_t i = 0; i < 2; ++i) {
            const TicketGateData* gate = SavedCounter().Gate(i);
            ASSERT_TRUE(gate);
            EXPECT_EQ(gate->name, seed.ticketSystems[0].ticketGateData[i].name);
            EXPECT_EQ(gate->isActive, active[i]) << i;
            EXPECT_EQ(Paid(gate->isPaid), Paid(paid[i])) << i;
        }

        ASSERT_TRUE(TicketQueueManager::Instance);
        // A VIP could be admitted without being a noted head, which would blur the count by gate.
        park.Queue().vipEnabled = false;
        park.Capacity().maxCapacity = 100;
        const std::vector<int> admitted = AdmissionsByGate(park, 4);
        ASSERT_EQ(admitted.size(), 2u);
        // Four admissions have to include someone from every open gate and nobody from a closed
        // one.
        for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(admitted[i] > 0, active[i]) << "through gate " << i;
    }
}

TEST(Gates, AdmitUntilTheParkIsFullAndBookEachFeeASecondLater) {
    EntrancePark park;
    VisitorAgent* first = park.NextAdmitted();
    ASSERT_TRUE(first);
    // Checks either side of one second: nothing is booked at 0.9 s and the whole fee is there at
    // 1.1 s.
    park.Run(0.9s);
    EXPECT_EQ(park.Pile().TotalAmount(), 0);
    park.Run(0.2s);
    EXPECT_EQ(park.Pile().TotalAmount(), SavedCounter().parkEntryFee);

    park.Run(60s);
    EXPECT_EQ(park.VisitorsInside(), 5);
    EXPECT_EQ(park.Pile().TotalAmount(), 5 * SavedCounter().parkEntryFee);

    first->ExitPark();
    // The repeated call must not free a second place. One departure lets in one newcomer, giving 5
    // inside and 5 + 1 = 6 fees; counting it twice would let in two.
    first->ExitPark();
    park.Run(30s);
    EXPECT_EQ(park.VisitorsInside(), 5);
    EXPECT_EQ(park.Pile().TotalAmount(), 6 * SavedCounter().parkEntryFee);
}

TEST(Gates, BothHeadsTurnSadAtAFullParkAndTakeTurnsOnceThereIsRoom) {
    EntrancePark park(Open::BothGates);
    park.Queue().vipEnabled = false;
    park.Capacity().maxCapacity = 0;
    // Gives both lines time to form and both dials time to run out while no one may enter.
    park.Run(15s);
    VisitorAgent* heads[]{park.Gate(0).Head(), park.Gate(1).Head()};
    for (VisitorAgent* head : heads) EXPECT_TRUE(head->sadEmoji->IsActive());

    park.Capacity().maxCapacity = 2;
    // A single frame after room appears has to clear both sad faces, before either head is
    // admitted.
    park.Step();
    for (VisitorAgent* head : heads) EXPECT_FALSE(head->sadEmoji->IsActive());
    const VisitorAgent* first = park.NextAdmitted();
    EXPECT_EQ(park.Capacity().current, 1) << "Both dials ran out in this frame, but only one may enter in it";
    // The other head's dial has already run out, so it follows within 0.1 s and not after another
    // full dial.
    EXPECT_EQ(park.NextAdmitted(0.1s), first == heads[0] ? heads[1] : heads[0]);
}

TEST(Gates, HurryWhileThePlayerStandsWavingBehindTheDesk) {
    EntrancePark park;
    park.Capacity().maxCapacity = 100;
    const Animator& player = *park.Player().GetNode().GetInChildren<Animator>();
    const float normal = SavedCounter().entrySpeed;

    park.StandIn(park.Find("SpeedZone"));
    // An unhurried dial lasts entrySpeed seconds and a hurried one 4 / entrySpeed. With an
    // entrySpeed of 4 that would be 1 s in place of 4 s.
    EXPECT_NEAR(SecondsOnNextDial(park), 2 * 2 / normal, 0.05);
    EXPECT_EQ(player.CurrentState(1), "UpperBody.PlayerWave");

    park.StandAt(layout::kPlayerStart);
    EXPECT_NEAR(SecondsOnNextDial(park), normal, 0.05);
    EXPECT_EQ(player.CurrentState(1), "UpperBody.Empty");

    park.StandIn(park.Find("SpeedZone"));
    // These values break the plain formula: 1 would give 4 s, slower than without the boost, 0
    // would divide by zero and -4 would give a negative time. The dial must still finish in about
    // a second at most.
    for (const float entrySpeed : {1.0f, 0.0f, -4.0f}) {
        SavedCounter().entrySpeed = entrySpeed;
        // Applies the changed value to the gates while the player is still in the zone.
        park.Queue().SetSpeed();
        EXPECT_LT(SecondsOnNextDial(park), 1.05) << "The boost held up a dial of " << entrySpeed;
    }
}

TEST(Gates, TheTurnstileSwingsForWhoeverIsAdmittedAndNotBefore) {
    EntrancePark park(Open::OneGate, {.plot = AreaStateType::RideConstructed});
    const Node& arm = *park.Find("GateA").Find("Turnstile");
    const auto angle = [&arm] { return AngleBetween(arm.LocalRotation(), kNoRotation); };
    ASSERT_TRUE(park.RunUntil([&] { return angle() > 89; }));
    // Had the arm swung before anyone was admitted, the count here would be 0.
    EXPECT_EQ(park.Capacity().current, 1);
    park.Run(3s);
    EXPECT_EQ(angle(), 0);
}

TEST(Gates, TheRopesOfALineStopThePlayerAndNotTheVisitorsInIt) {
    EntrancePark park(Open::OneGate, {.plot = AreaStateType::RideConstructed});
    const Node& gate = park.Find("GateA");
    // Beside the middle of the line, west of it, walking east into the rope.
    const Vec3 start = gate.Position() + Vec3(-2, 0, -3.5f);
    park.StandAt(start);
    // The keys stay pressed until they are cleared, so the player pushes against the rope for the
    // whole run.
    Input::Get().keys = {1, 0};
    park.Run(1.5s);
    Input::Get().keys = Vec2(0);
    // Measured relative to the gate, where the walk starts at x = -2. The player must have moved
    // more than 0.1 but stopped short of -0.8.
    const float reached = park.Player().GetNode().Position().x - gate.Position().x;
    EXPECT_GT(reached, -1.9f) << "walked toward the rope";
    EXPECT_LT(reached, -0.8f) << "walked through the rope";

    park.StandAt(layout::kPlayerStart);
    EXPECT_TRUE(park.NextAdmitted()) << "the line came down between the ropes";
}

}  // namespace
}  // namespace fairgrove
