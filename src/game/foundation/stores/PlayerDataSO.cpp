#include "game/foundation/stores/PlayerDataSO.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace fairgrove {

PlayerDataSO::PlayerDataSO()
    : DataStore({.key = PLAYER_DATA_KEY,
                 .loaded = "Player data loaded: ",
                 .parsed = "✅ Parsed JSON into Player Data inside SO",
                 .missing = "No saved player data found!",
                 .saved = "Player data saved: "}) {}

void PlayerDataSO::Read(std::string_view json, Parse parse) { ReadInto(PlayerData, json, parse); }

std::string PlayerDataSO::Write() { return ToJson(PlayerData); }

void PlayerDataSO::FixUpSeed() { Prefs::DeleteKey("hand_select_ride_shown"); }

void PlayerDataSO::Editor_ResetToDefaults() {
    Read(jsonData, Parse::Overwrite);
    Save();
    Log::Info("PlayerDataSO: reset to defaults in Editor.");
}

void PlayerDataSO::Editor_DeleteSaved() {
    Prefs::DeleteKey(PLAYER_DATA_KEY);
    Prefs::Flush();
    Log::Info("PlayerDataSO: saved data deleted.");
}

}  // namespace fairgrove
