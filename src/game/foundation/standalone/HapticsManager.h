/*
 * Passes vibrations, given as lengths in milliseconds, to the haptics service behind one switch,
 * which `Cancel` does not consult.
 */
#pragma once

#include <algorithm>

#include "engine/core/AppLocal.h"
#include "services/Services.h"

namespace fairgrove {

/// Vibrations of a given length.
struct HapticsManager {
    static inline AppStatic<bool> Enabled{true};

    static void Light() { Vibrate(20); }
    static void Medium() { Vibrate(40); }
    static void Heavy() { Vibrate(70); }
    static void Selection() { Vibrate(15); }
    // Zero and negative lengths become 1, so the service is asked for at least a millisecond.
    static void OneShotMs(int milliseconds) { Vibrate(std::max(milliseconds, 1)); }
    static void Vibrate(int milliseconds) {
        if (*Enabled) Services::Get().haptics->VibrateFor(milliseconds);
    }
    static void Cancel() { Services::Get().haptics->Cancel(); }
};

}  // namespace fairgrove
