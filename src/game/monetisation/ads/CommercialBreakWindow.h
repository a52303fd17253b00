#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace fairgrove {

/// The short countdown that warns of an advert break. It takes no touches.
class CommercialBreakWindow : public Component {
public:
    Image* fillBar = nullptr;
    Text* timerText = nullptr;
    fairgrove::CanvasGroup* CanvasGroup = nullptr;

    void Show();
    void Close();
    void StopCountdown() { a.Stop(); }
    /// Shows the interstitial and closes.
    void DelayInvoking();

private:
    void SetAlpha(float alpha);
    Routine Countdown();

    RoutineHandle a;
};

}  // namespace fairgrove
