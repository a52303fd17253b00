/*
 * Sells one store product and pays out its rewards. OnCreate asks the store for the product so
 * that the price can be shown; Buy starts the purchase, whose order ends in either
 * OnPurchaseFetched or OnPurchaseFailed. Success credits the wallet first and then reports the
 * sale to AttributionManager.
 */
#include "game/monetisation/shop/IAPHandler.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/hud/UIFlyRouter.h"
#include "game/monetisation/reporting/AttributionManager.h"
#include "services/Services.h"

namespace fairgrove {

void IAPHandler::OnCreate() {
    Services::Get().store->FetchProduct(
        productId, this, [this](const Product* product, const std::string& reason) {
            // An empty reason means success, yet the product may still be null; OnProductFetched
            // tests for that and leaves the price text as it was.
            reason.empty() ? OnProductFetched(product) : OnProductFetchFailed(productId, reason);
        });
}

void IAPHandler::Buy() {
    try {
        Services::Get().store->Purchase(productId, this, [this](const Order& order) {
            order.failure ? OnPurchaseFailed(order) : OnPurchaseFetched(order);
        });
    } catch (const std::runtime_error& failure) {
        // A store that throws is turned into a failed order holding just the product id, so both
        // kinds of failure are logged in one place.
        OnPurchaseFailed({.cart = {Product{productId}},
                          .failure = Order::Failure{"PurchasingUnavailable", failure.what()}});
    }
}

void IAPHandler::OnProductFetched(const Product* product) {
    if (!product) return Log::Warning("[IAP] OnProductFetched: null product");
    Log::Info("[IAP] Fetched: {}  price: {}", product->id, product->localizedPriceString);
    priceText->text = product->localizedPriceString;
}

void IAPHandler::OnProductFetchFailed(const std::string& id, const std::string& reason) {
    Log::Warning("[IAP] Fetch failed: {} reason: {}", id.empty() ? "(unknown)" : id, reason);
}

void IAPHandler::OnPurchaseFetched(const Order& order) {
    // The rewards come from this component's `data`, not from the order, so an order with an empty
    // cart still pays out and only the report is skipped.
    GrantCoins(data);
    if (!order.cart.empty())
        AttributionManager::instance->OnProcessPurchase(order.cart.front(), order.receipt);
}

void IAPHandler::OnPurchaseFailed(const Order& order) {
    const Order::Failure failure = order.failure.value_or(Order::Failure{"(unknown)"});
    Log::Warning("PURCHASE FAILED: {}  reason:{}  {}",
                 order.cart.empty() ? "(unknown)" : order.cart.front().id, failure.reason, failure.details);
}

void IAPHandler::GrantCoins(const CostList& rewards) {
    Wallet().Add(rewards);
    UIFlyRouter::instance->StartAnimate(rewards, buttonTranform);
}

}  // namespace fairgrove
