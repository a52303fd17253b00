#pragma once

#include "engine/core/Event.h"

namespace fairgrove {

/// What a ride does once its seats are full.
class IRideMotion {
public:
    virtual ~IRideMotion() = default;

    virtual bool IsPlaying() const = 0;
    /// Starts one run. `onComplete` may be empty; it runs once at the end, unless another Play replaces it.
    virtual void Play(Action onComplete) = 0;
    /// The motion's own end step.
    virtual void Stop() = 0;
};

}  // namespace fairgrove
