/*
 * Runs a countdown, then shows the interstitial and closes. Show starts the countdown afresh even
 * if one is running, and Close stops it and hides the window through its alpha.
 */
#include "game/monetisation/ads/CommercialBreakWindow.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/monetisation/ads/CommercialAd.h"

namespace fairgrove {

void CommercialBreakWindow::Show() {
    SetAlpha(1);
    timerText->text = "5s";
    fillBar->fillAmount = 0;
    a = Restart(a, Countdown());
}

void CommercialBreakWindow::Close() {
    StopCountdown();
    SetAlpha(0);
}

void CommercialBreakWindow::SetAlpha(float alpha) {
    CanvasGroup->alpha = alpha;
    CanvasGroup->interactable = CanvasGroup->blocksRaycasts = false;
}

void CommercialBreakWindow::DelayInvoking() {
    AdConfiguration::instance->ShowInterstitial();
    Close();
}

Routine CommercialBreakWindow::Countdown() {
    // The timer gains two for each second of Time::Delta, so reaching 4 takes about two seconds.
    // At 1.5 the text is "3s" and the bar stands at 0.375.
    for (float timer = 0; timer < 4;) {
        while (!CommercialAd::IsGoodMomentForABreak()) co_await NextFrame();
        timer += 2 * Time::Delta();
        timerText->text = fmt::format("{}s", static_cast<int>(5 - timer));
        fillBar->fillAmount = timer * 0.25f;
        co_await NextFrame();
    }
    fillBar->fillAmount = 1;
    DelayInvoking();
}

}  // namespace fairgrove
