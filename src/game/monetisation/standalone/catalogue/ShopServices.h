/*
 * Declares the interfaces through which ShopController gets its catalogue, sells items, shows
 * adverts and hands out rewards.
 */
#pragma once

#include <functional>

#include "game/monetisation/standalone/catalogue/ShopCatalog.h"

namespace fairgrove {

// All that the catalogue shop knows of the world outside.

using ShopResult = std::function<void(bool success)>;

class IShopCatalogProvider {
public:
    virtual ~IShopCatalogProvider() = default;
    virtual ShopCatalog LoadCatalog() const = 0;
};

class IIAPService {
public:
    virtual ~IIAPService() = default;
    virtual void Initialize(ShopResult onDone) = 0;
    virtual std::string GetLocalizedPrice(const ShopItem& item) const = 0;
    virtual bool IsPurchasedOnce(const std::string& id) const = 0;
    // A one-time purchase must be recorded before `onDone(true)`, because the controller then asks
    // IsPurchasedOnce. The callback may run before this call returns.
    virtual void Purchase(const ShopItem& item, ShopResult onDone) = 0;
    virtual void RestorePurchases(ShopResult onDone) = 0;
};

class IAdsService {
public:
    virtual ~IAdsService() = default;
    // ShopController passes the item's id as the placement.
    virtual bool IsRewardedReady(const std::string& placementId) const = 0;
    virtual void ShowRewarded(const std::string& placementId, ShopResult onDone) = 0;
};

class IRewardApplier {
public:
    virtual ~IRewardApplier() = default;
    // Called once for each successful purchase or advert, with the item's whole list, which may be
    // empty.
    virtual void ApplyRewards(const std::vector<RewardEntry>& rewards) = 0;
};

}  // namespace fairgrove
