/*
 * Binds the player's record to the shared store: the constructor hands the base a key and its
 * messages, and the overrides turn the record to and from JSON and mend it. The two Editor_
 * methods act on the stored copy, one by parsing the seed text over the record and saving it, the
 * other by deleting the key.
 */
#include "game/foundation/stores/PlayerDataSO.h"

#include <string_view>
#include <vector>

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

void PlayerDataSO::MendStored() {
    // Only damage leaves a balance below 0, and one far below it could never be earned back.
    std::vector<std::string_view> negative;
    for (int type = 0; type < kResourceTypeCount; ++type) {
        int& balance = PlayerData.*PlayerData::BalanceField(static_cast<ResourceType>(type));
        if (balance >= 0) continue;
        // A balance of -40 becomes 0 and its name joins the warning, while 0 and above stay as
        // they are.
        balance = 0;
        negative.push_back(NameOf(static_cast<ResourceType>(type)));
    }
    if (!negative.empty()) Log::Warning("Negative balances read as 0: {}", fmt::join(negative, ", "));
}

void PlayerDataSO::Editor_ResetToDefaults() {
    Read(jsonData, Parse::Overwrite);
    Save();
    Log::Info("PlayerDataSO: reset to defaults in Editor.");
}

void PlayerDataSO::Editor_DeleteSaved() {
    // Only the stored copy goes. The record in memory keeps its values, so a later save writes
    // them back.
    Prefs::DeleteKey(PLAYER_DATA_KEY);
    Prefs::Flush();
    Log::Info("PlayerDataSO: saved data deleted.");
}

}  // namespace fairgrove
