/*
 * Reads the ride list from an asset and hands it to the callback before `LoadRideData` returns. A
 * missing file and malformed JSON are both logged and reach the callback as an empty optional.
 */
#include "game/foundation/standalone/LocalJsonDataProvider.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace fairgrove {

void LocalJsonDataProvider::LoadRideData(const OnLoaded& onLoaded) {
    auto rides = Read();
    if (onLoaded) onLoaded(std::move(rides));
}

std::optional<std::vector<RideData>> LocalJsonDataProvider::Read() const {
    auto text = Assets::Read("data/" + fileName + ".json");
    // The .txt name is tried only when the .json one gives nothing, so .json wins if both exist.
    if (!text) text = Assets::Read("data/" + fileName + ".txt");
    if (!text) {
        Log::Error("[LocalJsonDataProvider] File not found: Resources/{}.txt or .json", fileName);
        return std::nullopt;
    }
    try {
        auto rides = FromJson<std::vector<RideData>>(*text);
        Log::Info("[LocalJsonDataProvider] Successfully loaded {} rides.", rides.size());
        return rides;
    } catch (const JsonError&) {
        Log::Error("[LocalJsonDataProvider] Failed to parse RideData. Ensure JSON format is correct.");
        return std::nullopt;
    }
}

}  // namespace fairgrove
