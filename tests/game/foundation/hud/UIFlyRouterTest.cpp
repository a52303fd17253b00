/*
 * Checks how bursts of icons are shared out among a small pool of emitters and which counter they
 * fly to. Each test starts a burst from a list of gains, steps the app once and counts the icons
 * in the air per emitter. Letting the icons land matters between bursts, because an emitter is
 * free again only after that.
 */
#include "game/foundation/hud/UIFlyRouter.h"

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/App.h"

namespace fairgrove {
namespace {

using testing::ElementsAre;
using enum ResourceType;

/// With two burst emitters, and counters for coins and wood.
void SmallRouter(Node& root) {
    auto& router = root.Add<UIFlyRouter>();
    router.burstTemplate = [](Node& emitter) { emitter.Add<ParticleImage>(); };
    // Two emitters exist before the first burst, so the counts have two entries, zeros included,
    // unless the router grows.
    router.warmBurst = 2;
    router.bindings = {{.type = Coin, .uiAnchor = &root}, {.type = Wood, .uiAnchor = &root}};
}

class UIFlyRouterTest : public testing::Test {
protected:
    /// Returns how many icons each emitter then has in the air.
    std::vector<int> Burst(const CostList& gains, Node* from) {
        router.StartBurstAnimation(gains, from);
        app.Step(Time::kFixedDelta);
        std::vector<int> counts;
        for (const auto* emitter : FindAll<ParticleImage>()) counts.push_back(emitter->ParticleCount());
        return counts;
    }
    void LetThemLand() {
        // Twenty steps of 0.1 s make 2 s, long enough for each icon to land and its emitter to
        // return to the pool.
        for (int i = 0; i < 20; ++i) app.Step(0.1);
    }

    App app;
    Node& node = app.Scene().Instantiate(SmallRouter);
    UIFlyRouter& router = *node.Get<UIFlyRouter>();
};

TEST_F(UIFlyRouterTest, FliesEachLineThatHasACounterAndAtLeastOneIcon) {
    EXPECT_THAT(Burst({{Coin, 3}}, nullptr), ElementsAre(0, 0));
    // Gems have no counter here and are skipped. The coin line still sends one icon for an amount
    // of 0, and wood sends 25.
    EXPECT_THAT(Burst({{Gems, 9}, {Wood, 25}, {Coin, 0}}, &node), testing::UnorderedElementsAre(25, 1));
}

TEST_F(UIFlyRouterTest, StealsTheQuietestEmitterAndGetsEachBackOnce) {
    Burst({{Coin, 9}, {Wood, 2}}, &node);
    // Both emitters are busy, with 9 and 2 icons, so the new line takes the one with 2 and leaves
    // the fuller burst alone.
    EXPECT_THAT(Burst({{Coin, 5}}, &node), ElementsAre(9, 5));
    LetThemLand();
    // Were one in the pool twice, the third line would take it from the first or the second.
    EXPECT_THAT(Burst({{Coin, 1}, {Wood, 2}, {Coin, 3}}, &node), testing::UnorderedElementsAre(1, 2));
}

TEST_F(UIFlyRouterTest, GrowsInsteadWhenStealingIsOff) {
    router.stealIfAllBusy = false;
    EXPECT_THAT(Burst({{Coin, 1}, {Wood, 2}, {Coin, 3}}, &node), ElementsAre(1, 2, 3));
    LetThemLand();
    // Three lines again give three entries: the emitter added for the first burst is reused and no
    // fourth appears.
    EXPECT_THAT(Burst({{Coin, 4}, {Wood, 4}, {Coin, 4}}, &node), ElementsAre(4, 4, 4));
}

TEST(UIFlyRouterLanding, IconsLandOnTheShownCounterOfTheirKindWhereverItIs) {
    App app;
    Node& hud = app.Scene().AddChild("Hud");
    Node& hudCoins = hud.AddChild("coinCounter");
    Node& shop = app.Scene().AddChild("Shop");
    Node& shopCoins = shop.AddChild("Balances").AddChild("coinCounter");
    shop.AddChild("gemCounter");
    Node& node = app.Scene().Instantiate(SmallRouter);
    UIFlyRouter& router = *node.Get<UIFlyRouter>();
    router.bindings = {{.type = Coin, .uiAnchor = &hudCoins}};

    struct Case {
        bool hudShown, shopShown;
        const Node* lands;
    };
    // A shown HUD counter wins, then a shown one in the shop, and with both hidden the icons keep
    // to the bound anchor. The gem counter beside the shop's coins must not be chosen.
    for (const auto& [hudShown, shopShown, lands] :
         {Case{true, true, &hudCoins}, {false, true, &shopCoins}, {false, false, &hudCoins}}) {
        hud.SetActive(hudShown);
        shop.SetActive(shopShown);
        router.StartBurstAnimation({{Coin, 2}}, &node);
        app.Step(Time::kFixedDelta);
        std::vector<const Node*> targets;
        for (const auto* emitter : FindAll<ParticleImage>()) {
            if (emitter->ParticleCount() > 0) targets.push_back(emitter->attractorTarget);
        }
        EXPECT_THAT(targets, ElementsAre(lands)) << hudShown << shopShown;
        for (int i = 0; i < 20; ++i) app.Step(0.1);
    }
}

}  // namespace
}  // namespace fairgrove
