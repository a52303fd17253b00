/*
 * Moves the ride list to and from JSON. The list is wrapped both ways, so that the text is an
 * object with a "rides" field and not a bare array.
 */
#include "game/foundation/stores/RidesDataScriptable.h"

namespace fairgrove {

RidesDataScriptable::RidesDataScriptable()
    : DataStore({.key = PLAYER_RIDES_KEY,
                 .loaded = "Loaded Rides Data: ",
                 .parsed = "✅ Parsed JSON into RideData inside SO",
                 .missing = "No saved Rides Data found!",
                 .saved = "Saved Rides Data: ",
                 .badSeed = "Failed to parse JSON into RideDataWrapper."}) {}

void RidesDataScriptable::Read(std::string_view json, Parse) {
    // The list is assigned only after the parse has returned, so a parse that throws leaves the
    // old one whole.
    RideData = FromJson<RideDataWrapper>(json).rides;
}

std::string RidesDataScriptable::Write() { return ToJson(RideDataWrapper{RideData}); }

void RidesDataScriptable::SaveToJsonFile() {
    // Clears the live records and not a copy, so the payments are gone from memory after the
    // export too.
    for (auto& ride : RideData) {
        ride.spawnPaid.clear();
        for (RideLevelData& level : ride.rideLevelData) level.upgradePaid.clear();
    }
    Export("RideData.json");
}

}  // namespace fairgrove
