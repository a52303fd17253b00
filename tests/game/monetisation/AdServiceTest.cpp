/*
 * Drives the ad service against LocalAds, the backend found in Services, and checks what shows,
 * which callbacks run and what is reported. The fixtures build an App without a park and advance
 * it by hand in frames of 0.1 s, so loading and closing happen at known moments. Backend settings,
 * such as a failing start or a latency, go in before the configuration is added. The tests on a
 * whole park request an advert, watch it and then compare the callbacks' text or count.
 */
#include "PlazaPark.h"
#include "game/monetisation/reporting/AttributionManager.h"
#include "game/monetisation/standalone/RewardedAdButton.h"
#include "services/Services.h"

namespace fairgrove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The ad service alone, in the formats that the park leaves off.
class BareAdService : public testing::Test {
protected:
    // The flags are set inside the Instantiate callback, before the first frame runs. The half
    // second that follows is five frames in which the service can start and load.
    AdConfiguration& Start(const std::function<void(AdConfiguration&)>& configure) {
        app.Scene().Instantiate([&](Node& node) { configure(node.Add<AdConfiguration>()); });
        Run(0.5);
        return *AdConfiguration::instance;
    }
    void Run(double seconds) {
        // Rounds rather than truncates: 0.3 / 0.1 is slightly under 3 in floating point and would
        // lose a frame.
        for (int frames = RoundToInt(seconds / 0.1); frames > 0; --frames) app.Step(0.1);
    }
    /// Closes the advert that the return brings up, if there is one.
    bool ReturnsToAnAdvert() {
        app.SetPaused(true);
        app.SetPaused(false);
        // Read straight after the return and before Close, with no frame between, so an advert
        // counts only if it was already loaded.
        const bool isShowing = ads.IsFullScreenShowing();
        ads.Close();
        Run(0.5);
        return isShowing;
    }

    App app{{.simulatedNow = 1000}};
    // Must stay below app: members are initialised in declaration order, and this looks the
    // backend up in Services once the App exists.
    LocalAds& ads = dynamic_cast<LocalAds&>(*Services::Get().ads);
};

