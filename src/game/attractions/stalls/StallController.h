#pragma once

#include "game/attractions/Attraction.h"

namespace fairgrove {

class ISallMotion;

/// A built stall. It sells to one visitor at a time.
class StallController : public Attraction {
public:
    ISallMotion* stallMotion = nullptr;
    StallData* data = nullptr;

    void SetData(StallData& record);
    /// Takes the visitor's money and starts the hand-over.
    void StartAnimation(VisitorAgent& agent);

private:
    void OnCreate() override;
    void ApplyLevel() override;
    void PayUpgradeReward(int before, bool byAd) override;
};

}  // namespace fairgrove
