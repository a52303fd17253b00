/*
 * Sells from a catalogue, one purchase at a time: Purchase parks the request in pending, and
 * Confirm or Cancel hands it to Finish, which answers the owner after the latency.
 */
#include "services/local/LocalStore.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/tween/Tweens.h"

namespace fairgrove {
namespace {

struct Payload {
    std::string json;
    std::string signature = "unsigned";

    JSON_FIELDS(json, signature)
};

// Payload is JSON kept as a string, and so is the json inside it, so a reader has to parse three
// times to reach the productId.
struct Receipt {
    std::string Store = "Local";
    std::string Payload;

    JSON_FIELDS(Store, Payload)
};

struct PurchaseData {
    std::string productId;

    JSON_FIELDS(productId)
};

}  // namespace

const Product* LocalStore::Find(const std::string& id) const {
    const auto found = std::ranges::find(catalogue, id, &Product::id);
    // Points into the catalogue, so it is good only until that changes; Purchase therefore keeps a
    // copy.
    return isAvailable && found != catalogue.end() ? &*found : nullptr;
}

void LocalStore::FetchProduct(const std::string& id, const Object* owner, Fetched onFetched) {
    // Looks the product up when the answer is due, not when it was asked for.
    tween::DelayedCall(*owner, latency,
                       [=, this] { onFetched(Find(id), Find(id) ? "" : "ProductUnavailable"); });
}

void LocalStore::Purchase(const std::string& id, const Object* owner,
                          std::function<void(const Order&)> onDone) {
    if (pending) throw std::runtime_error("Another purchase is under way.");
    if (!Find(id)) throw std::runtime_error("The store does not offer " + id + ".");
    pending = Pending{*Find(id), owner, std::move(onDone)};
}

void LocalStore::Confirm() {
    Finish(declinesPayment ? std::optional(Order::Failure{"PaymentDeclined", "The payment was declined."})
                           : std::nullopt);
}

void LocalStore::Cancel() { Finish(Order::Failure{"UserCancelled"}); }

void LocalStore::Finish(std::optional<Order::Failure> failure) {
    // Emptied first, so a second Confirm or Cancel finds nothing to finish.
    const auto purchase = std::exchange(pending, std::nullopt);
    if (!purchase || !purchase->owner) return;
    Order order{.cart = {purchase->product}, .failure = std::move(failure)};
    if (!order.failure)
        order.receipt =
            ToJson(Receipt{.Payload = ToJson(Payload{ToJson(PurchaseData{purchase->product.id})})});
    tween::DelayedCall(*purchase->owner, latency, [order, onDone = purchase->onDone] { onDone(order); });
}

}  // namespace fairgrove
