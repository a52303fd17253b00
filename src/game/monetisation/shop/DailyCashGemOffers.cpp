/*
 * Runs two daily offers whose state is one stored day number each. An offer is free while its
 * stored number differs from today's; claiming it stores today's number, and later presses go
 * through a rewarded advert instead. No step resets the claims at midnight: they go stale when the
 * day number changes, and OnUpdate only has to notice this and redraw the icons.
 */
#include "game/monetisation/shop/DailyCashGemOffers.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/hud/UIFlyRouter.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/progression/missions/MissionReports.h"

namespace fairgrove {
namespace {

// For the log lines only: a bundle of 500 and then 3 gives 500, an empty one 0.
int FirstAmount(const CostList& bundle) { return bundle.empty() ? 0 : bundle.front().cost; }

void Grant(const CostList& bundle) {
    UIFlyRouter::instance->StartAnimate(bundle);
    Wallet().Add(bundle);
}

}  // namespace

void DailyCashGemOffers::OnCreate() {
    cash.button->onClick.Add(this, [this] { OnCashPressed(); });
    gem.button->onClick.Add(this, [this] { OnGemPressed(); });
    EnsureRolloverHandled(GetTodayStamp());
}

void DailyCashGemOffers::OnUpdate() {
    if (GetTodayStamp() != _lastCheckedDayStamp) EnsureRolloverHandled(GetTodayStamp());
}

int DailyCashGemOffers::GetTodayStamp() const {
    using std::chrono::sys_days;
    const auto zone = useLocalTime ? WallClock::Zone::Local : WallClock::Zone::Utc;
    // West of Greenwich the epoch falls on the last day of 1969.
    const bool isWest = WallClock::Midnight(sys_days(), zone) > 0;
    // On 2 January 1970 this gives 1 in UTC, and 1 + 1 = 2 in a local zone west of Greenwich.
    return static_cast<int>(sys_days(WallClock::Today(zone)).time_since_epoch().count()) + isWest;
}

void DailyCashGemOffers::EnsureRolloverHandled(int today) {
    Prefs::SetInt(KEY_LAST_ROLLOVER, today);
    Prefs::Flush();
    _lastCheckedDayStamp = today;
    RefreshAll();
}

bool DailyCashGemOffers::IsFreeAvailable(std::string_view key) const {
    // The default of -1 stands for an offer never claimed; no present-day stamp equals it.
    return Prefs::GetInt(key, -1) != GetTodayStamp();
}

void DailyCashGemOffers::RefreshAll() {
    for (const Offer* offer : {&cash, &gem}) {
        offer->freeIcon->SetActive(IsFreeAvailable(offer->key));
        offer->adIcon->SetActive(!IsFreeAvailable(offer->key));
    }
}

void DailyCashGemOffers::Claim(const Offer& offer) {
    if (!IsFreeAvailable(offer.key)) {
        // An advert leaves the stored day alone, so the offer can be repeated. `offer` is a member
        // of this component, so the reference holds for as long as the component does.
        return AdConfiguration::instance->ShowRewarded(this, [&offer] {
            if (offer.key == KEY_CASH) Log::Info("[Daily] AD CASH +{}", FirstAmount(offer.reward));
            Grant(offer.reward);
            ReportAdWatched();
        });
    }
    Log::Info("[Daily] FREE {} +{}", offer.word, FirstAmount(offer.reward));
    Grant(offer.reward);
    Prefs::SetInt(offer.key, GetTodayStamp());
    Prefs::Flush();
    // Needs the new stamp in place, or the free icon would stay lit.
    RefreshAll();
}

}  // namespace fairgrove
