#pragma once

#include "engine/scene/Component.h"
#include "game/progression/missions/DailyMissionCatalog.h"
#include "game/progression/missions/DailyMissionsState.h"

namespace fairgrove {

class Slider;
class Text;

/// One mission in the panel. Its animations run on unscaled time.
class MissionRow : public Component {
public:
    Text* title = nullptr;
    Text* progressText = nullptr;
    Slider* progressBar = nullptr;
    Node* completedBadge = nullptr;
    Node* inProgressBadge = nullptr;
    Text* starsText = nullptr;  ///< Optional: what the mission is worth.
    int index = 0;

    void Bind(int missionIndex, const MissionDefinition& mission, const MissionProgress& progress);
    void Refresh(const MissionDefinition& mission, const MissionProgress& progress);
    /// A count that reaches the target shows as completed whatever the flag.
    void SetInstant(const MissionDefinition& mission, int count, int target, bool completed = false);
    Routine AnimateTo(MissionDefinition mission, int from, int to, int target, float duration);
    Routine PulseProgress(float scale = 1.05f, float duration = 0.12f);
    void CancelAnimationSafe() { StopAllRoutines(); }

private:
    void ShowCount(int count, int target);
};

}  // namespace fairgrove
