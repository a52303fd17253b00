/*
 * Answers store calls without a real store: each callback runs before the call returns, and
 * one-time purchases are remembered through ShopPrefs.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/monetisation/standalone/catalogue/ShopPrefs.h"
#include "game/monetisation/standalone/catalogue/ShopServices.h"

namespace fairgrove {

/// A store in which every purchase succeeds at once.
class MockIAPService : public Component, public IIAPService {
public:
    void Initialize(ShopResult onDone) override { onDone(true); }
    std::string GetLocalizedPrice(const ShopItem& item) const override {
        return item.priceString.empty() ? "$?.??" : item.priceString;
    }
    bool IsPurchasedOnce(const std::string& id) const override { return ShopPrefs::GetOncePurchased(id); }
    void Purchase(const ShopItem& item, ShopResult onDone) override {
        // Stored before the callback, because ShopController rebuilds its cards there and asks
        // IsPurchasedOnce; the other order would show the item as still for sale.
        if (item.occurrence == Occurrence::Once) ShopPrefs::SetOncePurchased(item.id);
        onDone(true);
    }
    void RestorePurchases(ShopResult onDone) override { onDone(true); }
};

}  // namespace fairgrove
