#pragma once

#include "engine/scene/Component.h"
#include "services/Services.h"

namespace fairgrove {

/// Starts analytics, after asking the user where the platform wants that, whatever the answer.
class AnalyticsIntializer : public Component, public ITrackingListener {
public:
    void OnTrackingNotDetermined() override { Initialize(); }
    void OnTrackingRestricted() override { Initialize(); }
    void OnTrackingDenied() override { Initialize(); }
    void OnTrackingAuthorized() override { Initialize(); }

    static void Test() { SendDesignEvent("test", 4); }

private:
    static void Initialize() { Services::Get().analytics->Initialize(); }

    void OnStart() override {
        IAnalytics& analytics = *Services::Get().analytics;
        analytics.NeedsTrackingAuthorization() ? analytics.RequestTrackingAuthorization(*this) : Initialize();
    }
};

}  // namespace fairgrove
