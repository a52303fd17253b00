#pragma once

#include "game/monetisation/standalone/catalogue/ShopServices.h"

namespace fairgrove {

/// Reads a hand-written catalogue, forgiving comments, a bare list and a bare "-" for a price.
class JsonTextAssetCatalogProvider : public IShopCatalogProvider {
public:
    std::string inlineJson;
    std::string textAsset;  ///< The name of a file of the assets; preferred when set.

    /// Empty, with an error line, when the text does not parse.
    ShopCatalog LoadCatalog() const override;
};

}  // namespace fairgrove
