/*
 * Compares the current service with the hooked one on each update, and moves the listener over
 * when a new day has replaced it.
 */
#include "game/progression/missions/DailyMissionRedDotNotifier.h"

#include "game/progression/missions/DailyMissions.h"

namespace fairgrove {

void DailyMissionRedDotNotifier::OnEnable() {
    Refresh();
    // Hooks the service in the same call instead of waiting for the next update. The Refresh
    // before it sets the dot even when there is no service yet.
    OnUpdate();
}

void DailyMissionRedDotNotifier::OnUpdate() {
    DailyMissionService* current = DailyMissions::Service();
    if (!current || current == _svc) return;
    Unhook();
    Hook(*current);
    Refresh();
}

void DailyMissionRedDotNotifier::Hook(DailyMissionService& service) {
    _svc = &service;
    // A count or the stars never change without this following in the same call.
    service.StateChanged.Add(this, [this] { Refresh(); });
}

void DailyMissionRedDotNotifier::Unhook() {
    if (_svc) _svc->StateChanged.Remove(this);
    _svc = nullptr;
}

void DailyMissionRedDotNotifier::Refresh() {
    if (redDot) redDot->SetActive(_svc && (_svc->HasBadge() || _svc->IsAnyMilestoneClaimable()));
}

}  // namespace fairgrove
