#pragma once

namespace fairgrove {

/// The time for which a VIP holds a gate, on the game clock. It stands still while an advert is under way.
class VipCountdown {
public:
    float vipLogEvery = 1;  ///< Seconds between log lines.

    void Begin(float seconds);
    void Pause();
    void Resume();
    void End() { vipBlocking = vipBlockingPaused = false; }
    /// Logs the time left when that is due, and returns whether it has run out.
    bool Tick();

    bool IsBlocking() const { return vipBlocking; }
    bool IsPaused() const { return vipBlockingPaused; }
    /// From 1 down to 0.
    float FractionLeft() const;

private:
    float Remaining() const;

    bool vipBlocking = false;
    bool vipBlockingPaused = false;
    double vipBlockEndTime = 0;
    float vipBlockRemaining = 0;  ///< While paused.
    float vipBlockTotal = 0;
    double vipNextLogAt = 0;
};

}  // namespace fairgrove
