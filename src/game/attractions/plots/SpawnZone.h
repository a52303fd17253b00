#pragma once

#include "game/attractions/funding/PayingZone.h"
#include "game/attractions/plots/ItemSelectionUI.h"

namespace fairgrove {

class Plot;

/// The build zone of a ride's or a stall's plot: takes the cost, asks for a style and builds, once.
class SpawnZone : public PayingZone {
public:
    void Init(Plot& plot);
    void OnOptionSelected(const ItemSelectionUI::Choice& choice);
    /// Returns whether it built.
    bool TrySpawn(int index, bool alreadyPaid);
    bool HasEnoughResources() const;

private:
    void OnFunded() override;
    void OnTriggerExit(Collider& other) override;
    void BuildByAd(int index);
    void OpenTheEntrance();
    void Announce();

    Plot* context = nullptr;
    bool _fundedViaDrain = false;
};

}  // namespace fairgrove
