/*
 * Shows the share of the way that matches the time passed: from 0 to 100 over 2 seconds, 25 after
 * half a second.
 */
#include "game/progression/missions/Counting.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace fairgrove {

Routine CountBetween(int from, int to, float seconds, std::function<void(int)> show) {
    for (float t = 0; t < seconds;) {
        t += Time::UnscaledDelta();
        show(RoundToInt(from + (to - from) * std::min(1.0, 1.0 * t / seconds)));
        co_await NextFrame();
    }
    // Ends on the exact target, also when `seconds` is zero and the loop never runs.
    show(to);
}

}  // namespace fairgrove
