/*
 * Drives the upgrade ladder through a TestPark: once by tapping the panel's buttons, once by
 * calling the manager with chosen indices, and once by booting from flags in an older form. Each
 * test seeds its park first, acts on it, and then reads balances, saved stores or the price text
 * of the panel. Where a park is restarted, the values checked afterwards have been through the
 * save, so they show what was stored and not merely what was in memory.
 */
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/foundation/windows/UIManager.h"
#include "game/foundation/windows/WindowsManager.h"
#include "game/progression/tasks/TaskManager.h"
#include "game/progression/upgrades/UpgradeManager.h"
#include "game/progression/upgrades/UpgradeManagerUI.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

const std::string& PriceShown() {
    return WindowsManager::Get->GetWindow<UpgradeManagerUI>()->gemCostText->text;
}

TEST(Upgrades, EachKindHasItsEffectAndKeepsItAfterARestart) {
    TestPark park({.level = 2, .gems = 10, .counter = true, .edit = [](ScriptableManager& saved) {
                       saved.upgradeData->playerUpgradeData.upgrades = {{1, "PlayerMovementSpeed", 1, "", 20},
                                                                        {2, "Tool1Upgrade", 2, "", 50},
                                                                        {3, "ParkEntryIncome", 3, "", 10},
                                                                        {4, "VisitorEntrySpeed", 4, "", 50}};
                       auto& ladder = saved.upgradeData->playerUpgradeData.upgrades;
                       // The items above give the kind as text alone, so the type is parsed from
                       // it. The dereference needs each name to be one that parses.
                       for (UpgradeItem& step : ladder) step.type = *ParseUpgradeType(step.skillType);
                       saved.playerData->PlayerData.playerSpeed = 5;
                       saved.ticketCounterSO->ticketCounterData.parkEntryFee = 15;
                       saved.ticketCounterSO->ticketCounterData.entrySpeed = 3;
                   }});
    park.Tap("UpgradeButton");
    // The four steps cost 1 + 2 + 3 + 4 = 10 gems, which is all the park has. The fifth tap finds
    // nothing left to buy.
    for (int i = 0; i < 5; ++i) park.Tap("BuyUpgrade");
    EXPECT_EQ(PriceShown(), "All Upgrades Done");

    park.Restart();
    EXPECT_EQ(park.Balance(ResourceType::Gems), 0);
    // A fifth more than the 5 it was seeded with, from the 20 in the first step.
    EXPECT_FLOAT_EQ(SavedPlayer().playerSpeed, 6);
    EXPECT_EQ(SavedPlayer().weaponLevel, 2);
    // Ten percent on top of 15 is 16.5, which is kept as a whole 17.
    EXPECT_EQ(Saved().ticketCounterSO->ticketCounterData.parkEntryFee, 17);
    EXPECT_EQ(Saved().ticketCounterSO->ticketCounterData.entrySpeed, 2);
    EXPECT_TRUE(Installer().taskManager->IsCompleted(TaskIds::UpgradePlayer));
}

TEST(Upgrades, OnlyTheNextStepIsSoldAndOnlyAtItsPrice) {
    TestPark park({.level = 2, .gems = 12});
    UpgradeManager& upgrades = *Installer().upgradeManager;
    // The first three are out of range or out of turn. The first 0 is bought, the second is
    // already done, and the last 1 is next in line but costs 8 when 7 of the 12 gems are left.
    for (const int index : {-1, 1, 999, 0, 0, 1}) upgrades.TryClaimUpgrade(index);
    EXPECT_EQ(upgrades.GetNextClaimableIndex(), 1);
    UIManager::OpenUpgradePanel();
    EXPECT_EQ(PriceShown(), "7 / 8");
}

TEST(Upgrades, TheOldFlagsAreTakenOverOnce) {
    // Steps 0 and 2 are marked as done and step 1 is not, so the next to claim lies before one
    // that is finished.
    TestPark park({.edit = [](ScriptableManager&) { Prefs::SetString("UPGRADES_DONE_V1", "101"); }});
    park.Restart();
    EXPECT_EQ(Installer().upgradeManager->GetNextClaimableIndex(), 1);
    EXPECT_TRUE(UpgradeManager::Ladder()[2].isDone);
    EXPECT_FALSE(Prefs::HasKey("UPGRADES_DONE_V1"));
}

}  // namespace

}  // namespace fairgrove
