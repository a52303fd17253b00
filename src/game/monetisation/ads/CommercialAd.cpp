/*
 * Counts real seconds until a break is due, then asks for an interstitial. The check is armed
 * through DelayInit, which does nothing until the boat ride's upgrade is completed. Once the count
 * reaches AdDuration, OnUpdate clears it and starts a routine that waits for a good moment to
 * load. The next break needs another call of Init or DelayInit.
 */
#include "game/monetisation/ads/CommercialAd.h"

#include "engine/core/Time.h"
#include "game/attractions/plots/ItemSelectionUI.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/windows/UIManager.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/monetisation/ads/CommercialBreakWindow.h"
#include "game/progression/tasks/TaskManager.h"

namespace fairgrove {
namespace {

bool BreaksHaveBegun() { return Installer().taskManager->IsCompleted(TaskIds::UpgradeBoatRide); }

CommercialBreakWindow& Overlay() { return *UIManager::Instance->commercialBreakWindow; }

}  // namespace

bool CommercialAd::IsGoodMomentForABreak() {
    return GamePlayUI::IsOnScreen() && !UIManager::Instance->itemSelectionUI->GetNode().IsActive();
}

void CommercialAd::OnEnable() {
    TaskManager::OnTaskChanged.Add(this, [this](TaskData*) { ShowTask(); });
}

void CommercialAd::OnDisable() { TaskManager::OnTaskChanged.Remove(this); }

void CommercialAd::ShowTask() {
    // The flag is exchanged only once the upgrade is completed, so earlier task changes do not use
    // up the single first start.
    if (BreaksHaveBegun() && !std::exchange(checkTaskOneTime, true)) Init(true);
}

void CommercialAd::Init(bool isFirst) {
    AdDuration = isFirst ? firstDuration : secondDuration;
    DelayInit();
}

void CommercialAd::DelayInit() {
    if (!BreaksHaveBegun()) return;
    startChecking = true;
    ResumeStopWatch();
}

double CommercialAd::Elapsed() const {
    // `counted` holds the finished stretches and `runningSince` the start of the current one: 2
    // counted, started at 10 and now 13 gives 5.
    return counted + (runningSince ? Time::RealNow() - *runningSince : 0);
}

void CommercialAd::pauseStopWatch() {
    counted = Elapsed();
    runningSince.reset();
    Overlay().Close();
}

void CommercialAd::ResumeStopWatch() {
    // A stopwatch that already runs keeps its start, or the seconds since then would be lost.
    if (!runningSince) runningSince = Time::RealNow();
}

void CommercialAd::StopStopWatch() {
    counted = 0;
    runningSince = Time::RealNow();
    watchAdDelay.Stop();
    Overlay().Close();
}

void CommercialAd::OnUpdate() {
    if (!startChecking || !CheckIfCanShowCommercial()) return;
    counted = 0;
    runningSince.reset();
    // Disarmed here, so that a break that is due starts one load and not one on every update.
    startChecking = false;
    watchAdDelay = Restart(watchAdDelay, LoadWhenFree());
}

Routine CommercialAd::LoadWhenFree() {
    while (!IsGoodMomentForABreak()) co_await NextFrame();
    AdConfiguration::instance->LoadInterstitial();
}

}  // namespace fairgrove
