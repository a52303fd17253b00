#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/foundation/records/Resources.h"
#include "services/Store.h"

namespace fairgrove {

class Text;

/// The button of one store pack: shows its price, and grants its rewards when it has been bought.
class IAPHandler : public Component {
public:
    std::string productId;
    Text* priceText = nullptr;
    Node* buttonTranform = nullptr;  ///< Where the rewards fly from.
    CostList data;

    void Buy();
    void OnProductFetched(const Product* product);
    static void OnProductFetchFailed(const std::string& id, const std::string& reason);
    void OnPurchaseFetched(const Order& order);
    static void OnPurchaseFailed(const Order& order);
    void GrantCoins(const CostList& rewards);

private:
    void OnCreate() override;
};

}  // namespace fairgrove
