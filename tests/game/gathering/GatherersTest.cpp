/*
 * Hires the gatherers of the helper station in a whole park and follows them through work, the
 * walk home and a later hire. The tests that use the fixture begin with the player standing in the
 * station, so its buttons can be tapped at once; they then run simulated time and read the outcome
 * from the wallet, the saved sessions and the countdown. The last test builds a park of its own
 * and compares distances between nodes without hiring anyone.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/WallClock.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/gathering/helpers/HelperAgent.h"
#include "game/gathering/helpers/HelperTimerUI.h"
#include "game/gathering/helpers/ResourceHelperHanlder.h"
#include "game/gathering/nodes/HittableObject.h"
#include "game/gathering/player/PlayerController.h"
#include "game/monetisation/ads/CommercialAd.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

using enum ResourceType;

class Gatherers : public testing::Test {
protected:
    // The park is a member, so it is built before this body runs, and Installer and Station find a
    // loaded scene.
    Gatherers() {
        Installer().commercialAd->SetEnabled(false);
        park.StandIn(Station().GetNode(), 2s);
    }

    static ResourceHelperHanlder& Station() { return *FindFirst<ResourceHelperHanlder>(); }
    static HelperAgent& Woodcutter() { return *Station().helpers[0].instance; }
    static std::string Countdown() {
        return Woodcutter().GetNode().GetInChildren<HelperTimerUI>()->label->text;
    }
    static auto SavedSessions() {
        return Prefs::GetRecord<ResourceHelperManager::SessionWrapper>(ResourceHelperManager::KEY_SESSIONS)
            .value()
            .list;
    }

    // Level 4 is enough for the station's offer where level 3 is not, and the second ticket pays
    // for the later hire.
    TestPark park{{.level = 4, .tickets = 2, .task = "none"}};
};

TEST_F(Gatherers, WorkForTwoMinutesThenWalkHomeAndCanBeHiredAgain) {
    park.Tap("HireForTicket");
    park.Tap("HireForTicket");
    EXPECT_EQ(park.Balance(Tickets), 1) << "a double tap pays once";
    ASSERT_EQ(SavedSessions().size(), 3u);
    EXPECT_TRUE(SavedSessions()[2].active);
    EXPECT_NEAR(*WallClock::ParseIso(SavedSessions()[2].endIsoUtc), WallClock::Now() + 120, 0.2);

    // The balances are read 100 s into the 120 s hire and again at 118 s, so the gain proves that
    // they still work near its end, with 2 s left on the countdown.
    park.Run(100s);
    const int wood = park.Balance(Wood), metal = park.Balance(Metal);
    park.Run(18s);
    EXPECT_EQ(Countdown(), "00:02");
    EXPECT_GT(park.Balance(Wood), wood);
    EXPECT_GT(park.Balance(Metal), metal);
    EXPECT_FALSE(Station().canvasButtonsHolder->IsActive());

    // The last 2 s of the hire run out here, which leaves about 23 s for the walk home.
    park.StandAt({0, 0, 22}, 25s);
    EXPECT_FALSE(SavedSessions()[2].active);
    for (const auto& helper : Station().helpers) {
        EXPECT_LT(glm::distance(helper.instance->GetNode().Position(), helper.spawnPoint->Position()), 0.1f);
    }

    const int afterFirstHire = park.Balance(Wood);
    park.StandIn(Station().GetNode(), 2s);
    park.Tap("HireForTicket");
    park.Run(10s);
    EXPECT_GT(park.Balance(Wood), afterFirstHire);
}

TEST_F(Gatherers, HiredAgainOnTheirWayHomeGoBackToWork) {
    // 0.1 minutes are 6 s, so the hire runs out while the gatherers are out at work, and the
    // second one meets them on their way back.
    Station().durationMinutes = 0.1f;
    Station().StartHelper();
    ASSERT_TRUE(park.RunUntil([] { return !Station().IsWorking(); }));
    const int wood = park.Balance(Wood);
    Station().StartHelper();
    park.Run(6s);
    EXPECT_GT(park.Balance(Wood), wood);
}

TEST_F(Gatherers, NeedAWatchedAdvertOrATicketAndTheLevel) {
    const Node& advert = *Station().GetNode().Find("ad");
    park.Tap(advert);
    ASSERT_TRUE(park.SkipAd());
    Wallet().Spend(Tickets, 2);
    park.Tap("HireForTicket");
    EXPECT_FALSE(Station().IsWorking());

    for (const int level : {3, 4}) {
        SavedPlayer().xpLevel = level;
        park.StandAt({0, 0, 22}, 3s);
        park.StandIn(Station().GetNode(), 2s);
        EXPECT_EQ(Station().levelObject->IsActive(), level == 3);
        EXPECT_EQ(advert.IsActiveInHierarchy(), level == 4);
    }
    park.Tap(advert);
    ASSERT_TRUE(park.WatchAd());
    EXPECT_TRUE(Station().IsWorking());
}

TEST_F(Gatherers, GiveWayToThePlayerAndKeepToTheirTrade) {
    // With the woodcutter as the one helper left, no other gatherer can take the tree or bring in
    // metal.
    Station().helpers.resize(1);
    Station().StartHelper();
    ASSERT_TRUE(park.RunUntil([&] { return park.Balance(Wood) > 0; }));
    const HittableObject* tree = Woodcutter().CurrentNode();
    park.StandAt(tree->GetNode().Position() - kForward);
    EXPECT_EQ(tree->OwnerKind(), CollectorKind::Player);
    EXPECT_NE(Woodcutter().CurrentNode(), tree);

    park.StandAt({0, 0, 22}, 60s);
    EXPECT_GT(park.Balance(Wood), 60);
    EXPECT_EQ(park.Balance(Metal), 0);
}

TEST_F(Gatherers, TheEndlessHireCountsDownAndNoShorterOneReplacesIt) {
    // The countdown starts at 525600 minutes, which is 365 days. After 30.5 s it stands 29.5 s
    // past 525599 minutes and shows :30. A second start of the endless hire would put it back, and
    // the ordinary two-minute one would cut it short.
    Station().OnIAPPurchasedButtonPressed();
    park.Run(30.5s);
    Station().OnIAPPurchasedButtonPressed();
    Station().StartHelper();
    park.Step();
    EXPECT_EQ(Countdown(), "525599:30");
    EXPECT_FALSE(Prefs::HasKey(ResourceHelperManager::KEY_SESSIONS));
}

TEST_F(Gatherers, AHireEndsWithTheRunUnlessItIsRestored) {
    Station().StartHelper();
    park.Step();
    park.Restart(30s);
    EXPECT_EQ(Woodcutter().TimeLeft(), 0);

    ResourceHelperManager::Instance->RestoreAll();
    const double left = Woodcutter().TimeLeft();
    // Of the 120 s, 30 passed while away, so at most 90 can be left; the range from 74 to 90
    // allows for time spent on the restart.
    EXPECT_NEAR(left, 82, 8);
    // The extra minute is added to what remains and does not replace it.
    ResourceHelperManager::Instance->ActivateHelper(Woodcutter().HelperId(), 1);
    EXPECT_NEAR(Woodcutter().TimeLeft(), left + 60, 0.01);
}

TEST(Gatherer, AtWorkOnAnyNodeIsInTouchWithItAndWithNoOther) {
    // In touch with a second node, it would hold that one too, and keep the other gatherers from it.
    const TestPark park({.task = "none"});
    const HelperAgent& gatherer = *FindFirst<HelperAgent>(Inactive::Include);
    const float body = std::get<CapsuleShape>(gatherer.GetNode().Get<Collider>()->form).radius;
    // The distance between centres at which the gatherer's body meets the node's trigger, with the
    // trigger's half-width along x taken as its radius.
    const auto reachOf = [body](const HittableObject& node) {
        return node.trigger->WorldBounds().extents.x + body;
    };
    const std::vector<HittableObject*> nodes = FindAll<HittableObject>();
    ASSERT_GT(nodes.size(), 30u);
    const auto place = [](const HittableObject& node) {
        const Vec3 at = node.GetNode().Position();
        return fmt::format("the {} at ({}, {})", node.GetNode().name, at.x, at.z);
    };
    for (const HittableObject* at : nodes) {
        EXPECT_LT(gatherer.stopDistance, reachOf(*at)) << place(*at);
        for (const HittableObject* other : nodes) {
            if (other == at) continue;
            const Vec3 toward = glm::normalize(Flat(other->GetNode().Position() - at->GetNode().Position()));
            // Of the places where the gatherer may stop around this node, the one on the line to
            // the other node lies nearest to that other; if it is out of reach there, so are the
            // rest.
            const Vec3 stand = Flat(at->GetNode().Position()) + toward * gatherer.stopDistance;
            EXPECT_GT(glm::length(Flat(other->GetNode().Position()) - stand), reachOf(*other))
                << "at " << place(*at) << ", beside " << place(*other);
        }
    }
}

}  // namespace

}  // namespace fairgrove
