/*
 * Runs the machines that turn one resource into another, and the arcade, which needs a visitor for
 * each game it plays. A test buys work directly or through the panel, lets time pass, often
 * restarts the park with some time away, and then compares what was paid with what can be
 * collected. Many start from a saved record written by hand, which the machine reads as the park
 * loads. The recurring rule is that units paid for are neither lost nor doubled, however the work
 * was interrupted.
 */
#include <gmock/gmock.h>

#include "content/models/MachineModels.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/entrance/visitors/VisitorAgent.h"
#include "game/entrance/visitors/VisitorPool.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/gathering/converters/ArcadeMachineController.h"
#include "game/gathering/converters/ResourceConverterMachine.h"
#include "game/gathering/converters/UIConverterController.h"
#include "game/progression/tasks/TaskManager.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

using enum ResourceType;

// These ids serve both as names of the machines' nodes and as the ends of their record keys:
// conv_state_ goes before an ordinary machine's id, arcade_state_ before the arcade's.
constexpr char kPress[] = "Metal_To_Electronics", kFurnace[] = "Metal_To_NutsBolts";
constexpr char kSawmill[] = "Wood_To_Token", kArcade[] = "Token_To_Ticket";
constexpr char kPressKey[] = "conv_state_Metal_To_Electronics", kArcadeKey[] = "arcade_state_Token_To_Ticket";

/// Every machine unlocked, taking 10 of its input and 10 seconds for a unit. No visitors come by themselves.
class Works : public TestPark {
public:
    // A key with its text puts a saved record in place before the machines load, so they start
    // from it without a restart. With no key they start idle.
    explicit Works(const std::string& key = {}, const std::string& savedText = {})
        : TestPark({.level = 9,
                    .wood = 200,
                    .metal = 200,
                    .gems = 7,
                    .task = "none",
                    .edit = [&](ScriptableManager& stores) {
                        stores.playerData->PlayerData.*PlayerData::BalanceField(Tokens) = 200;
                        for (ConverterResources& record : stores.resourceItemSO->playerResources.converters) {
                            record.isUnlocked = true;
                            record.resourcePerItem = record.conversionTime = 10;
                        }
                        if (!key.empty()) Prefs::SetString(key, savedText);
                    }}) {}

    // The machine is looked up by its id at each call, so the answer is the present one after a
    // Restart too.
    Machine& Get(const char* id) const { return *Find(id).Get<Machine>(); }
    ArcadeMachineController& Arcade() const { return *Find(kArcade).Get<ArcadeMachineController>(); }
    UIConverterController& Panel(const char* id) const { return *Get(id).uiConverterController; }
    Node& Part(const char* id, const char* name) const { return *Find(id).Find(name); }
    bool IsAnimated(const char* id) const { return Get(id).anim->CurrentState() == "Working"; }

    /// Waits out the request for a rating, which would take the taps.
    void Open(const char* id) {
        StandIn(Part(id, "InputZone"), 11s);
        // Puts away whatever has come up over the play, and the second that follows gives the
        // panel time to settle before a tap.
        GamePlayUI::ReturnToPlay();
        Run(1s);
    }
    /// Returns what it added to the wallet.
    int Collect(const char* id) {
        const int before = Balance(Get(id).ConvertedResource());
        // Standing in the input zone first takes him out of the output zone, so that he enters it
        // anew even if the last collection left him there.
        StandIn(Part(id, "InputZone"));
        StandIn(Part(id, "OutputZone"));
        return Balance(Get(id).ConvertedResource()) - before;
    }
    void Slide(const char* id, float fraction) {
        const Rect track = RectOf(*Panel(id).metalSlider->fill).ScreenRect();
        // The point lies that share of the way along the slider's fill: on a fill from 100 to 300
        // pixels, 0.45 is at 190. A share just above 1 taps slightly past its end.
        TapAt({glm::mix(track.min.x, track.max.x, fraction), track.Center().y});
    }
    // Fetches a visitor 4 m in front of the line, queues him and waits until the head of the line
    // can play. ASSERT_TRUE leaves just this helper when it fails, and the calling test runs on.
    void BringVisitor() {
        VisitorAgent& visitor =
            *Installer().visitorPool->GetVisitor(Part(kArcade, "Line").Position() - kForward * 4.0f);
        Arcade().AddToQueue(visitor);
        ASSERT_TRUE(RunUntil([&] { return Arcade().IsHeadReady(); }, 10s));
    }
    /// Brings visitors for as long as there are games for them.
    void PlayOut() {
        // One visitor plays one game, and 12 s outlast a game of 10 s. The limit of ten visitors
        // ends the loop if the planned work does not run down.
        for (int visitors = 0; Arcade().HasWorkPlanned() && visitors < 10; ++visitors) {
            BringVisitor();
            RunUntil([&] { return Arcade().GetQueueCount() == 0; }, 12s);
        }
    }
};

