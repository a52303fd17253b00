/*
 * Passes purchases and the revenue of paid adverts on to an attribution service. A purchase enters
 * through OnProcessPurchase, which IAPHandler calls with the bought product and its receipt.
 * Advert revenue enters through the four SendCustomPaidEvent methods, which all end in
 * SendPaidEvent. Connect runs from OnStart, and other code reaches the component through the
 * static instance.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/Ads.h"
#include "services/Attribution.h"
#include "services/Store.h"

namespace fairgrove {

struct PaidImpressionRecord {
    std::string ad_unit_id;
    std::string currency_code;
    std::string response_id;
    // Millionths of one unit of `currency_code`: 0.0025 is held as 2500.
    std::int64_t value_micros = 0;
    std::string mediation_adapter_class_name;
    std::string precision_type;

    JSON_FIELDS(ad_unit_id, currency_code, response_id, value_micros, mediation_adapter_class_name,
                precision_type)
};

/// Tells the attribution service of purchases and paid impressions.
class AttributionManager : public Component {
public:
    // Must be set before a purchase completes, since IAPHandler calls through it without a null
    // test.
    static inline Ref<AttributionManager> instance;

    std::string androidKey;

    void Connect();
    /// A receipt that cannot be read is not reported.
    void OnProcessPurchase(const Product& product, const std::string& receipt);
    void CompletedAndroidPurchase(const Transaction& transaction);
    void CompletedIosPurchase(Transaction transaction);

    void SendCustomPaidEventForBanner(const Ad& ad, const std::string& unitId, const AdValue& value) {
        SendPaidEvent(ad, unitId, value);
    }
    void SendCustomPaidEventForInterstitial(const Ad& ad, const std::string& unitId, const AdValue& value) {
        SendPaidEvent(ad, unitId, value);
    }
    void SendCustomPaidEventForRewarded(const Ad& ad, const std::string& unitId, const AdValue& value) {
        SendPaidEvent(ad, unitId, value);
    }
    void SendCustomPaidEventForAppOpen(const Ad& ad, const std::string& unitId, const AdValue& value) {
        SendPaidEvent(ad, unitId, value);
    }
    /// Reports every paid impression of `ad` from now on.
    void SubscribeToImpressions(Ad& ad, const std::string& unitId);

private:
    void OnCreate() override;
    void OnStart() override { Connect(); }
    void OnApplicationPause(bool paused) override;
    // The advert's format is no parameter, so a banner and a rewarded advert are told apart here
    // only by `ad` and `unitId`.
    void SendPaidEvent(const Ad& ad, const std::string& unitId, const AdValue& value);

    std::string key;
};

}  // namespace fairgrove
