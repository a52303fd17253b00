/*
 * Plays a notice as one tween sequence: it grows and fades in, holds, then shrinks and fades out,
 * 1.95 s in all with the default times. Hide is also the reset from which Show starts, so a
 * repeated notice begins again from nothing.
 */
#include "game/gathering/nodes/LevelNotice.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/widgets/KeepOnScreen.h"

namespace fairgrove {
namespace {

constexpr float kMinInterval = 0.25f;

}  // namespace

void LevelNotice::OnCreate() {
    lockGroup = &GetNode().GetOrAdd<CanvasGroup>();
    Hide();
}

void LevelNotice::Hide() {
    _lockSeq.Kill();
    GetNode().SetLocalScale(0);
    // The group is null until OnCreate has run.
    if (lockGroup) lockGroup->alpha = 0;
    if (keepOnScreen) keepOnScreen->SetEnabled(false);
}

void LevelNotice::Show(int level) {
    // Each notice has its own limit: a call less than 0.25 s after the last accepted one is
    // dropped, so that rapid calls do not keep restarting it.
    if (Time::Now() < _nextLockToastAt) return;
    _nextLockToastAt = Time::Now() + kMinInterval;
    if (shown && shown.Get() != this) shown->Hide();
    shown = this;
    Hide();
    lockText->text = fmt::format("Level {}", level);
    // Has to follow Hide, which switches it off.
    if (keepOnScreen) keepOnScreen->SetEnabled(true);
    _lockSeq = tween::Sequence(*this)
                   .Append(tween::Scale(GetNode(), 1, showDur).SetEase(Ease::OutBack))
                   .Join(tween::Fade(*lockGroup, 1, showDur))
                   .AppendInterval(holdDur)
                   .Append(tween::Scale(GetNode(), 0, hideDur).SetEase(Ease::InBack))
                   .Join(tween::Fade(*lockGroup, 0, hideDur))
                   .OnComplete(this, [this] {
                       lockText->text.clear();
                       if (keepOnScreen) keepOnScreen->SetEnabled(false);
                   });
}

}  // namespace fairgrove
