/*
 * Checks the local adverts by stepping an app in small frames and comparing the order of events,
 * which the fixture's handlers append to one string. Load must come first, as it attaches those
 * handlers; Show, Run and Close then drive an advert through its life.
 */
#include "services/local/LocalAds.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/App.h"

namespace fairgrove {
namespace {

class LocalAdverts : public testing::Test {
protected:
    void Run(double seconds) {
        for (int frames = RoundToInt(seconds / 0.05); frames > 0; --frames) app.Step(0.05);
    }

    /// Notes what happens to the advert in `heard`.
    std::shared_ptr<Ad> Load(AdFormat format) {
        std::shared_ptr<Ad> ad;
        // The callback refers to the local `ad`, so the answer has to arrive during the two frames
        // run below.
        ads.Load({format}, &ads, [&ad](std::shared_ptr<Ad> loaded, const std::string&) { ad = loaded; });
        Run(0.1);
        ad->onPaid.Add(&ads, [this](const AdValue&) { heard += "paid "; });
        ad->onClosed.Add(&ads, [this] { heard += "closed "; });
        ad->onFailedToOpen.Add(&ads, [this](const std::string&) { heard += "failed "; });
        return ad;
    }

    App app;
    LocalAds ads;
    std::string heard;
    const Action reward = [this] { heard += "reward "; };
};

TEST_F(LocalAdverts, PausePlayAndRewardOnlyAWholeViewing) {
    // The two times lie either side of a whole viewing, so only the second earns the reward.
    for (const auto& [watched, expected] : {std::pair{4.8, "paid closed "}, {5.1, "paid reward closed "}}) {
        heard.clear();
        const auto ad = Load(AdFormat::Rewarded);
        const double pausedAt = Time::Now();
        ad->Show(reward);
        Run(watched);
        // Exact equality holds because game time stands still while the frames pass.
        EXPECT_EQ(Time::Now(), pausedAt);

        ads.Close();
        // A second close must add nothing to `heard`.
        ads.Close();
        Run(1);
        EXPECT_EQ(heard, expected);
        EXPECT_NEAR(Time::Now(), pausedAt + 1, 0.01);
        EXPECT_FALSE(ad->CanShow());
    }
}

TEST_F(LocalAdverts, ASecondOneCannotPushTheFirstAside) {
    const auto first = Load(AdFormat::Rewarded), second = Load(AdFormat::Interstitial);
    first->Show(reward);
    Run(3);
    second->Show({});
    // With the 3 seconds before it this makes 5.1, so the reward shows that the failed second
    // advert did not restart the first one's count.
    Run(2.1);
    ads.Close();
    EXPECT_EQ(heard, "paid failed reward closed ");
}

TEST_F(LocalAdverts, TheBannerIsOneImpressionAndGoesWithItsAdvert) {
    auto banner = Load(AdFormat::Banner);
    banner->Show({});
    banner->Hide();
    EXPECT_FALSE(ads.IsBannerShowing());
    banner->Show({});
    EXPECT_TRUE(ads.IsBannerShowing());
    EXPECT_FALSE(ads.IsFullScreenShowing());
    // Showing it again after Hide is not paid for twice.
    EXPECT_EQ(heard, "paid ");
    banner.reset();
    EXPECT_FALSE(ads.IsBannerShowing());
}

TEST_F(LocalAdverts, SlowAnswersComeWhilePlayIsPausedButNotToAnOwnerThatIsGone) {
    ads.latency = 1;
    ads.fills = false;
    const auto note = [this](std::shared_ptr<Ad> ad, const std::string& error) {
        heard += ad ? "ad" : error;
    };
    Node& gone = app.Scene().AddChild("Gone");
    ads.Load({}, &gone, note);
    ads.Load({}, &ads, note);
    gone.Destroy();
    Time::SetScale(0);
    Run(0.9);
    EXPECT_EQ(heard, "");
    Run(0.2);
    // A single answer: the destroyed owner's request, made first, stays silent. The 1.1 seconds
    // run at time scale 0, so the delay does not follow game time.
    EXPECT_EQ(heard, "No fill.");
}

}  // namespace
}  // namespace fairgrove
