/*
 * Drives the shop and the hire station through a simulated store, ad service and clock. Purchases
 * go through a tap on a pack, an answer in the store's dialog and some running time before
 * balances and transaction reports are read. Other tests cover prices, the free daily bundles, the
 * day count behind them, and scrolling. Several restart the park to prove that a grant or a claim
 * was saved.
 */
#include "PlazaPark.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/gathering/helpers/HelperAgent.h"
#include "game/gathering/helpers/ResourceHelperHanlder.h"
#include "game/monetisation/shop/DailyCashGemOffers.h"
#include "game/monetisation/shop/IAPHandler.h"
#include "services/Attribution.h"

namespace fairgrove {
namespace {

using enum ResourceType;
using Section = ShopPanelUI::Section;

TEST(Shop, APackIsGrantedAndReportedOnceAndOnlyWhenPaidFor) {
    PlazaPark park;
    const ReportCapture transactions("transaction");
    park.OpenShop(Section::Gems);
    const auto buy = [&park](std::string_view answer) {
        // The dialog must be open before it is answered; a failed assertion leaves just this
        // lambda, not the whole test.
        park.TapAndWait("gems_small");
        ASSERT_NE(park.Store().PendingProduct(), nullptr);
        park.Tap(answer);
        park.Run(0.2s);
    };
    // Three attempts that must grant nothing come first: store unavailable, purchase cancelled,
    // payment declined. The single report counted later shows that they were not reported either.
    park.Store().isAvailable = false;
    park.TapAndWait("gems_small");
    park.Store().isAvailable = true;
    buy("StoreCancel");
    park.Store().declinesPayment = true;
    buy("StoreConfirm");
    EXPECT_EQ(park.Balance(Gems), 0);

    park.Store().declinesPayment = false;
    buy("StoreConfirm");
    EXPECT_EQ(FindFirst<ShopPanelUI>()->gemsText->text, "100");
    ASSERT_EQ(transactions.reports.size(), 1u);
    const auto transaction = FromJson<Transaction>(transactions.reports[0]);
    EXPECT_EQ(transaction.productId, "gems_small");
    EXPECT_NEAR(transaction.unitPrice, 1.99, 1e-6);
    EXPECT_THAT(transaction.purchaseData, testing::HasSubstr("gems_small"));
    park.Restart();
    EXPECT_EQ(park.Balance(Gems), 100);
}

TEST(Shop, ASlowPurchaseIsGrantedAfterTheShopHasClosed) {
    PlazaPark park;
    park.OpenShop(Section::Cash);
    park.Store().latency = 2;
    // Closing ends about 0.4 seconds after the confirmation, well inside the latency of 2, so the
    // coins are still missing; the further 2 seconds bring them in.
    for (const char* button : {"cash_small", "StoreConfirm", "Close"}) park.TapAndWait(button);
    ASSERT_FALSE(park.IsInShop());
    EXPECT_EQ(park.Balance(Coin), 0);
    park.Run(2s);
    EXPECT_EQ(park.Balance(Coin), 2000);
}

TEST(HireStation, SellsItsEndlessHireThroughTheStore) {
    PlazaPark park({.level = 4, .task = "none"});
    const ReportCapture transactions("transaction");
    const HelperAgent& gatherer = *FindFirst<ResourceHelperHanlder>()->helpers[0].instance;
    park.Visit("HireStation");
    park.TapAtStand("HireStation", "HireNonstop");
    for (const char* answer : {"StoreCancel", "StoreConfirm"}) {
        // Checked before each answer, so the second round also proves that the cancelled purchase
        // gave no time.
        EXPECT_EQ(gatherer.TimeLeft(), 0);
        park.TapAtStand("HireStation", "HireNonstop");
        park.TapAndWait(answer);
    }
    EXPECT_GT(gatherer.TimeLeft(), 86400);
    EXPECT_THAT(transactions.reports, testing::ElementsAre(testing::HasSubstr("gatherers_unlimited")));
}

TEST(Shop, EveryPackHasAPriceInTheStore) {
    PlazaPark park;
    park.OpenShop(Section::Cash);
    // Without this the loop would pass on an empty list.
    ASSERT_FALSE(FindAll<IAPHandler>().empty());
    for (const IAPHandler* pack : FindAll<IAPHandler>()) {
        EXPECT_THAT(pack->priceText->text, testing::StartsWith("$")) << pack->productId;
    }
}

TEST(Shop, DailyBundlesAreFreeOnceADayAndTheHudSaysSo) {
    PlazaPark park;
    const auto claim = [&park](Section section, std::string_view button) {
        park.OpenShop(section);
        park.TapAndWait(button);
        // A free claim shows no ad, so having none to skip means it was free. Skipping also keeps
        // a claim that needed an ad from paying.
        const bool wasFree = !park.SkipAd();
        park.TapAndWait("Close");
        return wasFree;
    };
    const auto hasDot = [] { return FindFirst<GamePlayUI>()->shopRedDot->IsActive(); };
    EXPECT_TRUE(claim(Section::Cash, "DailyCoin"));
    // One bundle is still unclaimed, so the dot has to stay until the gems are taken too.
    EXPECT_TRUE(hasDot());
    EXPECT_TRUE(claim(Section::Gems, "DailyGems"));
    EXPECT_FALSE(hasDot());
    park.Restart();
    EXPECT_FALSE(claim(Section::Cash, "DailyCoin"));

    park.OpenShop(Section::Cash);
    const Node& freeBadge = *FindFirst<DailyCashGemOffers>()->cash.freeIcon;
    EXPECT_FALSE(freeBadge.IsActive());
    park.SkipTime(24h);
    park.Step();
    EXPECT_TRUE(freeBadge.IsActive());
    EXPECT_TRUE(claim(Section::Cash, "DailyCoin"));
    // Cash was claimed three times, but the middle claim ended in a skipped ad: 100 + 100 = 200.
    EXPECT_EQ(park.Balance(Coin), 200);
    EXPECT_EQ(park.Balance(Gems), 5);
}

TEST(Shop, LocalDaysCountFromTheLocalDateOfTheEpoch) {
    App app({.simulatedNow = 10 * 86400 + 20 * 3600});
    DailyCashGemOffers offers;
    EXPECT_EQ(offers.GetTodayStamp(), 10);
    offers.useLocalTime = true;
    // The time is 20:00 UTC on 11 January 1970. Nine hours east it is already 12 January, 11 days
    // after the local epoch date of 1 January. Five hours west it is still 11 January, but the
    // epoch fell on 31 December there, which again makes 11.
    for (const auto& [zone, stamp] : {std::pair{"UTC0", 10}, {"EAST-9", 11}, {"WEST5", 11}}) {
        WallClock::SetTimeZone(zone);
        EXPECT_EQ(offers.GetTodayStamp(), stamp) << zone;
    }
}

TEST(Shop, ScrollsToItsSectionEvenWhilePausedAndHidesTheBanner) {
    PlazaPark park;
    EXPECT_TRUE(park.Ads().IsBannerShowing());
    // With the time scale at zero the scroll must still arrive, so it cannot depend on scaled
    // time.
    Time::SetScale(0);
    park.OpenShop(Section::Gems);
    EXPECT_FALSE(park.Ads().IsBannerShowing());
    const ShopPanelUI& shop = *FindFirst<ShopPanelUI>();
    const RectTransform& viewport = RectOf(*shop.scroll);
    const Rect view = viewport.RectIn(viewport);
    // The section's top edge comes to rest 12 units below the top of the view.
    EXPECT_NEAR(shop.gemsSection->RectIn(viewport).max.y, view.max.y - 12, 0.5);

    park.OpenShop(Section::Tickets);
    EXPECT_NEAR(shop.ticketsSection->RectIn(viewport).min.y, view.min.y, 0.5) << "as far as it goes";
    park.TapAndWait("Close");
    EXPECT_TRUE(park.Ads().IsBannerShowing());
}

}  // namespace
}  // namespace fairgrove
