#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/foundation/records/Resources.h"

namespace fairgrove {

class WorldSpaceSpeedBoostView;

/// A boost that is bought by the minute and runs to a stored wall-clock time, across restarts.
class TimedBooster : public Component {
public:
    int minutes = 0;  ///< Of one purchase.
    int ticketCost = 1;
    WorldSpaceSpeedBoostView* view = nullptr;

    bool IsActive(std::int64_t now) const { return now < _endUnix; }

protected:
    TimedBooster(std::string_view keyActive, std::string_view keyEndUnix)
        : KeyActive(keyActive), KeyEndUnix(keyEndUnix) {}

    /// Switches the effect itself.
    virtual void Apply(bool on) = 0;
    virtual void Activate(int seconds) = 0;
    virtual void SaveState(bool active);

    void BuyWithAd();
    void BuyWith(ResourceType type, int cost);
    /// Runs on if the stored boost has time left, and returns whether it has.
    bool Resume();
    /// Adds to what is left, or starts from now.
    void Extend(int seconds);
    void StopCountdown() { _tickCo.Stop(); }

private:
    void Run();
    Routine Countdown();

    const std::string_view KeyActive, KeyEndUnix;
    std::int64_t _endUnix = 0;
    RoutineHandle _tickCo;
};

}  // namespace fairgrove
