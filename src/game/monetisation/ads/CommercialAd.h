#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace fairgrove {

/// Times the advert breaks, in real seconds, from the boat ride's upgrade on.
class CommercialAd : public Component {
public:
    float firstDuration = 5;
    float secondDuration = 5;  ///< Before every later break.

    /// Whether the player is out in the park, with no window to interrupt.
    static bool IsGoodMomentForABreak();

    void Init(bool isFirst);
    /// Goes on counting from what the stopwatch holds.
    void DelayInit();
    void pauseStopWatch();
    void ResumeStopWatch();
    /// Starts the count from nothing, and calls off a break that is on its way.
    void StopStopWatch();
    bool CheckIfCanShowCommercial() const { return Elapsed() >= AdDuration; }

private:
    void OnCreate() override { AdDuration = firstDuration; }
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void ShowTask();
    Routine LoadWhenFree();
    double Elapsed() const;

    float AdDuration = 0;
    bool startChecking = false;
    bool checkTaskOneTime = false;
    double counted = 0;
    std::optional<double> runningSince;
    RoutineHandle watchAdDelay;
};

}  // namespace fairgrove
