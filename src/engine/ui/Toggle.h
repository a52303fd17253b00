#pragma once

#include "engine/ui/Control.h"

namespace fairgrove {

/// Flips between on and off at each tap.
class Toggle : public Control {
public:
    Node* checkmark = nullptr;  ///< Shown while it is on.
    Event<bool> onValueChanged;

    static inline Event<Toggle&> onAnyValueChanged;

    void SetOn(bool value);

private:
    void OnPointerUp(bool inside) override;

    bool isOn = false;
};

}  // namespace fairgrove
