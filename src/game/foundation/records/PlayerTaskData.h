#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace fairgrove {

/// One task of the chain that guides the first play.
struct TaskData {
    std::string taskID;
    std::string description;
    int points = 100;  ///< XP.
    int targetCount = 1;
    int currentCount = 0;
    bool isCompleted = false;
    bool isRewarded = false;
    bool showFootSteps = false;  ///< Draws the guide line.
    bool showResources = false;  ///< The card shows what it costs.
    bool panAndWait = false;     ///< The chain moves on through a camera pan.

    JSON_FIELDS(taskID, description, points, targetCount, currentCount, isCompleted, isRewarded,
                showFootSteps, showResources, panAndWait)

    /// The count that completes it.
    int Target() const { return targetCount > 0 ? targetCount : 1; }
};

struct PlayerTaskData {
    std::vector<TaskData> tasks;

    JSON_FIELDS(tasks)
};

}  // namespace fairgrove
