/*
 * Shows the current task on a card and leads the camera to the place that belongs to it.
 * TaskManager's events, heard between OnEnable and OnDisable, bring a new task to ShowTask and a
 * change of count to UpdateProgress; both go on to UpdateResourcesUI, which redraws the cost
 * chips. `taskDataUI` is the task on the card, or null, and later refreshes go by it. The camera
 * methods ask TaskManager for the current task instead, and each has its own set of points.
 */
#include "game/progression/tasks/TaskUIController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/attractions/funding/FundingFillZone.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/camera/CameraManager.h"
#include "game/gathering/player/PlayerController.h"
#include "game/progression/tasks/PathDrawer.h"
#include "game/progression/tasks/TaskCosts.h"
#include "game/progression/tasks/TaskManager.h"
#include "game/progression/tasks/TaskResourceItem.h"

namespace fairgrove {
namespace {

constexpr float kTweenSeconds = 0.25f;
constexpr float kShownY = -200, kHiddenY = 500;

const TaskData* CurrentTask() { return Installer().taskManager->CurrentTask(); }

/// `zone` is null unless it funds exactly `costs`.
int StillNeeded(const TaskData& task, const CostList& costs, std::size_t line, const FundingFillZone* zone) {
    // A single cost equal to the target is measured by the task's own count: target 50 and count
    // 20 leave 30. The subtraction is done in 64 bits so that it cannot overflow, and a count past
    // the target gives 0.
    if (costs.size() == 1 && costs[0].cost == task.targetCount)
        return std::max(0, Saturate(std::int64_t{task.targetCount} - task.currentCount));
    return zone ? zone->GetRemaining(costs[line].resourceType) : costs[line].cost;
}

}  // namespace

void TaskUIController::OnCreate() {
    instance = this;
    BuildLookups();
    Clear();
}

void TaskUIController::OnEnable() {
    TaskManager::OnTaskChanged.Add(this, [this](TaskData* task) { ShowTask(task); });
    TaskManager::OnTaskProgressVisual.Add(this, [this](TaskData* task) { UpdateProgress(task); });
}

void TaskUIController::OnStart() { SlideTo(kShownY); }

void TaskUIController::OnDisable() {
    TaskManager::OnTaskChanged.Remove(this);
    TaskManager::OnTaskProgressVisual.Remove(this);
}

void TaskUIController::BuildLookups() {
    for (const auto& [id, sprite] : taskSprites) {
        // Entries without an id or a sprite are passed over before the insertion, so only a real
        // duplicate is logged.
        if (!id.empty() && sprite && !_byConst.try_emplace(id, sprite).second)
            Log::Warning("Duplicate sprite mapping for '{}', keeping the first.", id);
    }
    for (const auto& [type, sprite] : iconsByType) _iconByType.try_emplace(type, sprite);
    for (const auto& [id, point, pan] : taskPanBindings) {
        // Here the last binding of an id wins, unlike the sprites above. One with `pan` off is
        // left out, so PanCurrentAndWait ends at once for it.
        if (!id.empty() && pan && point) _panPointByTaskId[id] = point;
    }
}

void TaskUIController::Clear() {
    // With no task, ShowTask returns before it gets to the icon and the chips, so these are
    // cleared separately.
    ShowTask(nullptr);
    ShowIcon({});
    HideChips();
}

Tween TaskUIController::SlideTo(float y) {
    RectTransform& panel = *popupUI->Get<RectTransform>();
    return tween::AnchoredMove(panel, {panel.anchoredPosition.x, y}, kTweenSeconds).SetEase(Ease::Linear);
}

void TaskUIController::HideTask() {
    // Cleared only when the slide is over, because ShowTask(nullptr) switches the card off.
    SlideTo(kHiddenY).OnComplete(this, [this] { Clear(); });
}

void TaskUIController::ShowTask(TaskData* task) {
    // A task with an empty id is treated as no task.
    taskDataUI = task && !task->taskID.empty() ? task : nullptr;
    popupUI->SetActive(taskDataUI != nullptr);
    taskText->text = taskDataUI ? task->description : "";
    // The target of 1 keeps the division in SetProgress defined and gives an empty bar.
    if (!taskDataUI) return SetProgress(0, 1, true);
    ShowIcon(SpriteOf(task->taskID));
    SetProgress(task->currentCount, task->Target(), true);
    UpdateResourcesUI(*task, nullptr);
}

void TaskUIController::ShowIcon(const Sprite& icon) {
    if (!taskImage) return;
    taskImage->sprite = icon;
    taskImage->GetNode().SetActive(static_cast<bool>(icon));
    if (icon) taskBG->sprite = taskBGSprite;
}

void TaskUIController::UpdateProgress(TaskData* task) {
    // Compared by id, not by pointer, so another record of the same task still updates the card.
    if (!task || !taskDataUI || task->taskID != taskDataUI->taskID) return;
    SetProgress(task->currentCount, task->Target(), false);
    UpdateResourcesUI(*task, nullptr);
}

void TaskUIController::SetProgress(int current, int target, bool instant) {
    // The factor 1.0f forces a float division: 3 of 4 gives 0.75, not 0. Only the bar is clamped;
    // 7 of 5 fills it while the text reads 7/5.
    const float fill = Clamp01(1.0f * current / target);
    progressText->text = fmt::format("{}/{}", current, target);
    // A tween still running from an earlier change would otherwise go on writing over the new
    // fill.
    tween::Kill(*progressFill);
    if (instant) {
        progressFill->fillAmount = fill;
    } else {
        tween::Fill(*progressFill, fill, kTweenSeconds);
    }
}

void TaskUIController::MarkDoneResourceItems() {
    // Stays until ShowIcon gets a sprite that is not empty and puts `taskBGSprite` back.
    taskBG->sprite = taskCompletedSprite;
    taskText->text = "Task Completed";
    for (TaskResourceItem* chip : chips) chip->SetDone();
}

void TaskUIController::RefreshCurrentResourcesUI(const FundingFillZone* zone) {
    // A completed task is left alone, since UpdateResourcesUI would hide the chips that are marked
    // done.
    if (taskDataUI && !taskDataUI->isCompleted) UpdateResourcesUI(*taskDataUI, zone);
}

void TaskUIController::UpdateResourcesUI(const TaskData& task, const FundingFillZone* zone) {
    if (!resourceHolder) return;
    const auto costs = task.showResources && !task.isCompleted ? CostOfTask(task.taskID) : std::nullopt;
    if (!costs || !content) return HideChips();
    // A zone that funds other costs says nothing about this task, so StillNeeded then has to do
    // without it.
    if (zone && !zone->MatchesSignature(*costs)) zone = nullptr;

    // Chips are reused as long as their number fits, even for another task, because Bind is called
    // on each of them below.
    const bool rebuild = chips.size() != costs->size();
    if (rebuild) MakeChips(costs->size());
    for (std::size_t i = 0; i < chips.size(); ++i) {
        const int amount = StillNeeded(task, *costs, i, zone);
        if (!rebuild) Log::Info("Display of {} is {}", i, amount);
        // A type without an icon gets an empty sprite, which operator[] adds to the map.
        chips[i]->Bind(amount, _iconByType[(*costs)[i].resourceType]);
        if (amount <= 0) chips[i]->SetDone();
    }
    resourceHolder->SetActive(true);
}

// Replaces all chips. `content` may be null only when `count` is 0; UpdateResourcesUI checks it
// before asking for more.
void TaskUIController::MakeChips(std::size_t count) {
    if (content) content->DestroyChildren();
    chips.clear();
    while (chips.size() < count)
        chips.push_back(content->Instantiate(taskResourceItem).Get<TaskResourceItem>());
}

void TaskUIController::HideChips() {
    if (resourceHolder) resourceHolder->SetActive(false);
    MakeChips(0);
}

void TaskUIController::PanCamera() {
    const TaskData* task = CurrentTask();
    if (!task) return;
    const std::string& id = task->taskID;
    const TaskPoints* entry = PointsOf(id);
    if (!entry) return Log::Warning("No TaskPoints entry cached for '{}'.", id);
    // Comes before the check of `pan`, so a task can have its guide line without moving the
    // camera.
    if (task->showFootSteps && entry->point)
        Installer().pathDrawer->ShowPath(entry->point, &Installer().GetPlayer()->GetNode());
    if (!entry->pan) return Log::Info("Panning disabled for task '{}'.", id);
    if (!entry->point) return Log::Warning("Task '{}' has no Transform assigned.", id);
    Log::Info("Panning for task '{} of point {}'.", id, entry->point->name);
    CameraManager::instance->Preview(entry->point);
}

Routine TaskUIController::PanCurrentAndWait() {
    const TaskData* task = CurrentTask();
    // No task and no binding both end up as end(), so one test covers them. The task is looked up
    // as the current one, so this has to run before the chain moves on.
    const auto bound = task ? _panPointByTaskId.find(task->taskID) : _panPointByTaskId.end();
    if (bound == _panPointByTaskId.end()) co_return;
    Log::Info("PanCurrentAndWait - Panning to {} and point {}", task->taskID, bound->second->name);
    CameraManager::instance->Preview(bound->second);
    // A negative hold counts as 0, and the 0.2 s is added on top: a hold of 1.5 s makes a wait of
    // 1.7 s.
    co_await Seconds(std::max(0.0f, CameraManager::instance->defaultHoldSeconds) + 0.2f);
}

TaskPoints* TaskUIController::PointsOf(std::string_view taskId) {
    // Searched from the back, so the last of several entries for an id wins. The pointer goes
    // stale when `taskPoint` grows.
    const auto last =
        std::ranges::find(taskPoint.rbegin(), taskPoint.rend(), taskId, &TaskPoints::taskConstId);
    return last == taskPoint.rend() ? nullptr : &*last;
}

void TaskUIController::SetTaskPoint(std::string_view taskId, Node* point, bool pan) {
    // An entry that exists is overwritten in place, so setting an id again adds no duplicate.
    TaskPoints* known = PointsOf(taskId);
    (known ? *known : taskPoint.emplace_back()) = {std::string(taskId), point, pan};
}

void TaskUIController::PopulateTaskPointsFromTaskIds() {
    const std::size_t before = taskPoint.size();
    for (const std::string_view id : TaskIdExtensions::All()) {
        // Existing entries keep their point. A new one has none, so PanCamera only logs a warning
        // for it until one is set.
        if (!PointsOf(id)) SetTaskPoint(id, nullptr, true);
    }
    Log::Info("PopulateTaskPointsFromTaskIds: added {} entries. Total now: {}", taskPoint.size() - before,
              taskPoint.size());
}

Sprite TaskUIController::SpriteOf(std::string_view taskId) const {
    // The map's transparent comparison takes the string_view without building a string. An unknown
    // id gives an empty sprite, for which ShowIcon hides the image.
    const auto found = _byConst.find(taskId);
    return found == _byConst.end() ? Sprite() : found->second;
}

Sprite TaskUIController::GetSpriteByEnum(TaskId id) const { return SpriteOf(TaskIdExtensions::ToConst(id)); }

}  // namespace fairgrove
