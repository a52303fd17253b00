#pragma once

#include <string>

#include "engine/core/Json.h"

namespace fairgrove {

struct Transaction {
    std::string productId;
    std::string currencyCode;
    int quantity = 1;
    double unitPrice = 0;
    std::string transactionId;
    std::string purchaseData;
    std::string signature;

    JSON_FIELDS(productId, currencyCode, quantity, unitPrice, transactionId, purchaseData, signature)
};

/// Learns what installs go on to earn.
class IAttribution {
public:
    enum class AppStore { GooglePlay };

    virtual ~IAttribution() = default;
    /// `apiKey` is a secret: never log it.
    virtual void Connect(const std::string& apiKey, AppStore store) = 0;
    virtual void RecordTransaction(const Transaction& transaction) = 0;
    virtual void RecordAdImpression(const std::string& json) = 0;
};

}  // namespace fairgrove
