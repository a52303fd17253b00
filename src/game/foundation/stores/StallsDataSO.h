#pragma once

#include "game/foundation/records/StallData.h"
#include "game/foundation/stores/DataStore.h"

namespace fairgrove {

/// The store of the stall records. A load replaces the list.
class StallsDataSO : public DataStore {
public:
    static constexpr std::string_view PLAYER_STALLS_KEY = "stallData";

    struct StallDataWrapper {
        std::vector<StallData> stalls;

        JSON_FIELDS(stalls)
    };

    std::vector<StallData> stallData;

    StallsDataSO();
    void LoadFromJson() { Load(); }
    void SaveToJson() { Save(); }
    void SaveToJsonFile() { Export("StallData.json"); }

private:
    void Read(std::string_view json, Parse parse) override;
    std::string Write() override;
};

}  // namespace fairgrove
