/*
 * Lends the camera to a running ride and gives it back when the ride ends. TryStartSpectate picks
 * the look and starts Watch, which polls the motion each frame and calls StopSpectate; the running
 * routine is itself the record that spectating is on.
 */
#include "game/attractions/standalone/RideSpectate.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/App.h"
#include "game/attractions/rides/IRideMotion.h"

namespace fairgrove {

void RideSpectate::OnCreate() {
    if (!cm) cm = FindFirst<CMRideViewController>();
}

bool RideSpectate::CanSpectateNow() const {
    const bool playing = motion && motion->IsPlaying();
    Log::Info("Play check {}", TrueOrFalse(playing));
    return playing && cm && HasView();
}

void RideSpectate::TryStartSpectate() {
    if (IsSpectating() || !motion || !cm) return;
    if (!motion->IsPlaying()) return Log::Info("Not Running");
    // Checks just the two nodes that the chosen type uses, so the other pair may stay unset.
    if (!HasView()) return;
    if (spectateType == SpectateType::Fixed) {
        cm->StartFixedLook(fixedLookTarget, fixedPose, travelToFixedSeconds);
    } else {
        cm->StartFollowLook(rideRoot, followAnchor, travelToRideSeconds, followRot, hardFollowPosition);
    }
    watchCo = Start(Watch());
}

void RideSpectate::StopSpectate() {
    // Makes a repeated stop harmless: the camera is sent back to the player only if a watch was
    // running.
    if (!IsSpectating()) return;
    watchCo.Stop();
    cm->ExitToPlayer(-1);
}

Routine RideSpectate::Watch() {
    while (motion->IsPlaying()) co_await NextFrame();
    StopSpectate();
}

}  // namespace fairgrove
