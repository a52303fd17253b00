#pragma once

#include "engine/core/Event.h"

namespace fairgrove {

class VisitorAgent;

/// The little scene in which a stall's customer steps up, takes the goods and leaves.
class ISallMotion {
public:
    virtual ~ISallMotion() = default;

    virtual bool IsPlaying() const = 0;
    /// Serves the visitor last set, if there is one.
    virtual void Play(Action onComplete) = 0;
    virtual void SetVisitor(VisitorAgent* visitor) = 0;
    /// Calls and forgets the completion action.
    virtual void Stop() = 0;
};

}  // namespace fairgrove