TEST(Machines, ComeOutAtTheirLevels) {
    TestPark park({.level = 4, .task = "none"});
    // The counts add up over the levels: nothing at 4, the first machine at 5, the second at 7 and
    // the other two together at 9.
    for (const auto& [level, expected] : {std::pair{4, 0}, {5, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 4}}) {
        SavedPlayer().xpLevel = level;
        Wallet().Add(Coin, 1);
        const auto isOut = [&](const char* id) { return park.Find(id).IsActive(); };
        EXPECT_EQ(std::ranges::count_if(std::array{kPress, kFurnace, kSawmill, kArcade}, isOut), expected)
            << level;
    }
}

TEST(Machines, AreUnlockedForExactlyTheirCostAcrossARestart) {
    TestPark park({.level = 5, .coins = 1000, .metal = 300, .task = TaskIds::UnlockElectronicsConvertor});
    // Returns a copy read from the store at each call, so it holds the present state after the
    // restart as well.
    const auto record = [] { return Saved().resourceItemSO->playerResources.converters[0]; };
    park.Run(5s);
    // 0.8 s in the zone pays a part of the cost. The restart comes in the middle of the payment,
    // and the final balance shows that this part was neither lost nor taken twice.
    park.StandIn(park.Find("UnlockZone"), 0.8s);
    ASSERT_LT(park.Balance(Metal), 300);
    park.Restart();
    park.Run(5s);
    park.StandIn(park.Find("UnlockZone"));
    ASSERT_TRUE(park.RunUntil([&] { return record().isUnlocked; }));
    EXPECT_EQ(park.Balance(Metal), 300 - record().unlockReq[1].cost);
    EXPECT_TRUE(Installer().taskManager->IsCompleted(TaskIds::UnlockElectronicsConvertor));

    // The input for one unit goes in directly, which is enough to complete the next task once it
    // is converted.
    park.Find(kPress).Get<Machine>()->TryStartConversion(record().resourcePerItem);
    EXPECT_TRUE(
        park.RunUntil([] { return Installer().taskManager->IsCompleted(TaskIds::Convert1Electronics); }));
}

TEST(Machines, StartNothingThatIsNotPaidFor) {
    Works park;
    for (const char* id : {kPress, kArcade}) {
        // A negative amount, one short of the 10 for a unit, and one above the 200 in the wallet:
        // none may start the machine or touch the balance.
        for (const int amount : {-10, 9, 210}) park.Get(id).TryStartConversion(amount);
        EXPECT_TRUE(park.Get(id).IsAvailable()) << id;
        EXPECT_EQ(park.Balance(park.Get(id).RequireResource()), 200) << id;
    }
}

TEST(Machines, KeepOverflowingOutputExactlyAcrossRestarts) {
    for (const auto& [id, key] : {std::pair{kPress, kPressKey}, {kArcade, kArcadeKey}}) {
        Works park(key, R"({"waitingOnTable": 15})");
        park.Restart();
        park.Restart();
        const Text& label = *park.Get(id).table.overflowText;
        // Of the 15 units 12 find a place on the table, and the label counts the 3 beyond them.
        // Two restarts before this would show a change made by merely loading and saving.
        EXPECT_EQ(label.text, "x3");
        EXPECT_EQ(park.Collect(id), 15) << id;
        EXPECT_FALSE(label.GetNode().IsActive());
        // The emptied table must have been saved, or the 15 units would come back here.
        park.Restart();
        EXPECT_EQ(park.Collect(id), 0) << id;
    }
}

TEST(Machines, SetAsideARecordThatDoesNotParse) {
    for (const auto& [id, key] : {std::pair{kPress, kPressKey}, {kArcade, kArcadeKey}}) {
        const Works park(key, "{oops");
        // The text is kept under a second key, so it is not lost when the machine starts afresh
        // and saves a new record.
        EXPECT_EQ(Prefs::GetString(key + std::string(".unreadable")), "{oops");
        EXPECT_TRUE(park.Get(id).IsAvailable());
    }
}

