/*
 * Checks the shop catalogue from its text to its cards: lenient JSON parsing, discount dates, and
 * a screen on which items are bought or earned by watching. The parsing tests need no park, while
 * the CatalogueShop fixture adds the screen to a running one and judges purchases by the log lines
 * they leave. Ownership and cooldowns have to outlive a restart, after which Open must be called
 * again to rebuild the screen.
 */
#include "PlazaPark.h"
#include "content/screens/CatalogueScreen.h"
#include "content/screens/Kit.h"
#include "game/monetisation/standalone/catalogue/JsonTextAssetCatalogProvider.h"
#include "game/monetisation/standalone/catalogue/ShopItemCard.h"

namespace fairgrove {
namespace {

std::vector<ShopItem> Load(std::string text) {
    JsonTextAssetCatalogProvider provider;
    provider.inlineJson = std::move(text);
    return provider.LoadCatalog().items;
}

TEST(CatalogueText, ForgivesHandWritingButLeavesStringsAlone) {
    // Both a bare array and an object with items are accepted. Comment marks inside a string stay,
    // even after an escaped quote, which must not be taken for the string's end. A lone dash
    // becomes the text "-", while -1 is still read as a number.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"items":[{"priceString":"$1"}]})", "$1"},
        {"\uFEFF\u200B [{\"priceString\":\"$1\"}]\n", "$1"},
        {"// a \"list\n[/* one\nitem */{\"priceString\":\"$1\"}] // end", "$1"},
        {R"([{"priceString":"a//b /*c*/ \"//d"}])", R"(a//b /*c*/ "//d)"},
        {R"([{"priceString" : - , "cooldownSeconds":-1}])", "-"},
        {R"([{"discount":null,"priceString":-}])", "-"},
    };
    for (const auto& [text, price] : cases) {
        const auto items = Load(text);
        ASSERT_EQ(items.size(), 1u) << text;
        EXPECT_EQ(items[0].priceString, price);
    }
}

TEST(CatalogueText, NothingIsNoErrorAndNonsenseIsOne) {
    const LogCapture errors(Log::Level::Error);
    EXPECT_TRUE(Load("").empty());
    EXPECT_TRUE(errors.lines.empty());
    // The text stops right after a backslash, so a scanner that skips the escaped character must
    // not run past the end.
    EXPECT_TRUE(Load(R"([{"id":"cut off\)").empty());
    EXPECT_THAT(errors.lines, testing::ElementsAre(testing::StartsWith("[Shop] JSON parse failed: ")));
}

TEST(CatalogueDiscount, HoldsOnlyBetweenDatesThatParse) {
    App app({.simulatedNow = WallClock::ParseIso("2026-06-15T12:00:00Z")});
    // In this notation a negative offset lies east of Greenwich, so local time is two hours ahead:
    // 12:00 UTC is 14:00 here.
    WallClock::SetTimeZone("EAST-2");
    // An empty date leaves that side open, but one that cannot be parsed switches the discount
    // off. An end of 13:00 with Z is still an hour away; without Z it is local time, 11:00 UTC,
    // and has passed.
    const std::pair<DiscountData, int> cases[] = {
        {{20, "", ""}, 20},
        {{-20, "", ""}, 0},
        {{20, "2026-06-01", "2026-07-01"}, 20},
        {{20, "2026-06-16", ""}, 0},
        {{20, "", "2026-06-15T13:00:00Z"}, 20},
        {{20, "", "2026-06-15T13:00:00"}, 0},
        {{20, "whenever", ""}, 0},
        {{20, "", "2026-13-45"}, 0},
    };
    for (const auto& [discount, percent] : cases) {
        EXPECT_EQ(discount.ActivePercent(), percent) << discount.startIsoUtc << " to " << discount.endIsoUtc;
    }
}

class CatalogueShop : public testing::Test {
protected:
    CatalogueShop() { Open(); }

    void Open() {
        Log::SetEnabled(true);
        park.app->Scene().Instantiate([](Node& root) { AddCatalogueScreen(kit::ScreenCanvas(root)); });
        park.Run(0.1s);
    }
    // Collects the cards anew on each call, so an index works again once the screen is rebuilt.
    static ShopItemCard& Card(int index) { return *FindAll<ShopItemCard>().at(index); }
    void TapCard(int index) {
        park.Tap(Card(index).actionButton->GetNode());
        park.Run(0.1s);
    }

    PlazaPark park;
    const LogCapture log;
};

TEST_F(CatalogueShop, AOneTimeItemStaysOwnedAndAnotherSellsAgain) {
    EXPECT_EQ(Card(0).rewardText->text, "500 Cash + 5 Gems");
    EXPECT_EQ(Card(0).discountText->text, "-20%");
    EXPECT_EQ(Card(1).rewardText->text, "No Ads");
    EXPECT_FALSE(Card(1).discountBadge->IsActive());
    // Each card is tapped twice: the second tap on the starter pack buys nothing, while the ticket
    // book sells both times.
    for (const int card : {0, 0, 2, 2}) TapCard(card);
    EXPECT_EQ(log.Count("Purchased: Starter pack"), 1);
    EXPECT_EQ(log.Count("Purchased: Ticket book"), 2);
    EXPECT_EQ(FindAll<ShopItemCard>().size(), 4u);

    park.Restart();
    Open();
    EXPECT_TRUE(Card(0).ownedBadge->IsActive());
    EXPECT_FALSE(Card(1).ownedBadge->IsActive());
}

TEST_F(CatalogueShop, AWatchedItemCoolsDownAcrossARestart) {
    // A stored time that cannot be read must not block the item, so the first tap still pays.
    Prefs::SetString("shop.cd.free_gems", "tomorrow");
    TapCard(3);
    park.Restart(30min);
    Open();
    TapCard(3);
    EXPECT_EQ(log.Count("Reward granted via RV"), 1);
    // Half of the one-hour cooldown went by during the restart, less a few seconds of play. The
    // last digit is left off because it depends on those seconds.
    EXPECT_EQ(log.Count("[Shop] Cooldown active: 00:29:5"), 1);
    park.SkipTime(30min);
    TapCard(3);
    EXPECT_EQ(log.Count("Reward granted via RV"), 2);
}

}  // namespace
}  // namespace fairgrove
