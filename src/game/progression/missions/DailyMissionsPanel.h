#pragma once

#include <vector>

#include "game/foundation/windows/Window.h"
#include "game/progression/missions/MissionPorts.h"

namespace fairgrove {

class DailyMissionService;
class MilestoneBar;
class MissionRow;
class Text;

/// The daily missions window. Opening it claims the milestones that are reached; it then counts every row and
/// the star bar up from what the player saw last, and pays the rewards one by one.
class DailyMissionsPanel : public Window {
public:
    Text* cashText = nullptr;
    Text* gemsText = nullptr;
    Text* ticketText = nullptr;
    MilestoneBar* milestoneBar = nullptr;  ///< Optional.
    Text* resetTimerText = nullptr;        ///< Optional.
    Node* missionListRoot = nullptr;
    Template missionRowTemplate;

    /// Also pays whatever is still queued.
    void Hide() override;
    void OnBackButtonClicked();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void BuildList();
    void ShowSnapshots();
    void FollowService();
    Routine Intro();
    Routine DrainRewards();
    void RefreshAll();
    void RefreshRow(int index);
    void RefreshBalances();
    void SaveSnapshots();
    void StopFollowing();

    bool _animatingIntro = false;
    Ref<DailyMissionService> service;
    SystemTimeProvider _time;
    std::vector<MissionRow*> rows;
    int _prevStars = 0;
    std::vector<int> _prevCurrents;
};

}  // namespace fairgrove
