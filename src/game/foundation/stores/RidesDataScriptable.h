#pragma once

#include "game/foundation/records/RideData.h"
#include "game/foundation/stores/DataStore.h"

namespace fairgrove {

/// The store of the ride records. A load replaces the list.
class RidesDataScriptable : public DataStore {
public:
    static constexpr std::string_view PLAYER_RIDES_KEY = "RideData";

    struct RideDataWrapper {
        std::vector<fairgrove::RideData> rides;

        JSON_FIELDS(rides)
    };

    std::vector<fairgrove::RideData> RideData;

    RidesDataScriptable();
    void LoadFromJson() { Load(); }
    void SaveToJson() { Save(); }
    /// Exports the records as a seed, without any payments.
    void SaveToJsonFile();

private:
    void Read(std::string_view json, Parse parse) override;
    std::string Write() override;
};

}  // namespace fairgrove
