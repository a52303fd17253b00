#pragma once

#include "engine/core/Event.h"
#include "services/Haptics.h"

namespace fairgrove {

/// For a machine without a motor: it only says how long it would have buzzed.
class LocalHaptics : public IHaptics {
public:
    Event<int> onVibration;  ///< Milliseconds.

    void Init() override {}
    void Vibrate(Strength strength) override {
        VibrateFor(strength == Strength::Light ? 20 : strength == Strength::Medium ? 40 : 70);
    }
    void VibrateFor(int milliseconds) override { onVibration.Raise(milliseconds); }
    void Cancel() override {}
};

}  // namespace fairgrove
