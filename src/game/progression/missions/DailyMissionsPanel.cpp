/*
 * Shows the day's missions, the star bar and the player's balances, and keeps them in step with
 * the missions service while the window is enabled. Opening draws the values stored by
 * SaveSnapshots; Intro then counts each row and the bar to the service's values, and DrainRewards
 * pays the queue. The service's events are ignored during the intro, so that they do not overwrite
 * a count in progress. Missions, rows and _prevCurrents share one index, so BuildList has to run
 * before ShowSnapshots.
 */
#include "game/progression/missions/DailyMissionsPanel.h"

#include <fmt/chrono.h>
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/boot/EventManager.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/progression/missions/DailyMissions.h"
#include "game/progression/missions/MilestoneBar.h"
#include "game/progression/missions/MissionRow.h"
#include "game/progression/missions/MissionSnapshots.h"
#include "game/progression/missions/RewardQueue.h"

namespace fairgrove {

void DailyMissionsPanel::OnEnable() {
    EventManager::StartListening(EventsName::OnUpdatePlayerData, this, [this] { RefreshBalances(); });
    service = DailyMissions::Service();
    if (!service) {
        return Log::Error(
            "[DailyMissionsPanel] Service not initialized. Make sure DailyMissionsBootstrap is in the first "
            "scene.");
    }
    // Runs before FollowService subscribes, so an event raised by claiming cannot reach rows that
    // are not built yet.
    service->AutoClaimMilestonesIfAny();
    BuildList();
    ShowSnapshots();
    RefreshBalances();
    FollowService();
    Start(Intro());
}

void DailyMissionsPanel::OnDisable() {
    // Cleared by hand, because an Intro that is stopped below does not reach its own line for it.
    // Saving and unsubscribing both need the service, so the reference is dropped last.
    _animatingIntro = false;
    SaveSnapshots();
    StopFollowing();
    EventManager::StopListening(EventsName::OnUpdatePlayerData, this);
    service = nullptr;
}

void DailyMissionsPanel::Hide() {
    Window::Hide();
    if (RewardQueue::Instance) RewardQueue::Instance->DrainAll();
}

void DailyMissionsPanel::OnBackButtonClicked() { GamePlayUI::ReturnToPlay(); }

void DailyMissionsPanel::OnUpdate() {
    if (DailyMissions::Service() != service) {
        // A new day began while the app was away with this window open.
        OnDisable();
        OnEnable();
    }
    if (!service || !resetTimerText) return;
    // A reset time in the past is replaced by the current time before the subtraction. With 3661
    // seconds left the text is 01:01:01.
    const std::int64_t left = std::max(service->NextResetUnix(), _time.NowUnix()) - _time.NowUnix();
    resetTimerText->text = fmt::format("{:%T}", std::chrono::seconds(left));
}

void DailyMissionsPanel::BuildList() {
    missionListRoot->DestroyChildren();
    rows.clear();
    for (int i = 0; i < std::ssize(service->Missions()); ++i) {
        rows.push_back(missionListRoot->Instantiate(missionRowTemplate).Get<MissionRow>());
        rows.back()->Bind(i, service->Missions()[i], service->GetProgress(i));
    }
}

void DailyMissionsPanel::ShowSnapshots() {
    _prevStars = Prefs::GetInt(MissionSnapshots::kStarsKey);
    if (milestoneBar) {
        // Bind comes before Prime, since the bar's Refresh returns early until it has a service.
        milestoneBar->Bind(*service);
        milestoneBar->Prime(_prevStars);
    }
    _prevCurrents.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MissionDefinition& mission = service->Missions()[i];
        _prevCurrents.push_back(Prefs::GetInt(MissionSnapshots::RowKey(i)));
        rows[i]->SetInstant(mission, _prevCurrents[i], mission.targetCount);
    }
}

void DailyMissionsPanel::SaveSnapshots() {
    if (!service) return;
    Prefs::SetInt(MissionSnapshots::kStarsKey, service->TotalStars());
    // Stores the service's counts, not those on the screen, so a window closed in the middle of
    // the intro does not replay the rest next time.
    for (std::size_t i = 0; i < rows.size(); ++i)
        Prefs::SetInt(MissionSnapshots::RowKey(i), service->GetProgress(i).current);
    Prefs::Flush();
}

void DailyMissionsPanel::FollowService() {
    service->StateChanged.Add(this, [this] {
        if (!_animatingIntro) RefreshAll();
    });
    service->MissionChanged.Add(this, [this](int index, int) {
        if (_animatingIntro) return;
        RefreshRow(index);
        Start(rows[index]->PulseProgress());
    });
    service->StarsChanged.Add(this, [this](int total) {
        if (!_animatingIntro && milestoneBar) milestoneBar->Refresh(total);
    });
}

void DailyMissionsPanel::StopFollowing() {
    StopAllRoutines();
    if (!service) return;
    service->StateChanged.Remove(this);
    service->MissionChanged.Remove(this);
    service->StarsChanged.Remove(this);
}

Routine DailyMissionsPanel::Intro() {
    _animatingIntro = true;
    co_await NextFrame();
    // Each row is awaited, so the rows count one after another and the star bar comes last.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MissionDefinition& mission = service->Missions()[i];
        const int count = service->GetProgress(i).current;
        co_await rows[i]->AnimateTo(mission, _prevCurrents[i], count, mission.targetCount, 0.15f);
    }
    if (milestoneBar) co_await milestoneBar->AnimateToTotalStars(_prevStars, service->TotalStars(), 0.2f);
    SaveSnapshots();
    // Cleared before the rewards are paid, so that changes they cause in the service reach the
    // rows and the bar again.
    _animatingIntro = false;
    if (RewardQueue::Instance) co_await DrainRewards();
}

Routine DailyMissionsPanel::DrainRewards() {
    co_await NextFrame();
    // HasPending is asked again each round, so a reward added while others are being paid gets its
    // turn too.
    for (RewardQueue& queue = *RewardQueue::Instance; queue.HasPending();) {
        const int starsBefore = service->TotalStars();
        // The queue can be emptied during this wait, as RewardQueue drains itself on a focus
        // change; ApplyNext then finds nothing and returns.
        if (queue.Next().kind == RewardKind::XP) co_await UnscaledSeconds(0.5f);
        queue.ApplyNext();
        RefreshBalances();
        if (milestoneBar && service->TotalStars() > starsBefore)
            co_await milestoneBar->AnimateToTotalStars(starsBefore, service->TotalStars(), 0.35f);
        co_await UnscaledSeconds(0.05f);
    }
}

void DailyMissionsPanel::RefreshAll() {
    for (int i = 0; i < std::ssize(rows); ++i) RefreshRow(i);
}

void DailyMissionsPanel::RefreshRow(int index) {
    rows[index]->Refresh(service->Missions()[index], service->GetProgress(index));
}

void DailyMissionsPanel::RefreshBalances() {
    cashText->text = std::to_string(SavedPlayer().coins);
    gemsText->text = std::to_string(SavedPlayer().gems);
    ticketText->text = std::to_string(SavedPlayer().tickets);
}

}  // namespace fairgrove
