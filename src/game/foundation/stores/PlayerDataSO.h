/*
 * Declares the player's store. The record is a public member that other code, such as the wallet,
 * reads and changes in place, while the private overrides are the base's hooks for parsing,
 * writing and mending.
 */
#pragma once

#include "game/foundation/records/PlayerData.h"
#include "game/foundation/stores/DataStore.h"

namespace fairgrove {

/// The store of the player's record.
class PlayerDataSO : public DataStore {
public:
    static constexpr std::string_view PLAYER_DATA_KEY = "PlayerData";

    fairgrove::PlayerData PlayerData;

    PlayerDataSO();
    void LoadPlayerData() { Load(); }
    void SavePlayerData() { Save(); }

    void Editor_ResetToDefaults();
    void Editor_DeleteSaved();

private:
    void Read(std::string_view json, Parse parse) override;
    std::string Write() override;
    void FixUpSeed() override;
    void MendStored() override;
};

}  // namespace fairgrove
