#pragma once

#include "engine/core/Color.h"
#include "game/foundation/records/ObjectName.h"

namespace fairgrove {

inline constexpr int kVariants = 3;

/// How an attraction is painted and how richly it is trimmed.
struct Livery {
    Color main;    ///< Hulls, cars and the stripes of canopies.
    Color frame;   ///< What holds it up.
    Color accent;  ///< Trim and ornaments.
    int variant = 0;
    int level = 0;  ///< From 0.
};

/// A variant that does not exist gives the nearest that does.
Livery LiveryOf(ObjectName kind, int variant, int level = 0);

}  // namespace fairgrove
