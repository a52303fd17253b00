/*
 * Checks how the wallet changes balances: which field a resource uses, how gains are scaled and
 * limited, and when a payment is refused. The fixture joins a bare wallet to a store and counts
 * the update events, so a test can tell a refused payment from one that took place. Two further
 * tests use a whole park, where a change must also reach the save and the tasks.
 */
#include <gmock/gmock.h>

#include <limits>

#include "game/foundation/boot/EventManager.h"
#include "game/foundation/wallet/BoostRuntime.h"
#include "game/foundation/wallet/WalletService.h"
#include "game/progression/tasks/TaskManager.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

using enum ResourceType;

constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();

/// A wallet without a park, counting the changes that it announces.
class Wallets : public testing::Test {
protected:
    Wallets() {
        wallet.playerDataSO = &store;
        EventManager::StartListening(EventsName::OnUpdatePlayerData, &wallet, [this] { ++changes; });
    }

    App app;
    PlayerDataSO store;
    // Writing through this reference sets a balance without an event, so preparing a test does not
    // raise the count of changes.
    PlayerData& player = store.PlayerData;
    WalletService& wallet = app.Scene().AddChild("Wallet").Add<WalletService>();
    int changes = 0;
};

TEST_F(Wallets, EachResourceHasItsOwnFieldAndAnUnknownOneHasNone) {
    // Runs one step past both ends of the enum. Each type gets an amount of its own, so a mixed-up
    // field would show, and the 9 and 19 given to the two unknown types must land nowhere.
    for (int type = -1; type <= kResourceTypeCount; ++type)
        wallet.Add(static_cast<ResourceType>(type), 10 + type);
    EXPECT_THAT((std::array{player.coins, player.woods, player.metals, player.xp, player.electronics,
                            player.nutsandbolts, player.gems, player.tokens, player.tickets}),
                testing::ElementsAre(10, 11, 12, 13, 14, 15, 16, 17, 18));
    EXPECT_FALSE(wallet.Spend(static_cast<ResourceType>(kResourceTypeCount), 1));
}

TEST_F(Wallets, OnlyGainsOfCoinsAreScaledAndBalancesStopAtTheLimits) {
    struct Case {
        ResourceType type;
        int before;
        float multiplier;
        int amount, after;
    };
    // 16,777,217 is the first whole number that a float cannot hold, so scaling in float would
    // lose one coin. A multiplier of -1 gives nothing instead of taking coins away, and a loss of
    // 10 stays 10 under a multiplier of 2.
    for (const auto& [type, before, multiplier, amount, after] : {
             Case{Coin, 0, 2, 10, 20},
             {Coin, 0, 1.5f, 3, 4},  // Halves go to the even number,
             {Coin, 0, 1.5f, 5, 8},
             {Coin, 0, 0.4f, 1, 1},  // but a gain is never rounded away.
             {Coin, 0, -1, 3, 0},
             {Coin, 0, 1, 16'777'217, 16'777'217},
             {Coin, 50, 2, -10, 40},
             {Wood, 0, 2, 10, 10},
             {Wood, kMost - 1, 1, 5, kMost},
             {Coin, 0, 2, kMost, kMost},
             {Gems, kLeast + 1, 1, -5, kLeast},
         }) {
        player.*PlayerData::BalanceField(type) = before;
        BoostRuntime::SetIncomeMultiplier(multiplier);
        wallet.Add(type, amount);
        EXPECT_EQ(wallet.GetAmount(type), after) << before << " + " << amount << " x " << multiplier;
    }
}

TEST_F(Wallets, AListIsPaidWholeOrNotAtAllAndRepeatedLinesCountTogether) {
    player.coins = 10;
    player.woods = 5;
    player.gems = kMost;
    // In the second list 6 and 5 coins would each be affordable, but together they make 11 of the
    // 10 held. The third adds up to more than an int can hold, and must not wrap round to a price
    // that seems payable.
    for (const CostList& tooDear :
         {CostList{{Coin, 10}, {Wood, 6}}, CostList{{Coin, 6}, {Wood, 1}, {Coin, 5}},
          CostList{{Gems, kMost}, {Gems, kMost}}}) {
        EXPECT_FALSE(wallet.Spend(tooDear)) << ToJson(tooDear);
    }
    EXPECT_EQ(changes, 0);

    EXPECT_TRUE(wallet.Spend(CostList{{Coin, 6}, {Wood, 1}, {Coin, 4}}));
    EXPECT_EQ(player.coins, 0);
    EXPECT_EQ(player.woods, 4);
    // Each line of the list announces its own change, even when two of them take coins.
    EXPECT_EQ(changes, 3);
}

TEST_F(Wallets, TryingToSpendNothingOrTooMuchChangesNothing) {
    player.coins = 3;
    EXPECT_TRUE(wallet.TrySpend(Coin, 0));
    // A negative price succeeds without paying anything out; the unchanged count shows that no
    // coins were credited.
    EXPECT_TRUE(wallet.TrySpend(Coin, -5));
    EXPECT_FALSE(wallet.TrySpend(Coin, 4));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(wallet.TrySpend(Coin, 3));
    EXPECT_EQ(player.coins, 0);
}

TEST(ParkWallet, AChangeSurvivesAKillOnceItsFrameHasEnded) {
    TestPark park;
    Wallet().Add(Wood, 5);
    park.Step();
    // No frame ends between this gain and the restart, so the 100 are lost and the 5 remain.
    Wallet().Add(Wood, 100);
    park.Restart();
    EXPECT_EQ(park.Balance(Wood), 5);
}

TEST(ParkWallet, AnyChangeWhileHoldingATicketCompletesTheTicketTask) {
    TestPark park;
    Wallet().Add(Wood, 1);
    EXPECT_FALSE(Installer().taskManager->IsCompleted(TaskIds::Get1Ticket));
    // Set directly, the ticket raises no event; the task is completed by the next change, though
    // that one is of wood.
    SavedPlayer().tickets = 1;
    Wallet().Add(Wood, 1);
    EXPECT_TRUE(Installer().taskManager->IsCompleted(TaskIds::Get1Ticket));
}

}  // namespace
}  // namespace fairgrove
