#pragma once

#include "engine/ui/Control.h"

namespace fairgrove {

/// Flips between on and off at each tap.
class Toggle : public Control {
public:
    Node* checkmark = nullptr;  ///< Shown while it is on.
    Event<bool> onValueChanged;

    bool IsOn() const;
    void SetOn(bool value);
};

}  // namespace fairgrove
