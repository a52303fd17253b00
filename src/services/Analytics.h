#pragma once

#include <optional>
#include <string_view>

namespace fairgrove {

/// Hears the user's answer to the question whether the game may track them.
class ITrackingListener {
public:
    virtual ~ITrackingListener() = default;
    virtual void OnTrackingNotDetermined() = 0;
    virtual void OnTrackingRestricted() = 0;
    virtual void OnTrackingDenied() = 0;
    virtual void OnTrackingAuthorized() = 0;
};

/// Counts named moments of play.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    /// Whether the platform wants the user asked before Initialize.
    virtual bool NeedsTrackingAuthorization() const = 0;
    virtual void RequestTrackingAuthorization(ITrackingListener& listener) = 0;
    virtual void Initialize() = 0;
    virtual void NewDesignEvent(std::string_view name, std::optional<float> value) = 0;
};

/// Sends a design event through the running App's analytics.
void SendDesignEvent(std::string_view name, std::optional<float> value = {});

}  // namespace fairgrove
