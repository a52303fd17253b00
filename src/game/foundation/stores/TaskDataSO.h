#pragma once

#include "game/foundation/records/PlayerTaskData.h"
#include "game/foundation/stores/DataStore.h"

namespace fairgrove {

/// The store of the task chain. A load replaces the tasks, so take pointers to them afterwards.
class TaskDataSO : public DataStore {
public:
    static constexpr std::string_view PLAYER_TASK_KEY = "playerTaskData";

    PlayerTaskData playerTaskData;

    TaskDataSO();
    void LoadFromJson() { Load(); }
    void SaveToJson() { Save(); }
    void SaveToJsonFile() { Export("TaskData.json"); }
    void ResetTaskProgress();

private:
    void Read(std::string_view json, Parse parse) override;
    std::string Write() override;
    void LogLoaded(std::string_view json) const override;
};

}  // namespace fairgrove
