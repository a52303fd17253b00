#pragma once

#include <string_view>

#include "game/foundation/records/ObjectName.h"

namespace fairgrove {

/// The ids of the tasks that one kind of attraction advances. `upgrade` is empty for some.
struct AttractionTasks {
    std::string_view demolish, build, upgrade, fullyUpgrade;

    static const AttractionTasks& Of(ObjectName kind);
};

}  // namespace fairgrove
