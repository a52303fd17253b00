#pragma once

#include <span>
#include <string_view>

#include "engine/core/Math.h"

namespace fairgrove {

/// How one task is put to the player.
struct TaskScript {
    std::string_view taskId;
    const char* icon;
    const char* speech;  ///< The guide's; three short lines at most.
    /// Metres from the task's place, toward the avenue and north. The bubble, 4 m wide, must clear the place
    /// and still be in view from it.
    Vec2 guideAt{3.3f, -1.7f};
};

/// One for every task.
std::span<const TaskScript> TaskScripts();

}  // namespace fairgrove
