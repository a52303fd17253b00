/*
 * Plays through the HUD in a whole test park: wallet counters, buttons that come with levels, the
 * drag hint, the notice that no advert is available, and the window that asks for a rating. Tests
 * tap nodes by name or call the game's own entry points, run the park for a while, then look at
 * what is shown and where. Most of the care goes into what happens when a window covers or
 * replaces the HUD and the player then comes back.
 */
#include <gmock/gmock.h>

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/attractions/Attraction.h"
#include "game/foundation/boot/EventManager.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/hud/RateStarsUI.h"
#include "game/foundation/windows/UIManager.h"
#include "services/Services.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

using enum ResourceType;

// Looks only at whether the node and its parents are active, so something faded to nothing still
// counts as shown. IsSeen covers that case.
bool IsShown(const TestPark& park, std::string_view name) { return park.Find(name).IsActiveInHierarchy(); }

// Reads the first text at or below the node without a null check, so the name must belong to
// something that has one.
std::string TextOf(const TestPark& park, std::string_view name) {
    return park.Find(name).GetInChildren<Text>()->text;
}

TEST(Hud, CountersFollowTheWalletAndCatchUpAfterAWindow) {
    TestPark park({.coins = 7});
    EXPECT_EQ(TextOf(park, "coinButton"), "7");
    EXPECT_FALSE(IsShown(park, "woodHolder"));
    Wallet().Add(Wood, 5);
    EXPECT_TRUE(IsShown(park, "woodHolder"));
    EXPECT_EQ(TextOf(park, "woodHolder"), "5");

    park.Tap("SettingsButton");
    ASSERT_FALSE(GamePlayUI::IsOnScreen());
    // The gems arrive while the HUD is off screen, so the counter has to be right on return
    // without a further change to the wallet.
    Wallet().Add(Gems, 12);
    park.Tap("Close");
    ASSERT_TRUE(GamePlayUI::IsOnScreen());
    EXPECT_EQ(TextOf(park, "gemButton"), "12");
}

TEST(Hud, ButtonsAndTheHighlightComeWithTheLevel) {
    struct Case {
        int level;
        bool upgrades, missions;
    };
    TestPark park;
    for (const auto [level, upgrades, missions] :
         {Case{1, false, false}, {2, true, false}, {3, true, false}, {4, true, true}}) {
        SCOPED_TRACE(level);
        SavedPlayer().xpLevel = level;
        // The level is written straight into the save, so the event is what tells the HUD to look
        // at it again.
        EventManager::TriggerEvent(EventsName::OnUpdatePlayerData);
        EXPECT_EQ(IsShown(park, "UpgradeButton"), upgrades);
        EXPECT_EQ(IsShown(park, "MissionsButton"), missions);
        EXPECT_EQ(IsShown(park, "Highlight"), missions);
    }
}

TEST(Hud, TheHighlightNeverBlocksPlayAndGoesOnceItsButtonIsUsed) {
    TestPark park({.level = 4});
    ASSERT_TRUE(IsShown(park, "Highlight"));
    // The highlight is drawn while the joystick must still receive a touch at this point.
    EXPECT_TRUE(FindFirst<Joystick>()->IsReachableAt({400, 260}));

    park.Tap("UpgradeButton");
    ASSERT_FALSE(GamePlayUI::IsOnScreen());
    GamePlayUI::ReturnToPlay();
    EXPECT_FALSE(IsShown(park, "Highlight"));
}

TEST(Hud, EveryButtonCanBeReachedOnEveryShapeOfScreen) {
    TestPark park({.level = 4});
    for (const Vec2 size : {Vec2(540, 960), {412, 961}, {768, 1024}, {720, 1080}, {1280, 720}}) {
        Screen::Get().Resize(size);
        // The new size needs one step for the layout to settle before any rectangle is measured.
        park.Step();
        for (const Button* button : park.Find("GamePlayUI").GetAllInChildren<Button>()) {
            if (!button->IsActiveAndEnabled()) continue;
            SCOPED_TRACE(button->GetNode().name + " at " + std::to_string(size.x));
            const Rect rect = RectOf(*button).ScreenRect(), screen = Screen::Get().safeArea;
            EXPECT_TRUE(screen.Contains(rect));
            // Being inside the safe area is not enough, since another element could lie over the
            // button and take the tap.
            EXPECT_TRUE(button->IsReachableAt(rect.Center()));
        }
    }
}

TEST(Hud, TheHandLeavesAtTheFirstPushEvenIfTheHudWasHidden) {
    for (const bool hidden : {false, true}) {
        TestPark park;
        ASSERT_TRUE(park.RunUntil([&] { return IsShown(park, "HandPointer"); }, 5s));
        // In the second pass the push comes while the HUD is hidden. Returning to play must not
        // bring the hand back, as the player has already shown that he can move.
        if (hidden) FindFirst<GamePlayUI>()->Hide();
        Input::Get().keys = {1, 0};
        park.Step();
        GamePlayUI::ReturnToPlay();
        EXPECT_FALSE(IsShown(park, "HandPointer")) << hidden;
    }
}

