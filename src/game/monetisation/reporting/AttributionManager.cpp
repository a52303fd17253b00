/*
 * Passes purchases and paid advert impressions on to the attribution service. It connects whenever
 * the app comes back from a pause, with the key that OnCreate has set. A purchase is recorded only
 * after its receipt has been unpacked into purchase data and a signature, and an impression is
 * sent as a JSON record.
 */
#include "game/monetisation/reporting/AttributionManager.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/scene/App.h"
#include "services/Services.h"

namespace fairgrove {
namespace {

struct Receipt {
    std::optional<std::string> Store, Payload;

    JSON_FIELDS(Store, Payload)
};

struct Payload {
    std::optional<std::string> json, signature;

    JSON_FIELDS(json, signature)
};

Payload PayloadOf(const std::string& receiptText) {
    try {
        const auto receipt = FromJson<Receipt>(receiptText);
        // The payload is JSON kept as text inside the receipt, so it is parsed a second time. A
        // receipt that lacks either field gives an empty result, and so does malformed JSON at
        // either level, through the catch below.
        return receipt.Store && receipt.Payload ? FromJson<Payload>(*receipt.Payload) : Payload{};
    } catch (const JsonError&) {
        return {};
    }
}

}  // namespace

void AttributionManager::OnCreate() {
    key = androidKey;
    BecomePersistentInstance(this, instance);
}

void AttributionManager::OnApplicationPause(bool paused) {
    if (!paused) Connect();
}

void AttributionManager::Connect() {
    Services::Get().attribution->Connect(key, IAttribution::AppStore::GooglePlay);
}

void AttributionManager::OnProcessPurchase(const Product& product, const std::string& receipt) {
    const Payload payload = PayloadOf(receipt);
    // Without both parts the purchase is neither logged nor recorded here.
    if (!payload.json || !payload.signature) return;
    Log::Info("{} {} {}", product.id, product.isoCurrencyCode, product.localizedPrice);
    CompletedAndroidPurchase({.productId = product.id,
                              .currencyCode = product.isoCurrencyCode,
                              .unitPrice = product.localizedPrice,
                              .purchaseData = *payload.json,
                              .signature = *payload.signature});
}

void AttributionManager::CompletedAndroidPurchase(const Transaction& transaction) {
    Services::Get().attribution->RecordTransaction(transaction);
}

void AttributionManager::CompletedIosPurchase(Transaction transaction) {
    // The transaction was taken by value, so clearing the signature leaves the caller's own
    // untouched.
    transaction.signature.clear();
    Services::Get().attribution->RecordTransaction(transaction);
}

void AttributionManager::SubscribeToImpressions(Ad& ad, const std::string& unitId) {
    // The unit id is copied because the handler outlives this call. The advert is captured by
    // reference, so it must still exist whenever the handler runs.
    ad.onPaid.Add(this, [this, &ad, unitId](const AdValue& value) { SendPaidEvent(ad, unitId, value); });
}

void AttributionManager::SendPaidEvent(const Ad& ad, const std::string& unitId, const AdValue& value) {
    // The order must match the numeric values of the precision: 1 gives "Estimated". A value of 4
    // or more makes `at` throw std::out_of_range instead of reading past the end.
    static constexpr std::array kPrecisions{"Unknown", "Estimated", "PublisherProvided", "Precise"};
    Services::Get().attribution->RecordAdImpression(ToJson(PaidImpressionRecord{
        unitId, value.currencyCode, ad.response.responseId, value.micros,
        ad.response.mediationAdapterClassName, kPrecisions.at(static_cast<std::size_t>(value.precision))}));
}

}  // namespace fairgrove
