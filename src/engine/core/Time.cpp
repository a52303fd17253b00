/*
 * Keeps one set of clocks for the App and moves them together in BeginFrame, so their readings
 * hold still between calls.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/AppLocal.h"

namespace fairgrove {
namespace {

struct Clocks {
    double now = 0, unscaledNow = 0, realNow = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    std::int64_t frame = 0;
};

Clocks& Get() { return AppLocal<Clocks>(); }

}  // namespace

double Time::Now() { return Get().now; }
float Time::Delta() { return Get().delta; }
double Time::UnscaledNow() { return Get().unscaledNow; }
float Time::UnscaledDelta() { return Get().unscaledDelta; }
double Time::RealNow() { return Get().realNow; }
std::int64_t Time::Frame() { return Get().frame; }
void Time::SetScale(float scale) { Get().scale = std::max(0.0f, scale); }

void Time::BeginFrame(double realSeconds) {
    Clocks& clocks = Get();
    realSeconds = std::max(0.0, realSeconds);
    clocks.unscaledDelta = std::min(static_cast<float>(realSeconds), kMaxDelta);
    // A new scale takes effect at the next BeginFrame. With scale 0.5, a frame of 0.5 s counts as
    // 0.1 unscaled and 0.05 scaled, while realNow gains the full 0.5.
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.realNow += realSeconds;
    clocks.unscaledNow += clocks.unscaledDelta;
    clocks.now += clocks.delta;
    ++clocks.frame;
}

}  // namespace fairgrove
