/*
 * Runs the same script over offers that pay for a watched ad, then checks one stand that sells for
 * coins or a ticket. An offer is a row of data: a function that asks for it, one that measures
 * what it pays, and the expected gain. The script asks again under different ad conditions and
 * compares each result with one starting measure, so a wrongly paid attempt shows up as a
 * difference.
 */
#include "PlazaPark.h"

namespace fairgrove {
namespace {

using enum ResourceType;
using Section = ShopPanelUI::Section;

struct Offer {
    std::string name;
    // Functions rather than results, because the table is built before a park exists; the script
    // calls this one again for each attempt.
    std::function<void(PlazaPark&)> ask;
    std::function<std::int64_t(PlazaPark&)> measure;
    int pays;
    int slack = 0;  ///< A booster's time is running when it is measured.
};

auto AtStand(const char* stand, const char* button) {
    return [=](PlazaPark& park) {
        park.Visit(stand);
        park.TapAtStand(stand, button);
    };
}

auto InShop(Section section, const char* button) {
    return [=](PlazaPark& park) {
        park.OpenShop(section);
        park.TapAndWait(button);
    };
}

auto BalanceOf(ResourceType type) {
    return [type](PlazaPark& park) { return park.Balance(type); };
}

auto TimeOf(const char* key) {
    return [key](PlazaPark&) { return PlazaPark::SecondsLeft(key); };
}

class RewardedOffer : public testing::TestWithParam<Offer> {};

TEST_P(RewardedOffer, PaysOnceWhenWatchedAndNothingOtherwise) {
    const Offer& offer = GetParam();
    PlazaPark park;
    // Today's free bundles are used up first, so that the two daily rows also need an ad. The
    // starting measure is taken after this and leaves their gain out.
    InShop(Section::Cash, "DailyCoin")(park);
    InShop(Section::Gems, "DailyGems")(park);
    park.TapAndWait("Close");
    const std::int64_t before = offer.measure(park);

    park.Ads().fills = false;
    offer.ask(park);
    // An ad loaded before fills went off can still be shown here; skipping it uses it up, and the
    // next request finds none.
    ASSERT_TRUE(park.SkipAd());
    offer.ask(park);
    ASSERT_FALSE(park.WatchAd()) << "none is loaded";

    park.Ads().fills = true;
    park.AdService().ShowRewarded(&Installer(), {});
    park.Ads().opens = false;
    offer.ask(park);
    ASSERT_FALSE(park.WatchAd()) << "it fails to open";
    // One check covers three attempts: the skipped ad, the missing one and the one that failed to
    // open.
    EXPECT_EQ(offer.measure(park), before);

    park.Ads().opens = true;
    park.AdService().ShowRewarded(&Installer(), {});
    offer.ask(park);
    ASSERT_TRUE(park.WatchAd());
    park.Run(1s);
    EXPECT_NEAR(offer.measure(park) - before, offer.pays, offer.slack);
    park.Restart();
    // Boosters go on running through the restart, so their slack of 2 seconds grows to 10; for
    // balances it is 0 both times, which demands an exact match.
    EXPECT_NEAR(offer.measure(park) - before, offer.pays, 5 * offer.slack);
}

INSTANTIATE_TEST_SUITE_P(
    Offers, RewardedOffer,
    testing::Values(Offer{"Income", AtStand("IncomeStand", "Timed"), TimeOf("income_boost_end_unix"), 180, 2},
                    Offer{"Speed", AtStand("SpeedStand", "ad"), TimeOf("speed_boost_end_unix"), 120, 2},
                    Offer{"Wood", AtStand("WoodOffer", "ad"), BalanceOf(Wood), 100},
                    Offer{"Metal", AtStand("MetalOffer", "ad"), BalanceOf(Metal), 80},
                    Offer{"FreeCoins", InShop(Section::Cash, "FreeCoin"), BalanceOf(Coin), 200},
                    Offer{"FreeGems", InShop(Section::Gems, "FreeGems"), BalanceOf(Gems), 10},
                    Offer{"DailyCoinsAgain", InShop(Section::Cash, "DailyCoin"), BalanceOf(Coin), 100},
                    Offer{"DailyGemsAgain", InShop(Section::Gems, "DailyGems"), BalanceOf(Gems), 5}),
    [](const auto& test) { return test.param.name; });

TEST(ParkOffer, SellsForCoinsOrATicketAndSendsAPoorPlayerToTheShop) {
    for (const auto& [button, price] : {std::pair{"coin", Coin}, {"ticket", Tickets}}) {
        SCOPED_TRACE(button);
        // The park holds enough for one purchase at either price, so the second attempt cannot
        // pay: wood stays at 100 and the shop opens.
        PlazaPark park({.coins = 300, .tickets = 1});
        AtStand("WoodOffer", button)(park);
        EXPECT_EQ(park.Balance(Wood), 100);
        EXPECT_EQ(park.Balance(price), 0);
        EXPECT_FALSE(park.IsOpen("WoodOffer"));
        EXPECT_FALSE(park.IsInShop());

        AtStand("WoodOffer", button)(park);
        EXPECT_EQ(park.Balance(Wood), 100);
        EXPECT_TRUE(park.IsInShop());
    }
}

}  // namespace
}  // namespace fairgrove
