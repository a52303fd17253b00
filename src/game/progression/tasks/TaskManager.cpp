/*
 * Runs the task chain on the loaded records: progress is counted on a record, completion pays XP
 * and saves, and for the current task a routine then waits and moves the chain on. LoadChain has
 * to run before the chain can answer or count, as it fills the list and the lookup. OnStart makes
 * sure of that, settles unpaid tasks and announces the current one. From a completion until the
 * next announcement currentTask still points to the finished task, and _advancePending keeps a
 * second advance from starting.
 */
#include "game/progression/tasks/TaskManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/entrance/gates/TicketCounterController.h"
#include "game/entrance/gates/TicketQueueManager.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/hud/UIFlyRouter.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/progression/tasks/NPCTaskSystem.h"
#include "game/progression/tasks/PathDrawer.h"
#include "game/progression/tasks/TaskUIController.h"
#include "services/Analytics.h"

namespace fairgrove {
namespace {

constexpr float kSettleSeconds = 0.5f;  ///< From the HUD being ready to what follows.
constexpr float kPanReturnSeconds = 1;

void ShowGuide(std::string_view entry) {
    if (NPCTaskSystem* guide = Installer().npcSystem) guide->ShowTask(entry);
}

// The sum saturates before it is clamped, so a huge delta cannot overflow: 8 of 10 plus 5 gives
// 10. Target() must not be negative, as std::clamp needs its lower bound to be no greater than the
// upper.
int CountAfter(const TaskData& task, int delta) {
    return std::clamp(SaturatingAdd(task.currentCount, std::max(1, delta)), 0, task.Target());
}

}  // namespace

void TaskManager::LoadChain() {
    // The flag is set before the work, so a load that failed is not tried again either.
    if (std::exchange(loaded, true)) return;
    if (!taskDataSO) taskDataSO = Saved().taskDataSO;
    if (!taskDataSO) {
        Log::Error("TaskManager: TaskDataSO not assigned.");
        return SetEnabled(false);
    }
    taskDataSO->LoadFromJson();
    // These point into the store's own container, which must therefore keep its elements in place
    // from here on.
    for (TaskData& task : taskDataSO->playerTaskData.tasks) taskList.push_back(&task);
    BuildLookup();
    _currentIndex = FindFirstIncomplete(0);
    currentTask = TaskAt(_currentIndex);
}

void TaskManager::OnStart() {
    LoadChain();
    if (!taskDataSO) return;
    // Levels come from tasks alone, and nothing reports a finished task again: an unpaid one would shut
    // the later plots for good.
    for (TaskData* task : taskList) {
        // Two states are left over: completed but not paid, and counted to the target but never
        // marked as completed.
        const bool unsettled = task->isCompleted ? !task->isRewarded : task->currentCount >= task->Target();
        if (unsettled) CompleteAndReward(*task, true);
    }
    // Settling may have completed the very task that LoadChain had found, so the search runs
    // again.
    _currentIndex = FindFirstIncomplete(0);
    ActivateCurrent();
}

void TaskManager::BuildLookup() {
    for (TaskData* task : taskList) {
        // try_emplace keeps the first record when two ids differ only in case or outer spaces.
        if (!IsBlank(task->taskID)) _byId.try_emplace(ToLower(Trim(task->taskID)), task);
    }
}

TaskData* TaskManager::Find(std::string_view taskID) const {
    if (IsBlank(taskID)) return nullptr;
    if (const auto known = _byId.find(ToLower(taskID)); known != _byId.end()) return known->second;
    // The map holds trimmed keys but the asked text is not trimmed, so an id stored with outer
    // spaces and passed on as stored is found only here.
    const auto exact = std::ranges::find(taskList, taskID, &TaskData::taskID);
    return exact == taskList.end() ? nullptr : *exact;
}

TaskData* TaskManager::TaskAt(int index) const {
    return index >= 0 && index < std::ssize(taskList) ? taskList[index] : nullptr;
}

// Returns -1 when no task is left from `start` on. A start past the end is pulled back to the last
// task, which is then checked once more; an empty list skips the loop. Tasks with an empty id are
// passed over, since Find could not reach them.
int TaskManager::FindFirstIncomplete(int start) const {
    const int count = static_cast<int>(taskList.size());
    for (int i = std::max(0, std::min(start, count - 1)); i < count; ++i) {
        if (!taskList[i]->taskID.empty() && !taskList[i]->isCompleted) return i;
    }
    return -1;
}

bool TaskManager::IsCompleted(std::string_view taskId) const {
    // An unknown id counts as not completed, so Report passes it on and AddProgress drops it.
    const auto known = _byId.find(ToLower(taskId));
    return known != _byId.end() && known->second->isCompleted;
}

bool TaskManager::IsCurrent(std::string_view id) const {
    const TaskData* task = TaskAt(_currentIndex);
    return task && !id.empty() && EqualsIgnoreCase(task->taskID, id);
}

void TaskManager::AdvanceToNext() {
    // Looks only forward, so an incomplete task before the current one is not picked up again
    // until the next start. After the chain has ended the index is -1 and the search begins at 0.
    _currentIndex = FindFirstIncomplete(_currentIndex + 1);
    ActivateCurrent();
}

void TaskManager::ActivateCurrent() {
    // An advance still waiting when AdvanceToNext is called directly would otherwise move the
    // chain a second time.
    _advanceCo.Stop();
    _advancePending = false;
    currentTask = TaskAt(_currentIndex);
    if (currentTask) return Announce(*currentTask);
    OnTaskChanged.Raise(nullptr);
    if (Installer().npcSystem) Installer().npcSystem->Hide();
    Log::Info("All tasks completed.");
}

void TaskManager::Announce(TaskData& task) {
    OnTaskChanged.Raise(&task);
    OnTaskProgressVisual.Raise(&task);
    const TicketQueueManager* entrance = TicketQueueManager::Instance;
    if (task.taskID == TaskIds::UpgradeTicketingCounter && entrance && entrance->controller)
        entrance->controller->SecondGateZone();
    ShowGuide(task.taskID);
    _autoPanCo = Restart(_autoPanCo, AutoPanNewCurrentSoon());
}

void TaskManager::Report(std::string_view taskID, int delta) {
    if (!IsCompleted(taskID)) AddProgress(taskID, delta);
}

void TaskManager::AddProgressToCurrent(int delta) {
    if (currentTask) AddProgress(currentTask->taskID, delta);
}

void TaskManager::AddProgress(std::string_view taskID, int delta) {
    TaskData* task = Find(taskID);
    if (!task) return;
    const bool current = IsCurrent(taskID);
    // Below the target, progress is counted. Past this line the count is full or the task
    // completed, and what remains is to pay if that is still due and to move the chain on.
    if (!task->isCompleted && task->currentCount < task->Target()) return Count(*task, delta, current);

    // A task both completed and paid skips this, so repeated calls neither pay nor save again.
    if (!task->isRewarded || !task->isCompleted) CompleteAndReward(*task, !current);
    if (!current || _advancePending) return;
    OnTaskProgressVisual.Raise(task);
    ScheduleAdvance();
}

// Also writes Target() back into the record's targetCount. It does not save, pay or advance; that
// is left to the caller.
bool TaskManager::IncrementProgress(TaskData& task, int delta) {
    task.targetCount = task.Target();
    task.currentCount = CountAfter(task, delta);
    return task.currentCount >= task.targetCount;
}

void TaskManager::Count(TaskData& task, int delta, bool current) {
    task.currentCount = CountAfter(task, delta);
    if (current) OnTaskProgressVisual.Raise(&task);
    // Each path saves once: here while the target is not reached, otherwise inside
    // CompleteAndReward. With a target of 3, a step from 2 to 3 goes on to pay and, if the task is
    // current, to schedule the advance.
    if (task.currentCount < task.Target()) return taskDataSO->SaveToJson();
    CompleteAndReward(task, !current);
    if (current) CompleteCurrent(task);
}

void TaskManager::CompleteCurrent(TaskData& task) {
    if (PathDrawer* line = Installer().pathDrawer) line->StopPath();
    const auto index = std::ranges::find(taskList, task.taskID, &TaskData::taskID) - taskList.begin();
    Log::Info("Completed Task Index is {}", index);
    SendDesignEvent(fmt::format("Task:{}{}", index, task.description));
    if (TaskUIController::instance) TaskUIController::instance->MarkDoneResourceItems();
    if (task.taskID == TaskIds::BuildBoatRide) ShowGuide(NPCTaskSystem::kAfterBoatRideBuild);
    Log::Info("Task: {} - {}", task.taskID, TrueOrFalse(task.panAndWait));
    task.panAndWait ? ScheduleAdvanceWithPan() : ScheduleAdvance();
}

void TaskManager::CompleteAndReward(TaskData& task, bool silent) {
    task.isCompleted = true;
    // isRewarded alone guards the payment, so a task that is completed but unpaid can still be
    // settled, and no task is paid twice.
    if (!task.isRewarded) Wallet().Add(ResourceType::XP, task.points, true, "task-reward");
    task.isRewarded = true;
    taskDataSO->SaveToJson();
    // Silent drops only the sound and the flying XP; the payment and the save have already
    // happened.
    if (silent) return;
    SoundManager::Play("task_done");
    if (UIFlyRouter::instance) UIFlyRouter::instance->StartAnimate({{ResourceType::XP, task.points}});
}

void TaskManager::ScheduleAdvance() {
    // Both schedulers share the flag, so only the first call starts a routine until
    // ActivateCurrent clears it.
    if (!std::exchange(_advancePending, true)) _advanceCo = Start(AdvanceAfterDelay(nextTaskDelay));
}

void TaskManager::ScheduleAdvanceWithPan() {
    if (!std::exchange(_advancePending, true)) _advanceCo = Start(AdvanceAfterPanThenNext());
}

// With the default nextTaskDelay the next task comes after 0.8 + 0.5 = 1.3 seconds at the
// earliest, and later if the HUD is not ready.
Routine TaskManager::AdvanceAfterDelay(float delay) {
    co_await Seconds(delay);
    co_await WaitUntilGameplayUIReady();
    co_await Seconds(kSettleSeconds);
    AdvanceToNext();
}

Routine TaskManager::AdvanceAfterPanThenNext() {
    co_await Seconds(nextTaskDelay);
    co_await WaitUntilGameplayUIReady();
    co_await EndOfFrame();
    co_await Seconds(kSettleSeconds);
    // This runs before AdvanceToNext, so CurrentTask() still gives the finished task during the
    // pan.
    if (TaskUIController::instance) co_await TaskUIController::instance->PanCurrentAndWait();
    co_await Seconds(kPanReturnSeconds);
    AdvanceToNext();
}

Routine TaskManager::AutoPanNewCurrentSoon() {
    co_await NextFrame();
    co_await WaitUntilGameplayUIReady();
    co_await NextFrame();
    // It may have been finished during the wait, and a line drawn to it then would never be taken away.
    if (!currentTask || currentTask->isCompleted) co_return;
    Log::Info("Current Task Before Pan is {}", currentTask->taskID);
    if (TaskUIController::instance) TaskUIController::instance->PanCamera();
}

// Asks once a frame and reads the function afresh each time, so it may be set or cleared during
// the wait. When unset, the wait ends at once.
Routine TaskManager::WaitUntilGameplayUIReady() {
    while (*IsGameplayUIReady && !(*IsGameplayUIReady)()) co_await NextFrame();
}

}  // namespace fairgrove
