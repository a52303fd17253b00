#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AppLocal.h"
#include "engine/scene/Component.h"
#include "game/foundation/records/PlayerTaskData.h"
#include "game/progression/tasks/TaskIds.h"

namespace fairgrove {

class TaskDataSO;

/// The chain of tasks that guides the first play. One is current at a time, but any can be worked on: a task
/// that is finished ahead of its turn pays quietly and is skipped later.
class TaskManager : public Component {
public:
    /// A task became current; null once the chain is finished.
    static inline Event<TaskData*> OnTaskChanged;
    /// A task became current, or the current one's count changed.
    static inline Event<TaskData*> OnTaskProgressVisual;
    /// While this is set and answers false, the chain neither moves on nor pans.
    static inline AppStatic<std::function<bool()>> IsGameplayUIReady;

    float nextTaskDelay = 0.8f;        ///< Seconds from a completion to the start of the advance.
    TaskDataSO* taskDataSO = nullptr;  ///< The installer's unless set.

    /// Reads the chain, once, so that it can be asked and reported to. The current task is only announced
    /// when this component starts, which is after the plots that the task is about have been restored.
    void LoadChain();

    /// Stays at a task that was just completed until the next is announced. Null after the last.
    TaskData* CurrentTask() const { return currentTask; }
    bool IsCompleted(std::string_view taskId) const;
    bool IsCurrent(std::string_view id) const;

    /// What gameplay calls: adds progress unless the task is completed.
    void Report(std::string_view taskID, int delta = 1);
    /// A delta below 1 counts as 1. Unknown ids are ignored.
    void AddProgress(std::string_view taskID, int delta = 1);
    void AddProgressToCurrent(int delta);
    /// Makes the next incomplete task current at once.
    void AdvanceToNext();
    /// Only counts. Returns whether the target is reached.
    static bool IncrementProgress(TaskData& task, int delta);

private:
    void OnStart() override;

    void BuildLookup();
    TaskData* Find(std::string_view taskID) const;
    TaskData* TaskAt(int index) const;
    int FindFirstIncomplete(int start) const;
    void ActivateCurrent();
    void Announce(TaskData& task);
    void Count(TaskData& task, int delta, bool current);
    void CompleteCurrent(TaskData& task);
    void CompleteAndReward(TaskData& task, bool silent);
    void ScheduleAdvance();
    void ScheduleAdvanceWithPan();
    Routine AdvanceAfterDelay(float delay);
    Routine AdvanceAfterPanThenNext();
    Routine AutoPanNewCurrentSoon();
    static Routine WaitUntilGameplayUIReady();

    std::vector<TaskData*> taskList;  ///< The store's own records.
    TaskData* currentTask = nullptr;
    std::map<std::string, TaskData*> _byId;  ///< By trimmed id in lower case.
    int _currentIndex = -1;
    bool loaded = false;
    bool _advancePending = false;
    RoutineHandle _advanceCo, _autoPanCo;
};

}  // namespace fairgrove
