/*
 * Starts a wave on the upper-body layer of a character in the trigger and fades it out afterwards.
 * Stay events enter each animator once in a list and renew its time. An exit, a gap in those
 * events longer than the grace time, or disabling takes it off again.
 */
#include "game/entrance/gates/UpperBodyWaveOnStay.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace fairgrove {

Animator* UpperBodyWaveOnStay::AnimatorOf(const Collider& other) const {
    const bool counts =
        (reactToLayers & MaskOf(other.GetNode().layer)) && (requiredTag.empty() || other.HasTag(requiredTag));
    return counts ? other.GetNode().GetInParents<Animator>() : nullptr;
}

void UpperBodyWaveOnStay::OnTriggerStay(Collider& other) {
    Animator* animator = AnimatorOf(other);
    if (!animator) return;
    // A character already listed only has its time renewed, so the fade into the wave is not begun
    // again at each event.
    const auto known = std::ranges::find_if(
        _startedHere, [animator](const Waver& waver) { return waver.animator == animator; });
    if (known != _startedHere.end()) {
        known->lastSeen = Time::Now();
        return;
    }
    _startedHere.push_back({animator, Time::Now()});
    animator->SetLayerWeight(upperBodyLayer, 1);
    animator->CrossFade(stateWave, crossFade, upperBodyLayer);
}

template <class Predicate>
void UpperBodyWaveOnStay::StopWaving(Predicate done) {
    std::erase_if(_startedHere, [&](const Waver& waver) {
        if (!done(waver)) return false;
        // The animator may have been destroyed meanwhile; its entry is removed all the same.
        if (waver.animator) waver.animator->CrossFade(stateEmpty, crossFade, upperBodyLayer);
        return true;
    });
}

void UpperBodyWaveOnStay::OnTriggerExit(Collider& other) {
    StopWaving([leaver = AnimatorOf(other)](const Waver& waver) { return waver.animator == leaver; });
}

void UpperBodyWaveOnStay::OnUpdate() {
    // With a grace of 0.25, a character last seen at 10.0 is still waving at 10.2 and is stopped
    // at 10.3.
    StopWaving([this](const Waver& waver) { return Time::Now() - waver.lastSeen > graceSeconds; });
}

void UpperBodyWaveOnStay::OnDisable() {
    StopWaving([](const Waver&) { return true; });
}

}  // namespace fairgrove
