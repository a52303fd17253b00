#pragma once

#include <algorithm>

#include "engine/core/AppLocal.h"

namespace fairgrove {

/// The factor on every gain of coins. It is 1 at the start of a run and is not saved.
struct BoostRuntime {
    static inline AppStatic<float> IncomeMultiplier{1.0f};

    static void SetIncomeMultiplier(float multiplier) { *IncomeMultiplier = std::max(0.0f, multiplier); }
};

}  // namespace fairgrove
