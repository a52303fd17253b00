#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/records/PlayerUpgradeData.h"

namespace fairgrove {

/// The ladder of player upgrades, bought with gems one step at a time. A step changes the saved records once,
/// when it is bought.
class UpgradeManager : public Component {
public:
    Event<> OnUpgradeChanged;  ///< After every purchase.

    static std::vector<UpgradeItem>& Ladder();
    /// -1 when all are done.
    int GetNextClaimableIndex() const;
    bool CanClaim(int index) const;
    void TryClaimUpgrade(int index);

private:
    /// Takes over the flags of saves that kept them under a key of their own.
    void OnStart() override;
};

}  // namespace fairgrove
