#pragma once

#include "engine/tween/Tween.h"
#include "game/attractions/rides/motions/RideMotion.h"

namespace fairgrove {

/// Rocks the boat about its pivot's X axis, then brings it to rest.
class BoatSwing : public RideMotion {
public:
    Node* pivot = nullptr;     ///< This component's own node when not set.
    float swingAngle = 30;     ///< Degrees to either side.
    float swingDuration = 1;   ///< Seconds from one side to the other.
    float totalRideTime = 10;  ///< Unscaled seconds until it starts to settle.
    int count = 0;             ///< Runs ended.

    bool IsPlaying() const override { return playing; }
    void Play(Action onComplete) override;
    /// The run ends half a second later, with the boat level.
    void Stop() override;

private:
    Node& Pivot() const { return pivot ? *pivot : GetNode(); }
    /// Takes over from whichever swing is under way.
    Tween& SwingTo(float degrees, float seconds);

    Tween swingTween;
    Tween rideTimer;
    bool playing = false;
};

}  // namespace fairgrove
