/*
 * Holds the widgets of one shop card, which ShopController creates from a template and fills
 * through Bind.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monetisation/standalone/catalogue/ShopCatalog.h"

namespace fairgrove {

/// One item of the catalogue shop.
class ShopItemCard : public Component {
public:
    // May be null: ShopController sets its sprite, and Bind leaves it alone. Bind uses the other
    // widgets without a test.
    Image* icon = nullptr;
    Text* titleText = nullptr;
    Text* rewardText = nullptr;
    Text* priceText = nullptr;
    Node* discountBadge = nullptr;
    Text* discountText = nullptr;
    Button* actionButton = nullptr;
    Text* actionButtonText = nullptr;
    Node* ownedBadge = nullptr;

    void Bind(const ShopItem& item, std::string price, int discountPercent, bool owned, bool isWatchItem,
              bool adReady);
};

}  // namespace fairgrove
