/*
 * Turns an attraction kind into its text name by using its number as a table index.
 */
#include "game/foundation/records/ObjectName.h"

#include <array>

namespace fairgrove {

std::string_view NameOf(ObjectName kind) {
    // The order must match the enumerators, or kinds get each other's names.
    static constexpr std::array<std::string_view, 8> kNames{"BoatRide",     "RollerCoaster", "BalloonStand",
                                                            "BumperCars",   "IceCreamStand", "FerrisWheel",
                                                            "PopCornStand", "MerryGoRound"};
    const auto index = static_cast<std::size_t>(kind);
    // A negative number becomes a huge index and also gives "Unknown".
    return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace fairgrove
