/*
 * Ties the task record to the shared store and can clear the progress of every task.
 */
#include "game/foundation/stores/TaskDataSO.h"

#include "engine/core/Log.h"

namespace fairgrove {

TaskDataSO::TaskDataSO()
    : DataStore({.key = PLAYER_TASK_KEY,
                 .parsed = "✅ Parsed JSON into Player Task Data inside SO",
                 .missing = "No saved Task Data found!",
                 .saved = "Saved Task Data: "}) {}

void TaskDataSO::Read(std::string_view json, Parse parse) { ReadInto(playerTaskData, json, parse); }

std::string TaskDataSO::Write() { return ToJson(playerTaskData); }

// Logs the number of tasks in place of the JSON text, which is why the constructor sets no loaded
// message.
void TaskDataSO::LogLoaded(std::string_view) const {
    Log::Info("Loaded Task Data ({}).", playerTaskData.tasks.size());
}

void TaskDataSO::ResetTaskProgress() {
    // The flags are cleared before Save, which writes the record as it stands. The tasks' other
    // fields are kept.
    for (TaskData& task : playerTaskData.tasks) task.isCompleted = task.isRewarded = false;
    Log::Info("TaskDataSO: progress flags cleared (isCompleted/isRewarded).");
    Save();
}

}  // namespace fairgrove
