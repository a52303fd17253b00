#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/attractions/plots/SelectionImages.h"
#include "game/foundation/records/PlayerTaskData.h"
#include "game/foundation/records/Resources.h"
#include "game/progression/tasks/TaskId.h"

namespace fairgrove {

class FundingFillZone;
class Image;
class TaskResourceItem;
class Text;

struct TaskSprite {
    std::string taskConstId;
    Sprite sprite;
};

struct TaskPoints {
    std::string taskConstId;
    Node* point = nullptr;
    bool pan = true;  ///< Whether the camera goes there.
};

/// The task card, and the camera points that go with the tasks. It has to stay active while the HUD is
/// hidden, or it misses what the chain announces meanwhile.
class TaskUIController : public Component {
public:
    static inline Ref<TaskUIController> instance;

    Node* popupUI = nullptr;
    Text* taskText = nullptr;
    Image* taskImage = nullptr;
    Text* progressText = nullptr;
    Image* progressFill = nullptr;
    std::vector<TaskSprite> taskSprites;
    std::vector<TaskPoints> taskPoint;  ///< Shown when a task becomes current.
    Template taskResourceItem;
    Node* content = nullptr;         ///< Holds the chips.
    Node* resourceHolder = nullptr;  ///< Their frame.
    std::vector<ResourceTypeIcon> iconsByType;
    std::vector<TaskPoints> taskPanBindings;  ///< Shown when a `panAndWait` task has been completed.
    Image* taskBG = nullptr;
    Sprite taskBGSprite, taskCompletedSprite;

    void ShowTask(TaskData* task);
    void UpdateProgress(TaskData* task);
    void MarkDoneResourceItems();
    /// Redraws the chips, with what `zone` still needs if it funds the task that is shown.
    void RefreshCurrentResourcesUI(const FundingFillZone* zone = nullptr);
    void HideTask();

    /// Points the current task out with the camera and the guide line.
    void PanCamera();
    /// Shows the pan point of the task that was just completed, and ends when the camera comes back.
    Routine PanCurrentAndWait();

    void SetTaskPoint(std::string_view taskId, Node* point, bool pan);
    /// Gives every task that has no entry in `taskPoint` an empty one.
    void PopulateTaskPointsFromTaskIds();
    Sprite GetSpriteByEnum(TaskId id) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void BuildLookups();
    void Clear();
    Sprite SpriteOf(std::string_view taskId) const;
    TaskPoints* PointsOf(std::string_view taskId);
    void ShowIcon(const Sprite& icon);
    void SetProgress(int current, int target, bool instant);
    void UpdateResourcesUI(const TaskData& task, const FundingFillZone* zone);
    void MakeChips(std::size_t count);
    void HideChips();
    Tween SlideTo(float y);

    std::map<std::string, Sprite, std::less<>> _byConst;
    std::map<ResourceType, Sprite> _iconByType;
    std::map<std::string, Node*, std::less<>> _panPointByTaskId;
    std::vector<TaskResourceItem*> chips;
    TaskData* taskDataUI = nullptr;
};

}  // namespace fairgrove