TEST(Machines, OutliveAbsurdRecords) {
    for (
        const char* text : {
            R"({"running": true, "batchTotal": 2147483647, "totalToProduce": 2147483647, "offlineDue": 2147483647,
                 "waitingOnTable": 2147483647, "totalSeconds": 1e-30, "startUnix": -9223372036854775807})",
            R"({"running": true, "batchTotal": 2, "batchProduced": -2147483648, "totalToProduce": 1,
                 "totalProducedSoFar": -2147483648, "waitingOnTable": -5, "totalSeconds": 1e30,
                 "currRemainingSeconds": 1e30, "startUnix": 9223372036854775807})"}) {
        {
            // The inner block ends this park before the next one is built.
            Works park(kPressKey, text);
            EXPECT_TRUE(park.RunUntil([&] { return !park.Get(kPress).IsConverting(); })) << text;
            EXPECT_GT(park.Collect(kPress), 0) << text;
        }
        Works park(kArcadeKey, text);
        // The arcade makes nothing without a visitor, and 12 s cover one whole game.
        park.BringVisitor();
        park.Run(12s);
        EXPECT_GT(park.Collect(kArcade), 0) << text;
    }
}

/// Seconds of work before the restart, and seconds away; below 0 the clock was set back.
const std::vector<std::pair<double, double>> kInterruptions{
    {0.1, 0}, {4, 2}, {4, 8}, {15, -86'400}, {25, 3e7}};

TEST(Converter, ConservesABatchAcrossRestarts) {
    Works park;
    // The same park goes through all the rows, so the balances are read at the start of each one.
    // Five batches of 30 take 150 of the 200 metal.
    for (const auto& [worked, away] : kInterruptions) {
        SCOPED_TRACE(testing::Message() << worked << " s, then away " << away);
        const int metal = park.Balance(Metal), electronics = park.Balance(Electronics);
        park.Get(kPress).TryStartConversion(30);
        park.Run(TestPark::Duration(worked));
        // Collecting in the middle of the batch must not change its total: units taken now and
        // units taken later make 3 together.
        park.Collect(kPress);
        park.Restart(TestPark::Duration(away));
        // The time away alone decides this for the rows above: 4 s of work and 8 s away leave the
        // batch running, and a clock set back adds nothing. A row such as 25 s of work and 8 s
        // away would finish the batch and break this shortcut.
        EXPECT_EQ(park.Get(kPress).IsConverting(), away < 30);
        EXPECT_EQ(park.IsAnimated(kPress), away < 30);
        park.Restart();
        ASSERT_TRUE(park.RunUntil([&] { return !park.Get(kPress).IsConverting(); }, 31s));
        park.Collect(kPress);
        EXPECT_EQ(park.Balance(Metal), metal - 30);
        EXPECT_EQ(park.Balance(Electronics), electronics + 3);
    }
}

TEST(Converter, YieldsAUnitAtATimeAndCatchesUpOnWhatFellDue) {
    Works park;
    // 100 metal make 10 units at 10 s each. None is ready at 9.9 s and one at 10.1 s; with 30 s
    // away that makes 40.1 s, so 4 units lie on the table and the panel shows 6 to come.
    park.Get(kPress).TryStartConversion(100);
    park.Run(9.9s);
    EXPECT_EQ(park.Get(kPress).table.Count(), 0);
    park.Run(0.2s);
    EXPECT_EQ(park.Get(kPress).table.Count(), 1);
    park.Restart(30s);
    EXPECT_EQ(park.Get(kPress).table.Count(), 4);
    EXPECT_EQ(park.Panel(kPress).timerTotalConvertValue->text, "6");
}

TEST(Converter, EndsItsCountdownWithTheBatchAfterARestart) {
    // Seconds of a 30 s batch done before the restart, and seconds away.
    for (const auto& [worked, away] : {std::pair{4.0, 0.0}, {15, 0}, {15, 3}, {25, 0}}) {
        SCOPED_TRACE(testing::Message() << worked << " s, then away " << away);
        Works park;
        park.Get(kPress).TryStartConversion(30);
        park.Run(TestPark::Duration(worked));
        park.Restart(TestPark::Duration(away));
        ASSERT_TRUE(park.Get(kPress).IsConverting());
        const Text& countdown = *park.Panel(kPress).timerText;
        double atZero = 0;
        // Adds up the frames in which the label reads zero while the batch still runs. A countdown
        // ahead of the batch would give more than a second, one behind it less. The limit of 40 s
        // of frames ends the loop if the batch does not.
        for (int frames = 0; park.Get(kPress).IsConverting() && frames < 60 * 40; ++frames) {
            if (countdown.text == "00:00:00") atZero += Time::kFixedDelta;
            park.Step();
        }
        EXPECT_FALSE(park.Get(kPress).IsConverting());
        // The last second of the countdown is the batch's last.
        EXPECT_NEAR(atZero, 1, 0.05);
    }
}

TEST(Converter, ClosesTheGapsInItsStackAndPaysForWhatIsLeft) {
    Works park(kPressKey, R"({"waitingOnTable": 5})");
    auto& press = *park.Find(kPress).Get<ResourceConverterMachine>();
    const auto& units = press.table.outputOrigin->Children();
    const Vec3 secondCell = units[1]->LocalPosition();
    // Takes the second of five units out of the stack. The step lets the removal take effect,
    // after which the next unit stands at index 1 and has to move into the freed cell.
    units[1]->Destroy();
    park.Step();
    press.CompactStack();
    EXPECT_EQ(units[1]->LocalPosition(), secondCell);
    EXPECT_TRUE(press.HasPhysicalOutput());

    // He is paid for the 4 units that are left, not for the 5 in the record.
    EXPECT_EQ(park.Collect(kPress), 4);
    EXPECT_FALSE(press.HasPhysicalOutput());
    EXPECT_TRUE(press.IsPlayerAtOutput());
    park.StandIn(park.Part(kPress, "InputZone"));
    EXPECT_FALSE(press.IsPlayerAtOutput());
}

TEST(Arcade, PlaysTheRestOfAnInterruptedGameUnlessGamesAreOfFixedLength) {
    for (const bool fixedLength : {false, true}) {
        SCOPED_TRACE(fixedLength);
        Works park(kArcadeKey, R"({"totalToProduce": 2, "currRemainingSeconds": 3})");
        if (fixedLength) park.Arcade().PlayFixedLengthGames();
        park.BringVisitor();
        ASSERT_TRUE(park.RunUntil([&] { return park.Arcade().IsConverting(); }, 2s));
        // The record leaves 3 s of the first game. Without fixed lengths it is over after 3.2 s;
        // with them it runs the full 10 s and ends during the 7 s that follow. Two tickets come
        // out either way.
        park.Run(3.2s);
        EXPECT_EQ(park.Arcade().IsConverting(), fixedLength);
        park.Run(7s);
        park.PlayOut();
        park.Run(1s);
        park.Restart();
        EXPECT_EQ(park.Arcade().IsAvailable(), fixedLength) << "Only fixed-length play closes the purchase.";
        EXPECT_EQ(park.Collect(kArcade), 2);
    }
}

TEST(Arcade, CountsEachAbsenceOnceHoweverOftenTheGameIsOpened) {
    using State = ArcadeMachineController::ArcadeRuntimeState;
    Works park;
    const std::int64_t started = WallClock::NowUnix();
    // A game of 60 s that starts now, written by hand over the arcade's own record for the
    // restarts to read.
    Prefs::SaveRecord(kArcadeKey, State{.id = kArcade,
                                        .running = true,
                                        .totalToProduce = 1,
                                        .currRemainingSeconds = 60,
                                        .startUnix = started});
    park.Step();
    // The 10 s away must be taken off once. The two restarts with no time away would take them off
    // again if the start were not moved along with the remainder.
    for (const auto away : {10s, 0s, 0s}) {
        park.Restart(away);
        const State game = *Prefs::GetRecord<State>(kArcadeKey);
        EXPECT_LE(game.currRemainingSeconds, 50.5f);
        // Wherever the record starts the clock, the game still ends a minute after it began.
        EXPECT_NEAR(static_cast<double>(game.startUnix - started) + game.currRemainingSeconds, 60, 1);
    }
    EXPECT_TRUE(park.Arcade().HasWorkPlanned());
    EXPECT_EQ(park.Arcade().table.Count(), 0) << "No ticket is owed for a game that has not ended.";
}

TEST(Arcade, CompletesEveryPaidGameAtOnceWithFewerVisitorsThanGames) {
    Works park;
    park.BringVisitor();
    // 30 tokens buy three games with one visitor in line. Completing them sends him off and leaves
    // no work planned, yet all three tickets can be collected.
    park.Arcade().TryStartConversion(30);
    park.Arcade().CompleteAllRemaining();
    EXPECT_EQ(park.Arcade().GetQueueCount(), 0);
    park.Run(11s);
    EXPECT_FALSE(park.Arcade().HasWorkPlanned());
    EXPECT_EQ(park.Collect(kArcade), 3);
}

TEST(Arcade, DrawsItsPlayersFromTheParksOwnVisitors) {
    // A plain TestPark is used because no visitors come by themselves in Works. The wait is long,
    // up to 300 s, since a visitor has to enter the park and find his way to the arcade first.
    TestPark park({.level = 9,
                   .allBuilt = true,
                   .counter = true,
                   .task = TaskIds::Get1Ticket,
                   .edit = [](ScriptableManager& stores) {
                       // The record at index 3 is the arcade's.
                       stores.resourceItemSO->playerResources.converters[3].isUnlocked = true;
                   }});
    auto& arcade = *park.Find(kArcade).Get<ArcadeMachineController>();
    Wallet().Add(Tokens, arcade.ResourcePerItem());
    arcade.TryStartConversion(arcade.ResourcePerItem());
    ASSERT_TRUE(park.RunUntil([&] { return arcade.CanCollect(); }, 300s));
    park.StandIn(*arcade.GetNode().Find("OutputZone"));
    EXPECT_TRUE(Installer().taskManager->IsCompleted(TaskIds::Get1Ticket));
}

TEST(Arcade, ConservesGamesAcrossRestarts) {
    Works park;
    for (const auto& [played, away] : kInterruptions) {
        SCOPED_TRACE(testing::Message() << played << " s, then away " << away);
        park.BringVisitor();
        // Two games in each of the five rows cost 100 of the 200 tokens, which the last check
        // confirms.
        park.Arcade().TryStartConversion(20);
        park.Run(TestPark::Duration(played));
        park.Restart(TestPark::Duration(away));
        park.Restart();
        park.PlayOut();
        EXPECT_EQ(park.Collect(kArcade), 2);
    }
    EXPECT_EQ(park.Balance(Tokens), 100);
}

TEST(Arcade, CarriesUnplayedGamesAndAnOwedTicketIntoANewPurchase) {
    Works park;
    park.BringVisitor();
    park.Arcade().TryStartConversion(25);
    park.Step();
    // The game under way ends during the 20 s away, so its ticket is owed at the return while the
    // other game is still unplayed.
    park.Restart(20s);
    park.Arcade().TryStartConversion(10);
    park.BringVisitor();
    // 1.1 s are too short for a game of 10 s, so a ticket on the table by now can only be the owed
    // one.
    park.Run(1.1s);
    EXPECT_EQ(park.Arcade().table.Count(), 1) << "The owed ticket takes no game.";
    park.PlayOut();
    EXPECT_EQ(park.Collect(kArcade), 3);
    // The two purchases took 25 and 10 of the 200 tokens.
    EXPECT_EQ(park.Balance(Tokens), 165);
}

TEST(MachinePanel, ConvertsWhatTheSliderShowsWhileTheWalletChanges) {
    Works park;
    // 95 metal remain, enough for 9 whole units, so the far end of the slider stands for 90.
    Wallet().Spend(Metal, 105);
    park.Open(kPress);
    park.Slide(kPress, 1.02f);
    EXPECT_EQ(park.Panel(kPress).fromText->text, "90");
    park.Slide(kPress, 0.45f);
    Wallet().Add(Coin, 5);
    // The wallet now holds 145, but the choice of 4 units must stay as it was set. Converting
    // takes 40 and leaves 105.
    Wallet().Add(Metal, 50);
    park.Step();
    EXPECT_EQ(park.Panel(kPress).ToText->text, "4");
    park.Tap(park.Part(kPress, "Convert"));
    EXPECT_EQ(park.Balance(Metal), 105);

    // A change in the wallet refreshes what depends on it, and must not stop the animation of a
    // running machine.
    Wallet().Add(Coin, 5);
    park.Run(0.5s);
    EXPECT_TRUE(park.IsAnimated(kPress));
    // Finishing with gems completes all 4 units at once and costs 5 of the 7 gems.
    park.Tap(park.Part(kPress, "FinishGems"));
    EXPECT_EQ(park.Collect(kPress), 4);
    EXPECT_EQ(park.Balance(Gems), 2);
    EXPECT_FALSE(park.IsAnimated(kPress));
}

TEST(MachinePanel, OffersNothingWithoutInputOrAVisitor) {
    Works park;
    // 9 metal are left, one short of a unit.
    Wallet().Spend(Metal, 191);
    park.Open(kFurnace);
    EXPECT_TRUE(park.Panel(kFurnace).NotEnoughText->IsActive());
    EXPECT_FALSE(park.Part(kFurnace, "Convert").IsActive());

    park.Open(kArcade);
    EXPECT_EQ(park.Panel(kFurnace).canvasGroup->alpha, 0);
    park.Slide(kArcade, 0.11f);
    // No visitor is in line yet, so this tap must take no tokens. The same tap with one waiting
    // takes 30.
    park.Tap(park.Part(kArcade, "Convert"));
    EXPECT_EQ(park.Balance(Tokens), 200);
    park.BringVisitor();
    park.Step();
    park.Tap(park.Part(kArcade, "Convert"));
    EXPECT_EQ(park.Balance(Tokens), 170);

    park.Tap(park.Part(kArcade, "FinishFree"));
    EXPECT_EQ(park.Arcade().table.Count(), 1) << "Only the game being played is finished.";
}

TEST(MachinePanel, UsesUpAFinishOnlyOnWorkAndTheFreeOneOnce) {
    Works park;
    park.Open(kSawmill);
    // The two finishes are called directly while nothing runs. The gems must stay at 7 and the
    // free finish must not be used up, since the tap on it further down still has to work.
    park.Panel(kSawmill).OnGemButtonClick();
    park.Panel(kSawmill).OnFreeReduceClick();
    EXPECT_EQ(park.Balance(Gems), 7);
    park.Tap(park.Part(kSawmill, "Convert"));
    park.Tap(park.Part(kSawmill, "FinishFree"));
    EXPECT_EQ(park.Get(kSawmill).table.Count(), 1);

    park.Restart();
    park.Open(kSawmill);
    park.Tap(park.Part(kSawmill, "Convert"));
    // That the free finish was used is remembered over the restart. The advert takes its place,
    // and its unit joins the one that was already on the table.
    EXPECT_FALSE(park.Part(kSawmill, "FinishFree").IsActive());
    park.Tap(park.Part(kSawmill, "FinishAd"));
    ASSERT_TRUE(park.WatchAd());
    EXPECT_EQ(park.Get(kSawmill).table.Count(), 2);
}

TEST(ArcadePanel, LeavesTheCabinetInView) {
    // Three upright screens from narrow to wide, and one lying on its side, where the panel and
    // the cabinet share the space differently.
    for (const Vec2 screen : {Vec2(540, 960), {412, 915}, {768, 1024}, {1280, 720}}) {
        SCOPED_TRACE(screen.x);
        const auto unlocked = [](ScriptableManager& stores) {
            stores.playerData->PlayerData.*PlayerData::BalanceField(Tokens) = 200;
            for (ConverterResources& record : stores.resourceItemSO->playerResources.converters)
                record.isUnlocked = true;
        };
        TestPark park({.level = 9, .task = "get_1_ticket", .edit = unlocked, .screen = screen});
        park.StandIn(*park.Find(kArcade).Find("InputZone"), 2s);
        const UIConverterController& panel = *park.Find(kArcade).Get<Machine>()->uiConverterController;
        // The panel has to be as good as fully shown, or its rectangle would say nothing about
        // what it covers.
        ASSERT_GT(panel.canvasGroup->alpha, 0.9f);
        const Rect covered = panel.infoParent->Get<RectTransform>()->ScreenRect();
        // The screen and the ball, from the bottom of the screen to the top of the marquee.
        const Node& body = *park.Find(kArcade).Find("Body");
        for (const float height : {1.3f, 2.0f, 2.8f}) {
            // The points are given in the cabinet's own space, so they follow wherever it stands
            // and turns, and are then taken to the screen to be compared with the panel's
            // rectangle.
            const Vec2 cabinet =
                Camera::Main()->WorldToScreen(body.TransformPoint({kArcadePlayerSpot.x, height, -0.1f}));
            EXPECT_FALSE(covered.Contains(cabinet))
                << height << " m up, at " << cabinet.x << ", " << cabinet.y;
        }
    }
}

}  // namespace
}  // namespace fairgrove
