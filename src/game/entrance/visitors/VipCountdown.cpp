/*
 * Holds the countdown as an end time on the game clock while it runs, and as a stored number of
 * seconds while it is paused; Remaining reads whichever applies. Pause and Resume do nothing
 * unless Begin has started a block.
 */
#include "game/entrance/visitors/VipCountdown.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace fairgrove {

void VipCountdown::Begin(float seconds) {
    vipBlocking = true;
    vipBlockingPaused = false;
    // The floor keeps FractionLeft from dividing by zero when the block lasts no time.
    vipBlockTotal = std::max(seconds, 0.01f);
    vipBlockEndTime = Time::Now() + seconds;
    vipNextLogAt = 0;
    Log::Info("[VIP] Gate block started for {:.1f}s", seconds);
}

void VipCountdown::Pause() {
    if (!vipBlocking || vipBlockingPaused) return;
    // Must be read before the flag is set, because Remaining would then return the old stored
    // value.
    vipBlockRemaining = Remaining();
    vipBlockingPaused = true;
    Log::Info("[VIP] Timer paused with {:.1f}s remaining.", vipBlockRemaining);
}

void VipCountdown::Resume() {
    if (!vipBlocking || !vipBlockingPaused) return;
    vipBlockingPaused = false;
    vipBlockEndTime = Time::Now() + vipBlockRemaining;
    Log::Info("[VIP] Timer resumed. New end at +{:.1f}s.", vipBlockRemaining);
}

bool VipCountdown::Tick() {
    if (Time::Now() >= vipNextLogAt) {
        vipNextLogAt = Time::Now() + vipLogEvery;
        Log::Info("[VIP] {}remaining: {:.1f}s", vipBlockingPaused ? "(PAUSED) " : "", Remaining());
    }
    return !vipBlockingPaused && Remaining() <= 0;
}

float VipCountdown::FractionLeft() const { return vipBlocking ? Clamp01(Remaining() / vipBlockTotal) : 0; }

float VipCountdown::Remaining() const {
    return vipBlockingPaused ? vipBlockRemaining
                             : static_cast<float>(std::max(vipBlockEndTime - Time::Now(), 0.0));
}

}  // namespace fairgrove
