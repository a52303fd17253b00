#pragma once

#include <optional>
#include <string_view>

#include "game/foundation/records/Resources.h"

namespace fairgrove {

/// What the saved game asks for that task, as its card lists it. Nothing for a task that lists no cost, or
/// whose record or level does not exist.
std::optional<CostList> CostOfTask(std::string_view taskId);

}  // namespace fairgrove
