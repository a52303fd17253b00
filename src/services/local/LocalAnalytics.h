/*
 * Analytics without a tracking question, whose events go to a file.
 */
#pragma once

#include "services/Analytics.h"

namespace fairgrove {

/// Writes design events to the ReportFile.
class LocalAnalytics : public IAnalytics {
public:
    bool NeedsTrackingAuthorization() const override { return false; }
    // Answers before it returns, so the listener must be ready when it asks.
    void RequestTrackingAuthorization(ITrackingListener& listener) override {
        listener.OnTrackingNotDetermined();
    }
    void Initialize() override;
    void NewDesignEvent(std::string_view name, std::optional<float> value) override;
};

}  // namespace fairgrove
