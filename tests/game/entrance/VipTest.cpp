/*
 * Follows a VIP from blocking a gate to admission by advert or giving up. The fixture waits for
 * one to arrive, and the tests then drive the advert and check the HUD icon, the fees and the
 * visitor count.
 */
#include "EntrancePark.h"
#include "engine/core/Time.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/windows/WindowsManager.h"
#include "services/local/LocalAds.h"

namespace fairgrove {
namespace {

class Vip : public testing::Test {
protected:
    // The waiting is done here because a constructor cannot use ASSERT_TRUE, which returns from
    // its function.
    void SetUp() override {
        park.Capacity().maxCapacity = 1000;
        ASSERT_TRUE(park.RunUntil(
            [this] { return (vip = park.Queue().CurrentVIP()) && vip->VIPIsBlocking(); }, 120s));
        // Far enough away that the VIP's speech bubble stays hidden until a test moves the player
        // closer.
        park.StandAt(vip->TargetQueuePoint->Position() - 3.0f * kForward + 3.0f * kRight, 3s);
    }

    static bool HudShowsVip() { return WindowsManager::Get->GetWindow<GamePlayUI>()->vipIcon->IsActive(); }

    EntrancePark park{EntrancePark::Open::BothGates};
    // Turns null when the VIP is destroyed, which the tests use to see that the VIP has gone.
    Ref<VisitorAgent> vip;
};

TEST_F(Vip, EntersForAnAdvertPaysFourfoldAndIsGoneAfterTheVisit) {
    EXPECT_TRUE(HudShowsVip());
    park.Tap("VipAd");
    ASSERT_TRUE(park.WatchAd());
    EXPECT_FALSE(HudShowsVip());
    EXPECT_FALSE(park.Gate(0).Head() == vip || park.Gate(1).Head() == vip);

    // Stops further entries while the fees already due are booked.
    park.Capacity().maxCapacity = 0;
    park.Run(2s);
    // The VIP is one of those counted and pays four fees, hence three extra: 10 inside would make
    // 13 fees.
    EXPECT_EQ(park.Pile().TotalAmount(), (park.Capacity().current + 3) * SavedCounter().parkEntryFee);

    vip->ExitPark();
    park.Step();
    EXPECT_FALSE(vip);
    EXPECT_EQ(park.Capacity().current, park.VisitorsInside());
}

TEST_F(Vip, GivesUpInTimeThoughAdvertsAreClosedEarlyOrMissing) {
    // The first tap still gets an advert to close, but the second finds none.
    park.Ads().fills = false;
    park.Tap("VipAd");
    ASSERT_TRUE(park.SkipAd());
    EXPECT_FALSE(vip->VIPTimerPaused());
    park.Tap("VipAd");
    ASSERT_FALSE(park.SkipAd());

    park.Run(85s);
    ASSERT_TRUE(vip);
    ASSERT_TRUE(park.RunUntil([this] { return !vip; }, 4s));
    EXPECT_FALSE(HudShowsVip());
    EXPECT_EQ(park.Capacity().current, park.VisitorsInside());

    const double left = Time::Now();
    ASSERT_TRUE(park.RunUntil([this] { return park.Queue().CurrentVIP(); }, 120s));
    // The next VIP may not come sooner than 90 s after this one left.
    EXPECT_GE(Time::Now() - left, 90);
}

TEST_F(Vip, AsksAPlayerWhoComesClose) {
    EXPECT_FALSE(park.Find("VipSpeech").IsActiveInHierarchy());
    park.StandAt(vip->GetNode().Position() + Vec3(1.2f, 0, -1), 1s);
    park.Tap("VipSpeech");
    ASSERT_TRUE(park.WatchAd());
    EXPECT_TRUE(vip->VIPApproved());
}

TEST(Vips, StayAwayFromASingleGate) {
    EntrancePark park;
    park.Capacity().maxCapacity = 1000;
    EXPECT_FALSE(park.RunUntil([&] { return park.Queue().CurrentVIP(); }, 60s));
}

}  // namespace
}  // namespace fairgrove