/// Drawn, and not wholly faded.
bool IsSeen(const Node& node) {
    // Group alphas multiply up through the parents, so 0.5 under 0.5 gives 0.25 and is seen, while
    // a single 0 at any level hides the node.
    float alpha = 1;
    for (const Node* each = &node; each; each = each->Parent()) {
        if (const auto* group = each->Get<CanvasGroup>()) alpha *= group->alpha;
    }
    return node.IsActiveInHierarchy() && alpha > 0;
}

TEST(Hud, TheDragHintNeverShowsUnderADialog) {
    TestPark park({.allBuilt = true, .task = "none"});
    const Node& hint = park.Find("HandPointer");
    ASSERT_TRUE(park.RunUntil([&] { return IsSeen(hint); }, 5s));
    ASSERT_TRUE(GamePlayUI::IsOnScreen());
    park.Find("BoatRidePlot").GetInChildren<Attraction>()->OfferUpgrade();
    park.Run(0.5s);
    // The HUD counts as on screen even under this dialog, so the hint cannot rely on the HUD being
    // hidden and has to give way by itself.
    ASSERT_TRUE(GamePlayUI::IsOnScreen()) << "the dialog stands over the HUD";
    EXPECT_FALSE(IsSeen(hint));
    park.Tap("Close");
    park.Run(0.5s);
    EXPECT_TRUE(IsSeen(hint)) << "and it comes back after";
}

TEST(Hud, TheNoAdvertNoticeStaysLongEnoughToRead) {
    TestPark park;
    // Measured afresh at each call, with y growing upwards: a bottom edge at or above the screen's
    // height means the notice is wholly out of view.
    const auto bottom = [&] { return UIManager::Instance->NoAd->ScreenRect().min.y; };
    const float top = Screen::Get().size.y;
    EXPECT_GE(bottom(), top);
    UIManager::Instance->ShowNoAd();
    park.Run(1s);
    EXPECT_LT(bottom(), top - 75);
    park.Run(1s);
    EXPECT_GE(bottom(), top);
}

TEST(Hud, TheNoAdvertNoticeLeavesTheLevelBadgeInView) {
    for (const Vec2 size : {Vec2(540, 960), {412, 915}, {768, 1024}, {1280, 720}}) {
        SCOPED_TRACE(size.x);
        TestPark park({.screen = size});
        const Rect badge = RectOf(*park.Find("xpCounter").Get<Image>()).ScreenRect();
        UIManager::Instance->ShowNoAd();
        // Eight samples 0.2 s apart follow the notice through 1.6 s, so a brief overlap while it
        // slides is looked for as well as one at rest. Clearing the badge on either axis is
        // enough.
        for (int step = 0; step < 8; ++step) {
            park.Run(0.2s);
            const Rect notice = UIManager::Instance->NoAd->ScreenRect();
            EXPECT_TRUE(notice.min.x >= badge.max.x || notice.min.y >= badge.max.y) << step;
        }
    }
}

// Stands in for the link service and notes each address instead of opening it. The list belongs to
// the test and must outlive every call to Open.
struct RecordedLinks : ILinks {
    explicit RecordedLinks(std::vector<std::string>& opened) : opened(opened) {}
    void Open(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string>& opened;
};

TEST(RateUs, AsksOnceARunAndNeverOverAnotherWindow) {
    TestPark park({.level = 7});
    park.Tap("SettingsButton");
    // The wait passes with the settings open, and the request must be held back, not dropped: it
    // appears within a second of closing them.
    park.Run(15s);
    EXPECT_TRUE(IsShown(park, "SettingsPanelUI"));
    park.Tap("Close");
    ASSERT_TRUE(park.RunUntil([&] { return IsShown(park, "RateStarsUI"); }, 1s));

    park.Tap("Close");
    // A change to the wallet and another long wait give the window every chance to come back, and
    // the HUD staying on screen shows that it did not.
    Wallet().Add(Coin, 1);
    park.Run(15s);
    EXPECT_TRUE(GamePlayUI::IsOnScreen());
}

TEST(RateUs, OnlyFiveStarsOpenTheStorePageAndOnlyWhenThereIsOne) {
    std::vector<std::string> opened;
    TestPark park;
    Services::Get().links = std::make_unique<RecordedLinks>(opened);
    RateStarsUI& window = *FindFirst<RateStarsUI>(Inactive::Include);
    for (const auto& [star, address] :
         {std::pair("Star5", ""), {"Star4", "four"}, {"Star5", "five"}, {"Star5", "five?lang=en"}}) {
        window.storePageAddress = address;
        window.Show();
        park.Tap(star);
        park.Tap("RateButton");
        EXPECT_FALSE(window.IsShown());
    }
    // Four stars open nothing. The id is joined with a question mark when the address has no query
    // yet, and with an ampersand when it has one.
    EXPECT_THAT(opened, testing::ElementsAre("five?id=fairgrove", "five?lang=en&id=fairgrove"));
}

}  // namespace
}  // namespace fairgrove
