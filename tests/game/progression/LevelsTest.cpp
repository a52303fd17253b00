/*
 * Credits XP to the wallet and follows it into the saved level, the rewards and the level-up
 * window. Most tests first replace the level table with small numbers, so that sums can be worked
 * out by hand. The row of the level being left sets both the XP needed and the reward. Saved
 * values change soon after a credit, while the window takes longer to present them, so the tests
 * run the park before reading it.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/windows/WindowsManager.h"
#include "game/progression/levels/XPUIController.h"
#include "support/EffectsHeard.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

using enum ResourceType;

XPUIController& LevelUp() { return *WindowsManager::Get->GetWindow<XPUIController>(); }

void UseTable(std::vector<XPData> levels) { Saved().xPDataSO->playerXPData.XPLevelData = std::move(levels); }

std::vector<std::string> Tiles() {
    std::vector<std::string> texts;
    for (auto* tile : LevelUp().GetNode().GetAllInChildren<XPRewardItem>()) {
        if (tile->IsActiveAndEnabled())
            texts.push_back(tile->label->text.empty() ? tile->amountText->text : tile->label->text);
    }
    return texts;
}

TEST(Levels, AJumpPaysEveryLevelAndShowsTheLast) {
    TestPark park;
    // 350 XP pays for rows 1 and 2 and leaves 350 - 100 - 200 = 50 at level 3. Coins add up to 7 +
    // 50 = 57, and the negative gem reward takes nothing away.
    UseTable({{1, 100, 7, 1, "Grove"}, {2, 200, 50, -3, " popcorn; ,Nonsense\nArcade"}, {3, 300}, {4, 400}});
    Wallet().Add(XP, 350);
    park.Run(1s);
    EXPECT_EQ(SavedPlayer().xpLevel, 3);
    EXPECT_EQ(SavedPlayer().xp, 50);
    EXPECT_EQ(park.Balance(Coin), 57);
    EXPECT_EQ(park.Balance(Gems), 1);

    park.Tap("Collect");
    park.Run(3s);
    // Tiles belong to the last row paid, not to the sum. Its text is split at separators and
    // trimmed, and blank or unknown names get no tile.
    EXPECT_THAT(Tiles(), testing::ElementsAre("50", "popcorn", "Arcade"));
    EXPECT_EQ(LevelUp().levelText->text, "3");
    park.Tap("Collect");
    park.Run(0.3s);
    EXPECT_TRUE(GamePlayUI::IsOnScreen());
}

TEST(Levels, EachLevelRingsOutAsItsNumberComesUp) {
    TestPark park;
    UseTable({{1, 100}, {2, 100}, {3, 100}, {4, 100}});
    EffectsStarted heard;
    Wallet().Add(XP, 200);
    // Polling catches the window at the first ring, while it still shows 2 and before the next
    // number comes up.
    ASSERT_TRUE(park.RunUntil([&heard] {
        heard.Listen();
        return heard.Count("level_up") == 1;
    }));
    EXPECT_EQ(LevelUp().levelText->text, "2");
    EXPECT_EQ(heard.Count("window_open"), 1) << "as the window opened";

    ASSERT_TRUE(park.RunUntil([&heard] {
        heard.Listen();
        return LevelUp().collectButton->interactable;
    }));
    EXPECT_EQ(heard.Count("level_up"), 2);
    EXPECT_EQ(LevelUp().levelText->text, "3");
}

TEST(Levels, XpOwedFromTheLastRunCountsAtTheStart) {
    TestPark park({.edit = [](ScriptableManager& saved) { saved.playerData->PlayerData.xp = 500; }});
    EXPECT_EQ(SavedPlayer().xpLevel, 2);
    EXPECT_TRUE(LevelUp().IsShown());
}

TEST(Levels, TheSameCreditTwiceClimbsTwiceAndStopsAtTheTop) {
    TestPark park;
    UseTable({{1, 100}, {2, 100}, {3, 100}});
    for (const int level : {2, 3, 3}) {
        Wallet().Add(XP, 100);
        park.Run(0.1s);
        EXPECT_EQ(SavedPlayer().xpLevel, level);
    }
    // The top level has nothing to climb to, so the third credit is kept as XP instead of being
    // spent.
    EXPECT_EQ(SavedPlayer().xp, 100);
}

TEST(Levels, ASecondLevelUpReplacesTheRunningPresentation) {
    TestPark park;
    UseTable({{1, 100, 7}, {2, 100, 8}, {3, 100, 9}, {4, 100}});
    Wallet().Add(XP, 100);
    park.Run(1s);
    Wallet().Add(XP, 100);
    ASSERT_TRUE(park.RunUntil([] { return LevelUp().collectButton->interactable; }));
    EXPECT_THAT(Tiles(), testing::ElementsAre("8"));

    park.Tap("Collect");
    // The next credit arrives while the window is still closing, and that closing must not hide
    // the new presentation.
    Wallet().Add(XP, 100);
    park.Run(1s);
    EXPECT_TRUE(LevelUp().IsShown()) << "the closing of one took the next away";
}

}  // namespace

}  // namespace fairgrove
