/*
 * Looks up an attraction's three colours in a table by kind and variant, then records the variant
 * and level in the result for the models to read. The table needs a row for each kind, in enum
 * order, as the kind is not checked.
 */
#include "content/models/attractions/Livery.h"

#include <algorithm>

#include "content/models/Palette.h"

namespace fairgrove {
namespace {

using namespace palette;

/// In the order of ObjectName.
constexpr Livery kSchemes[][kVariants]{
    {{red, blue, yellow}, {teal, orange, pink}, {purple, yellow, teal}},
    {{red, teal, yellow}, {blue, orange, yellow}, {purple, yellow, pink}},
    {{red, teal, yellow}, {blue, orange, pink}, {purple, pink, yellow}},
    {{orange, blue, yellow}, {teal, red, pink}, {purple, teal, yellow}},
    {{pink, teal, red}, {teal, orange, pink}, {purple, blue, yellow}},
    {{red, blue, yellow}, {orange, teal, pink}, {yellow, purple, teal}},
    {{red, blue, yellow}, {teal, red, pink}, {purple, orange, yellow}},
    {{red, teal, yellow}, {blue, pink, yellow}, {purple, orange, yellow}},
};

}  // namespace

Livery LiveryOf(ObjectName kind, int variant, int level) {
    // Out-of-range variants move to the nearest end, so 5 becomes 2 and -1 becomes 0. The clamped
    // value is also the one stored, which keeps the emblem in step with the colours.
    variant = std::clamp(variant, 0, kVariants - 1);
    Livery look = kSchemes[static_cast<int>(kind)][variant];
    look.variant = variant;
    look.level = level;
    return look;
}

}  // namespace fairgrove
