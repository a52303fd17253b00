#pragma once

#include "engine/ui/Control.h"

namespace fairgrove {

/// Fires when a finger is lifted on it, and is drawn squashed while it is held.
class Button : public Control {
public:
    Event<> onClick;
    /// Raised just before `onClick`, for listeners such as the click sound that outlive `onClick.Clear()`.
    Event<> onFeedback;
    bool squashes = true;
};

}  // namespace fairgrove
