#pragma once

#include <string_view>

namespace fairgrove {

/// The kinds of attraction. Saved as these numbers.
enum class ObjectName {
    BoatRide,
    RollerCoaster,
    BalloonStand,
    BumperCars,
    IceCreamStand,
    FerrisWheel,
    PopCornStand,
    MerryGoRound,
};

constexpr bool IsStall(ObjectName kind) {
    return kind == ObjectName::BalloonStand || kind == ObjectName::IceCreamStand ||
           kind == ObjectName::PopCornStand;
}

/// The enumerator's own name, such as "BoatRide".
std::string_view NameOf(ObjectName kind);

}  // namespace fairgrove