TEST_F(BareAdService, AfterAFailedStartARequestIsTurnedDown) {
    const LogCapture errors(Log::Level::Error);
    ads.starts = false;
    AdConfiguration& service = Start([](auto& it) { it.useRewardedAd = it.useBannerAd = true; });
    std::string heard;
    service.ShowBanner();
    service.ShowRewarded(
        &service, [&] { heard += "reward"; }, [&] { heard += "none"; });
    Run(0.5);
    EXPECT_EQ(heard, "none");
    EXPECT_FALSE(ads.IsBannerShowing());
    // One error in all, although two formats were switched on and two requests followed the failed
    // start.
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(BareAdService, AnAppOpenAdvertShowsAtTheStartAndOnEachReturnUnlessStale) {
    Start([](auto& it) { it.useAppOpenAd = true; });
    ASSERT_TRUE(ads.IsFullScreenShowing());
    ads.Close();
    Run(0.5);
    EXPECT_FALSE(ads.IsFullScreenShowing());
    EXPECT_TRUE(ReturnsToAnAdvert());
    // The advert loaded before the skip is now too old, so the next return shows nothing. The half
    // second inside that call is enough for a new one, and the return after it shows an advert
    // again.
    PlazaPark::SkipTime(4h);
    EXPECT_FALSE(ReturnsToAnAdvert());
    EXPECT_TRUE(ReturnsToAnAdvert());
}

TEST_F(BareAdService, ABannerThatLoadsAfterItWasHiddenStaysHidden) {
    ads.latency = 0.3f;
    AdConfiguration& service = Start([](auto& it) { it.useBannerAd = true; });
    service.HideBanner();
    Run(1);
    EXPECT_FALSE(ads.IsBannerShowing());
    service.ShowBanner();
    // No frame runs between ShowBanner and this check, so the banner that loaded while hidden has
    // to be the one that appears.
    EXPECT_TRUE(ads.IsBannerShowing());
}

TEST_F(BareAdService, ARewardedInterstitialButtonPaysForEachWholeViewing) {
    Start([](auto& it) { it.useRewardedInterAd = true; });
    auto& button = app.Scene().AddChild("Button").Add<RewardedAdButton>();
    int rewards = 0;
    button.onRewardedAdComplete.Add(&button, [&rewards] { ++rewards; });
    // The 1.0 s viewing is closed too early to pay, which leaves two rewards for three viewings.
    // Placed in the middle, it also shows that an unpaid viewing does not spoil the next.
    for (const double watched : {5.2, 1.0, 5.2}) {
        button.WatchRewardInterAdVideo();
        Run(watched);
        ads.Close();
        Run(0.5);
    }
    EXPECT_EQ(rewards, 2);
}

TEST(AdService, ARequestDuringAnAdvertDoesNotTakeItsReward) {
    PlazaPark park;
    const ReportCapture events("design"), impressions("impression");
    std::string heard;
    // The second request arrives while the first advert is up and gets its refusal at once, hence
    // the order of the text below. The name is captured by value because the first callback runs
    // after the loop has ended.
    for (const std::string who : {"first", "second"}) {
        park.AdService().ShowRewarded(
            &Installer(), [&heard, who] { heard += who + " paid;"; },
            [&heard, who] { heard += who + " refused;"; });
    }
    ASSERT_TRUE(park.WatchAd());
    EXPECT_EQ(heard, "second refused;first paid;");
    EXPECT_THAT(events.reports, ElementsAre(HasSubstr("Rewarded Ad")));
    EXPECT_THAT(impressions.reports, ElementsAre(HasSubstr("local-rewarded")));
}

TEST(AdService, TheCardsContinueButtonWorksOnlyOnceItHasBeenWatched) {
    PlazaPark park;
    int rewards = 0;
    park.AdService().ShowRewarded(&Installer(), [&rewards] { ++rewards; });
    // The first tap, after 3 s, leaves the advert open and pays nothing; the second, 3 s later,
    // closes it and pays once.
    for (const int expected : {0, 1}) {
        park.Run(3s);
        park.TapAndWait("AdDone");
        EXPECT_EQ(park.Ads().IsFullScreenShowing(), expected == 0);
        EXPECT_EQ(rewards, expected);
    }
}

class Attribution : public BareAdService {
protected:
    // Set up without running a frame, so a test can begin capturing reports before the manager
    // first connects.
    AttributionManager& reporter = *app.Scene()
                                        .Instantiate([](Node& node) { node.Add<AttributionManager>(); })
                                        .Get<AttributionManager>();
};

TEST_F(Attribution, ConnectsAtTheStartAndOnEachReturn) {
    const ReportCapture connections("connect");
    Run(0.2);
    app.SetPaused(true);
    EXPECT_EQ(connections.reports.size(), 1u);
    app.SetPaused(false);
    EXPECT_EQ(connections.reports.size(), 2u);
}

TEST_F(Attribution, ReportsOnlyAReceiptThatHoldsItsDataAndSignature) {
    const ReportCapture transactions("transaction");
    // The payload is JSON held as a string inside JSON, so it is parsed twice. The cases fail at
    // successive depths: no object, cut-off text, no payload, a payload that is not JSON or not a
    // string, then a missing signature and data that is not a string.
    for (const char* receipt :
         {"", "[]", "7", "{", "{}", R"({"Store":"S","Payload":"oops"})", R"({"Store":"S","Payload":3})",
          R"({"Store":"S","Payload":"{\"json\":\"d\"}"})",
          R"({"Store":"S","Payload":"{\"json\":1,\"signature\":\"s\"}"})"}) {
        reporter.OnProcessPurchase({"hat"}, receipt);
        ASSERT_TRUE(transactions.reports.empty()) << receipt;
    }
    reporter.OnProcessPurchase({"hat"}, R"({"Store":"S","Payload":"{\"json\":\"d\",\"signature\":\"s\"}"})");
    EXPECT_THAT(transactions.reports, ElementsAre(HasSubstr(R"("purchaseData":"d","signature":"s")")));
}

TEST_F(Attribution, APaidImpressionIsOneRecord) {
    const ReportCapture impressions("impression");
    ads.Load({}, &ads, [this](std::shared_ptr<Ad> ad, const std::string&) {
        reporter.SendCustomPaidEventForBanner(*ad, "unit",
                                              {5'000'000'000, "USD", AdValue::Precision::Estimated});
    });
    Run(0.2);
    EXPECT_THAT(impressions.reports,
                ElementsAre(R"({"ad_unit_id":"unit","currency_code":"USD","response_id":"house-1",)"
                            R"("value_micros":5000000000,"mediation_adapter_class_name":"HouseAds",)"
                            R"("precision_type":"Estimated"})"));
}

}  // namespace
}  // namespace fairgrove
