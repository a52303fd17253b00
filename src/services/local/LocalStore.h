#pragma once

#include "services/Store.h"

namespace fairgrove {

/// A store that takes no money. StoreSheet asks the player to confirm each purchase.
class LocalStore : public Object, public IStore {
public:
    std::vector<Product> catalogue;

    // For tests.
    float latency = 0;  ///< Seconds that every answer takes.
    bool isAvailable = true;
    bool declinesPayment = false;

    void FetchProduct(const std::string& id, const Object* owner, Fetched onFetched) override;
    void Purchase(const std::string& id, const Object* owner,
                  std::function<void(const Order&)> onDone) override;

    /// What the player is being asked about, if anything.
    const Product* PendingProduct() const { return pending ? &pending->product : nullptr; }
    void Confirm();
    void Cancel();

private:
    struct Pending {
        Product product;
        Ref<const Object> owner;
        std::function<void(const Order&)> onDone;
    };

    const Product* Find(const std::string& id) const;
    void Finish(std::optional<Order::Failure> failure);

    std::optional<Pending> pending;
};

}  // namespace fairgrove
