/*
 * Runs one timed fill at a time: a tween drives the image, and isFilling, which outlasts the
 * tween, holds off the next start.
 */
#include "game/foundation/widgets/FillBarController.h"

#include "engine/ui/UiTweens.h"

namespace fairgrove {

void FillBarController::OnStart() {
    // A fill begun before this component starts must not be wiped.
    if (!isFilling) ResetBar();
}

void FillBarController::StartFilling(const Object* owner, Action onComplete, float seconds) {
    if (isFilling || !fillImage) return;
    isFilling = true;
    ResetBar();
    if (fillbg) fillbg->SetActive(true);
    // ResetBar empties the bar but leaves isFilling set, so an onComplete that starts another fill
    // has to call Fill or StopFilling first.
    currentTween =
        tween::Fill(*fillImage, 1, seconds).OnComplete(this, [this, owner = Ref(owner), onComplete] {
            ResetBar();
            if (owner && onComplete) onComplete();
        });
}

void FillBarController::StopFilling() {
    ResetBar();
    isFilling = false;
}

void FillBarController::ResetBar() {
    if (fillbg) fillbg->SetActive(false);
    currentTween.Kill();
    if (fillImage) fillImage->fillAmount = 0;
}

}  // namespace fairgrove
