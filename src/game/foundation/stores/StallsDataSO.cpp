/*
 * Reads and writes the stall list through a wrapper object whose "stalls" field holds the array. A
 * read takes no account of the parse mode and swaps the whole list once the parse has succeeded.
 */
#include "game/foundation/stores/StallsDataSO.h"

namespace fairgrove {

StallsDataSO::StallsDataSO()
    : DataStore({.key = PLAYER_STALLS_KEY,
                 .loaded = "Loaded Stalls Data: ",
                 .parsed = "✅ Parsed JSON into RideData inside SO",
                 .missing = "No saved Stalls Data found!",
                 .saved = "Saved Stalls Data: ",
                 .badSeed = "Failed to parse JSON into RideDataWrapper."}) {}

void StallsDataSO::Read(std::string_view json, Parse) { stallData = FromJson<StallDataWrapper>(json).stalls; }

std::string StallsDataSO::Write() { return ToJson(StallDataWrapper{stallData}); }

}  // namespace fairgrove
