/*
 * Declares the store of the resource record, which is public for direct use. Thin wrappers give
 * the base's load, save and export their public names, and the export has a file name of its own.
 */
#pragma once

#include "game/foundation/records/PlayerResources.h"
#include "game/foundation/stores/DataStore.h"

namespace fairgrove {

/// The store of the yield tables and the converter records.
class ResourceItemSO : public DataStore {
public:
    static constexpr std::string_view PLAYER_RESOURCE_KEY = "playerResources";

    PlayerResources playerResources;

    ResourceItemSO();
    void LoadResourceData() { Load(); }
    void SaveResourceData() { Save(); }
    void SaveToJsonFile() { Export("ResourceData.json"); }

private:
    void Read(std::string_view json, Parse parse) override;
    std::string Write() override;
    void FixUpSeed() override;
};

}  // namespace fairgrove
