/*
 * Turns a resource or an attraction into its icon's name, using the enum's value as an index. The
 * tables must follow the enums' order, and `at` throws on a value past the end.
 */
#include "content/screens/Icons.h"

#include <array>

namespace fairgrove {

std::string IconOf(ResourceType type) {
    static constexpr std::array kIcons{"coin", "wood", "metal", "xp",    "electronics",
                                       "nuts", "gem",  "token", "ticket"};
    return kIcons.at(static_cast<std::size_t>(type));
}

std::string IconOf(ObjectName kind) {
    static constexpr std::array kIcons{"boat",     "coaster", "balloon", "bumper",
                                       "icecream", "ferris",  "popcorn", "carousel"};
    return kIcons.at(static_cast<std::size_t>(kind));
}

}  // namespace fairgrove
