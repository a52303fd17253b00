#pragma once

#include "game/foundation/records/PlayerUpgradeData.h"
#include "game/foundation/stores/DataStore.h"

namespace fairgrove {

/// The store of the upgrade ladder. It starts from the authored record and is first saved at a purchase.
class UpgradeData : public DataStore {
public:
    static constexpr std::string_view PLAYER_UPGRADE_KEY = "playerUpgradeData";

    PlayerUpgradeData playerUpgradeData;

    UpgradeData();
    void LoadFromJson() { Load(); }
    void SaveToJson() { Save(); }

    void EnsureLoadedOrSeed();
    void ResetData();

private:
    void Read(std::string_view json, Parse parse) override;
    std::string Write() override;
    void StartAfresh() override;
    void NormalizeTypes();
};

}  // namespace fairgrove
