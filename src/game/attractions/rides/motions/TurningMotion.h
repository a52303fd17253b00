#pragma once

#include "engine/tween/Tween.h"
#include "game/attractions/rides/motions/RideMotion.h"

namespace fairgrove {

/// Turns a part of a ride a whole number of times at an even pace.
class TurningMotion : public RideMotion {
public:
    Node* rotationTransform = nullptr;  ///< Rests without a local rotation.
    float rotationDuration = 10;        ///< Seconds a turn.
    int rotations;

    bool IsPlaying() const override { return swingTween.IsActive(); }
    void Play(Action onComplete) override;
    void Stop() override;

protected:
    /// `oneTurn` is in Euler angles about the part's own axes.
    TurningMotion(Vec3 oneTurn, int rotations) : rotations(rotations), oneTurn(oneTurn) {}

private:
    Vec3 oneTurn;
    Tween swingTween;
};

}  // namespace fairgrove
