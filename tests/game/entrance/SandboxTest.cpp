/*
 * Runs the gates from a stand-alone bench inside a test park, using the sandbox's own buttons for
 * unlocking and adverts. Progress is read from the queue manager and from the sandbox's log lines.
 */
#include "EntrancePark.h"
#include "game/entrance/standalone/TicketCounterSandbox.h"

namespace fairgrove {
namespace {

// Needs a running App, so a TestPark must exist first. The queue points are attached inside the
// template, before the sandbox is returned to the caller.
TicketCounterSandbox& AddSandbox() {
    const Template bench = [](Node& root) {
        auto& sandbox = root.Add<TicketCounterSandbox>();
        sandbox.autoExitOnEnter = true;
        for (const float z : {14.0f, 13.0f, 12.0f}) {
            sandbox.gateAPoints.push_back(&root.AddChild("A", {-1, 0, z}));
            sandbox.gateBPoints.push_back(&root.AddChild("B", {1, 0, z}));
        }
    };
    return *App::Current().Scene().Instantiate(bench).Get<TicketCounterSandbox>();
}

TEST(Sandbox, KeepsItsLinesMovingAndLetsAVipInForASimulatedAdvert) {
    TestPark park;
    const LogCapture log;
    TicketCounterSandbox& sandbox = AddSandbox();
    park.Step();
    sandbox.UnlockFirstGate();
    park.Run(1s);
    EXPECT_TRUE(EntrancePark::Gate(0).IsFull());
    EXPECT_TRUE(EntrancePark::Gate(1).queue.empty());

    sandbox.UnlockSecondGate();
    park.Run(89s);
    const TicketQueueManager& gates = EntrancePark::Queue();
    // About 90 s after the first unlock no VIP may have turned up yet.
    EXPECT_FALSE(gates.CurrentVIP());
    EXPECT_GT(log.Count("[Sandbox] Admitted Visitor"), 20);
    ASSERT_TRUE(
        park.RunUntil([&gates] { return gates.CurrentVIP() && gates.CurrentVIP()->VIPIsBlocking(); }));
    sandbox.SimulateAd();
    park.Run(2s);
    EXPECT_EQ(log.Count("[Sandbox] Admitted VIP"), 1);
    // With autoExitOnEnter set, admitted visitors do not keep their places.
    EXPECT_EQ(EntrancePark::Capacity().current, 0);
}

}  // namespace
}  // namespace fairgrove
