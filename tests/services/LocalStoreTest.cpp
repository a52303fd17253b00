/*
 * Drives the local store through purchases that are confirmed, cancelled, refused or abandoned.
 * Purchase opens one, Confirm or Cancel settles it, and the order reaches the callback on a later
 * app step, so the tests step before they look at `orders`.
 */
#include "services/local/LocalStore.h"

#include <gmock/gmock.h>

#include "engine/scene/App.h"

namespace fairgrove {
namespace {

class LocalPurchases : public testing::Test {
protected:
    LocalPurchases() { store.catalogue = {{"hat"}, {"cape"}}; }

    void Buy(const std::string& id) {
        store.Purchase(id, buyer, [this](const Order& order) { orders.push_back(order); });
    }

    App app;
    LocalStore store;
    // Made from `app`, so it has to be declared after it.
    Node* buyer = &app.Scene().AddChild("Buyer");
    std::vector<Order> orders;
};

TEST_F(LocalPurchases, EachIsAnsweredOnceAndOnlyASuccessHasAReceipt) {
    struct Case {
        bool confirms, declined;
        std::string_view failure;
    };
    for (const Case& each :
         {Case{true, false, ""}, {true, true, "PaymentDeclined"}, {false, false, "UserCancelled"}}) {
        SCOPED_TRACE(each.failure);
        orders.clear();
        store.declinesPayment = each.declined;
        Buy("cape");
        each.confirms ? store.Confirm() : store.Cancel();
        // The purchase is settled already, so this must neither add an order nor turn a cancelled
        // one into a success.
        store.Confirm();
        EXPECT_TRUE(orders.empty());
        app.Step(0.1);

        ASSERT_EQ(orders.size(), 1u);
        EXPECT_EQ(orders[0].cart.at(0).id, "cape");
        EXPECT_EQ(orders[0].failure.value_or(Order::Failure{}).reason, each.failure);
        EXPECT_EQ(orders[0].receipt.empty(), !each.failure.empty());
    }
}

TEST_F(LocalPurchases, OneThatCannotStartThrowsAndLeavesTheOpenOneAlone) {
    EXPECT_THROW(Buy("crown"), std::runtime_error);
    Buy("hat");
    EXPECT_THROW(Buy("cape"), std::runtime_error);
    // The refused second purchase must not have replaced the first.
    EXPECT_EQ(store.PendingProduct()->id, "hat");
    store.Cancel();
    store.isAvailable = false;
    EXPECT_THROW(Buy("hat"), std::runtime_error);
}

TEST_F(LocalPurchases, ABuyerThatIsGoneHearsNothingAndFreesTheStore) {
    Buy("hat");
    buyer->Destroy();
    app.Step(0.1);
    // Confirming for a destroyed buyer must still leave no purchase pending.
    store.Confirm();
    app.Step(0.1);
    EXPECT_TRUE(orders.empty());
    EXPECT_EQ(store.PendingProduct(), nullptr);
}

}  // namespace
}  // namespace fairgrove
