#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/monetisation/standalone/catalogue/RewardApplier.h"

namespace fairgrove {

/// A shop that stands alone: a grid of cards built from a catalogue.
class ShopController : public Component {
public:
    std::shared_ptr<IShopCatalogProvider> catalogProvider;
    IIAPService* iap = nullptr;
    IAdsService* ads = nullptr;
    std::shared_ptr<IRewardApplier> rewardApplier = std::make_shared<RewardApplier>();
    Node* gridParent = nullptr;
    Template cardTemplate;     ///< With a ShopItemCard at its root.
    bool useResources = true;  ///< Shows the icon that an item's `imageKey` names.

    void Build();

private:
    void OnStart() override;
    void AddCard(const ShopItem& item);
    void Buy(const ShopItem& item);
    void Watch(const ShopItem& item);
};

}  // namespace fairgrove
