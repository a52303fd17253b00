#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

class Machine;

/// Brings out each machine, which starts inactive, once the player's level allows it.
class ResourceMachinesManager : public Component {
public:
    static constexpr int kElectronicsLevel = 5, kNutsAndBoltsLevel = 7, kTokensLevel = 9, kArcadeLevel = 9;

    Machine* metalToElectronics = nullptr;
    Machine* metalToNutsAndBolts = nullptr;
    Machine* woodToTokens = nullptr;
    Machine* arcadeMachine = nullptr;

private:
    void OnEnable() override;
    void OnStart() override { SetValues(); }
    void OnDisable() override;
    void SetValues();
};

}  // namespace fairgrove
