#pragma once

#include <span>
#include <string_view>

namespace fairgrove {

/// How one task is put to the player.
struct TaskScript {
    std::string_view taskId;
    const char* icon;
    const char* speech;  ///< The guide's; three short lines at most.
};

/// One for every task.
std::span<const TaskScript> TaskScripts();

}  // namespace fairgrove
