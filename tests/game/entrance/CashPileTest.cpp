/*
 * Drives the pile of ticket money and checks its notes, label, wallet payments and sounds. The
 * tests feed it with AddMoney or SpawnGem, put the player in or out of its zones, then let the
 * park's clock run so that collection can happen. Balances and sound counts add up within a test,
 * so later expectations build on the earlier steps.
 */
#include "EntrancePark.h"
#include "content/scenes/ParkLayout.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/Text.h"
#include "game/entrance/cash/CollectableCash.h"
#include "support/EffectsHeard.h"

namespace fairgrove {
namespace {

class CashPile : public testing::Test {
protected:
    // With no room in the park the gates admit nobody, so no entry fee can mix with the amounts
    // the tests add.
    CashPile() { park.Capacity().maxCapacity = 0; }

    EntrancePark park;
    TicketCashPile& pile = park.Pile();
};

TEST_F(CashPile, GrowsToAFullStackAndThenShowsItsAmountWhichNeverWraps) {
    for (int i = 0; i < 36; ++i) pile.AddMoney(10);
    EXPECT_FALSE(pile.amountLabel->GetNode().IsActive());
    // The total carries over from the 36 payments: 360 + 10 = 370, + 1130 = 1500, + 1,998,500 =
    // 2,000,000. Adding INT_MAX to that exceeds an int, and the label must still read 2.1B.
    for (const auto& [payment, label] :
         {std::pair{10, "370"}, {1130, "1.5K"}, {1'998'500, "2M"}, {INT_MAX, "2.1B"}}) {
        pile.AddMoney(payment);
        EXPECT_EQ(pile.amountLabel->text, label);
    }
    park.Run(1s);
    const std::vector<CollectableCash*> notes = FindAll<CollectableCash>();
    ASSERT_EQ(notes.size(), 36u);
    float top = 0;
    for (const CollectableCash* note : notes) top = std::max(top, note->GetNode().LocalPosition().y);
    // The stack stops at 36 notes however much is added. A top note at 8 steps fits nine layers of
    // four, counted from height 0.
    EXPECT_NEAR(top, 8 * pile.heightStep, 1e-3);
}

TEST_F(CashPile, PaysOnceForAsLongAsThePlayerStandsOnIt) {
    for (int i = 0; i < 40; ++i) pile.AddMoney(5);
    park.StandIn(pile.GetNode());
    EXPECT_EQ(park.Balance(ResourceType::Coin), 200);
    // The player has not left the zone, so this checks that new money is paid without stepping in
    // again.
    pile.AddMoney(7);
    park.Run(1s);
    EXPECT_EQ(park.Balance(ResourceType::Coin), 207);
    EXPECT_TRUE(FindAll<CollectableCash>().empty());
    EXPECT_FALSE(pile.amountLabel->GetNode().IsActive());

    park.StandAt(layout::kPlayerStart);
    pile.AddMoney(7);
    park.Run(1s);
    EXPECT_EQ(park.Balance(ResourceType::Coin), 207);
}

TEST_F(CashPile, EachCollectionRingsOnceButAnEmptyPileOrSwitchedOffEffectsDoNot) {
    EffectsStarted heard;
    park.StandIn(pile.GetNode());
    heard.Run(park, 1s);
    EXPECT_EQ(heard.Count("cash"), 0);

    pile.AddMoney(5);
    heard.Run(park, 1s);
    EXPECT_EQ(heard.Count("cash"), 1);
    // Two payments before the next frame are collected together, so the count rises by one.
    pile.AddMoney(5);
    pile.AddMoney(5);
    heard.Run(park, 1s);
    EXPECT_EQ(heard.Count("cash"), 2);

    SoundManager::Instance->SetSfxEnabled(false);
    pile.AddMoney(5);
    heard.Run(park, 1s);
    EXPECT_EQ(park.Balance(ResourceType::Coin), 20);
    EXPECT_EQ(heard.Count("cash"), 2);
}

TEST_F(CashPile, AGemCanBePickedUpOnceItHasLanded) {
    park.StandIn(*pile.gemParentTrandform);
    pile.SpawnGem();
    // The gem is still out of reach after 0.45 s but credited by 0.75 s.
    park.Run(0.45s);
    EXPECT_EQ(park.Balance(ResourceType::Gems), 0);
    park.Run(0.3s);
    EXPECT_EQ(park.Balance(ResourceType::Gems), 20);
}

/// Icons on their way to the gem counter.
int GemsFlying() {
    int count = 0;
    for (const ParticleImage* image : FindAll<ParticleImage>()) {
        if (image->attractorTarget && image->attractorTarget->name == "gemCounter")
            count += image->ParticleCount();
    }
    return count;
}

TEST_F(CashPile, APickedUpGemRingsAndFliesToItsCounterOnceButQuietlyWithEffectsOff) {
    for (const bool effects : {true, false}) {
        SCOPED_TRACE(effects ? "effects on" : "effects off");
        SoundManager::Instance->SetSfxEnabled(effects);
        const int before = park.Balance(ResourceType::Gems);
        park.StandAt(layout::kPlayerStart);
        pile.SpawnGem();
        park.Run(1s);
        ASSERT_EQ(GemsFlying(), 0);

        EffectsStarted heard;
        // Zero seconds keeps the pickup inside the frames observed below.
        park.StandIn(*pile.gemParentTrandform, 0s);
        int most = 0;
        for (int frame = 0; frame < 30; ++frame) {
            heard.Run(park, TestPark::Duration(Time::kFixedDelta));
            // Sampled frame by frame, because the icons exist only between pickup and landing.
            most = std::max(most, GemsFlying());
        }
        EXPECT_EQ(park.Balance(ResourceType::Gems), before + 20);
        EXPECT_EQ(heard.Count("gem"), effects ? 1 : 0);
        EXPECT_GT(most, 0);
        heard.Run(park, 3s);
        EXPECT_EQ(park.Balance(ResourceType::Gems), before + 20) << "credited once";
        EXPECT_EQ(heard.Count("gem"), effects ? 1 : 0);
        EXPECT_EQ(GemsFlying(), 0) << "all landed";
    }
}

}  // namespace
}  // namespace fairgrove
