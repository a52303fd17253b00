#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace fairgrove {

struct Product {
    std::string id;
    std::string title;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

/// The outcome of a purchase.
struct Order {
    struct Failure {
        std::string reason;  ///< A name, such as "UserCancelled".
        std::string details;
    };

    std::vector<Product> cart;
    std::string receipt;
    std::optional<Failure> failure;
};

/// The in-app store. Callbacks never come inside the call that asked, nor once their owner is gone.
class IStore {
public:
    /// A product, or the reason why there is none.
    using Fetched = std::function<void(const Product* product, const std::string& reason)>;

    virtual ~IStore() = default;
    virtual void FetchProduct(const std::string& id, const Object* owner, Fetched onFetched) = 0;
    /// Throws std::runtime_error when the purchase cannot even be started.
    virtual void Purchase(const std::string& id, const Object* owner,
                          std::function<void(const Order&)> onDone) = 0;
};

}  // namespace fairgrove
