#pragma once

#include "engine/core/Log.h"
#include "game/attractions/rides/motions/CoasterTrain.h"

namespace fairgrove {

/// A bench for trying a coaster's track without a ride round it.
class RollerCosterSplineTest : public CoasterTrain {
public:
    RollerCosterSplineTest() { activeFollowerCount = 5; }

    void CM_StartNow() { Play({}); }
    void CM_Pause() { Pause(); }
    void CM_Resume() { Resume(); }
    void CM_Stop() { StopNow(); }

private:
    void OnLapComplete() override { Log::Info("<color=orange> Lapt Complete </color>"); }
};

}  // namespace fairgrove
