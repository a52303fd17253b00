/*
 * Sells a boost, stores its end as wall-clock time and counts down to it. A purchase reaches the
 * derived class through Activate, and Extend then moves the end, saves it and calls Run. Run
 * applies the effect and starts Countdown, which at the end takes the effect off and clears the
 * stored state.
 */
#include "game/monetisation/boosters/TimedBooster.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/monetisation/boosters/WorldSpaceSpeedBoostView.h"

namespace fairgrove {

void TimedBooster::BuyWithAd() {
    AdConfiguration& ads = *AdConfiguration::instance;
    if (ads.GetRewardedAdStatus()) ads.ShowRewarded(this, [this] { Activate(minutes * 60); });
}

void TimedBooster::BuyWith(ResourceType type, int cost) {
    if (Wallet().Spend(type, cost)) Activate(minutes * 60);
}

bool TimedBooster::Resume() {
    constexpr std::int64_t kFarFuture = std::int64_t{1} << 40;
    // Text that does not parse counts as 0, which means no boost. The cap on large values leaves
    // room for Extend to add seconds without overflow.
    const std::int64_t stored = ParseInt64(Prefs::GetString(KeyEndUnix)).value_or(0);
    _endUnix = Prefs::GetInt(KeyActive) == 1 ? std::min(stored, kFarFuture) : 0;
    if (IsActive(WallClock::NowUnix())) Run();
    return _tickCo.IsRunning();
}

void TimedBooster::Extend(int seconds) {
    // With 1000 as now and an end of 1060, 120 seconds more give 1180; with an end of 900, already
    // past, they give 1120.
    _endUnix = std::max(WallClock::NowUnix(), _endUnix) + seconds;
    SaveState(true);
    Run();
}

void TimedBooster::SaveState(bool active) {
    Prefs::SetInt(KeyActive, active);
    Prefs::SetString(KeyEndUnix, std::to_string(active ? _endUnix : 0));
    Prefs::Flush();
}

void TimedBooster::Run() {
    Apply(true);
    if (view) view->ShowRunning();
    _tickCo = Restart(_tickCo, Countdown());
}

Routine TimedBooster::Countdown() {
    while (IsActive(WallClock::NowUnix())) {
        const std::int64_t left = _endUnix - WallClock::NowUnix();
        if (view) view->SetTimerText(fmt::format("{:02}:{:02}", left / 60, left % 60));
        co_await Seconds(0.25f);
    }
    Apply(false);
    SaveState(false);
    if (!view) co_return;
    view->ShowIdle();
    view->Hide();
}

}  // namespace fairgrove
