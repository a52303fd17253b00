#pragma once

#include <functional>

#include "engine/scene/Routine.h"

namespace fairgrove {

/// For `co_await`: shows whole numbers from `from` to `to` over `seconds` of unscaled time, one each frame.
Routine CountBetween(int from, int to, float seconds, std::function<void(int)> show);

}  // namespace fairgrove
