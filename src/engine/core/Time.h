#pragma once

#include <cstdint>

namespace fairgrove {

/// The frame clocks, in seconds since the App began. Game time is scaled; unscaled time is not.
class Time {
public:
    static constexpr float kFixedDelta = 1.0f / 60;  ///< The length of a physics step.
    static constexpr float kMaxDelta = 0.1f;         ///< A longer frame counts as this long.

    static double Now();
    static float Delta();
    static double UnscaledNow();
    static float UnscaledDelta();
    /// Real elapsed time, long frames included in full. For stopwatches.
    static double RealNow();
    static std::int64_t Frame();

    /// 0 pauses play.
    static void SetScale(float scale);

private:
    friend class App;
    static void BeginFrame(double realSeconds);
};

}  // namespace fairgrove
