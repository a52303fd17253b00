#pragma once

#include <memory>
#include <string_view>

#include "services/Ads.h"

namespace fairgrove {

/// Holds at most one advert of one format: loads it, logs its events and shows it. Nothing is retried; each
/// format says when it loads again.
class AdHandler : public Object {
public:
    /// Drops the advert that it holds first.
    void LoadAd();
    void DestroyAd() { ad.reset(); }
    bool CanShow() const { return ad && ad->CanShow(); }
    /// Shows the advert, or loads one when there is none to show.
    void ShowOrLoad(Action onReward = {});
    void HideAd();

protected:
    /// `label` opens each log line. `unexpected` is logged when a load brings neither advert nor error.
    AdHandler(AdRequest request, std::string_view label, std::string_view unexpected = {})
        : request(std::move(request)), label(label), unexpected(unexpected) {}

    virtual void OnLoaded() {}
    virtual void OnPaid(const AdValue&) {}
    virtual void OnClosed() { LoadAd(); }
    virtual void OnFailedToOpen() {}

    const AdRequest request;
    std::shared_ptr<Ad> ad;

private:
    void RegisterEventHandlers();

    const std::string_view label, unexpected;
    int loads = 0;
};

}  // namespace fairgrove
