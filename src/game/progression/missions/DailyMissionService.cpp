/*
 * Runs the missions of one day. The constructor resumes or starts the day and, once the player has
 * the level, attaches a strategy per mission, whose callback leads to OnMissionProgress. A mission
 * that reaches its target grants stars, and enough stars light the badge until
 * AutoClaimMilestonesIfAny queues the rewards. Missions and their progress are matched by index.
 * The specific events are raised first, then the state is saved, and StateChanged comes last, so
 * its listeners find a settled state.
 */
#include "game/progression/missions/DailyMissionService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/hud/UIFlyRouter.h"
#include "game/progression/missions/MissionSnapshots.h"
#include "game/progression/missions/RewardQueue.h"

namespace fairgrove {
namespace {

using Policy = DailyMissionCatalog::ResetPolicy;

WallClock::Zone ZoneOf(Policy policy) {
    return policy == Policy::LocalMidnight ? WallClock::Zone::Local : WallClock::Zone::Utc;
}

std::string TodaysKey(Policy policy) {
    const char* tag = policy == Policy::LocalMidnight ? "LOCAL"
                      : policy == Policy::UtcMidnight ? "UTC"
                                                      : "24H";
    // The tag is part of the key, so a changed reset policy starts a new day as well: the saved
    // key no longer matches.
    return fmt::format("{}:{}", tag, WallClock::DayKey(WallClock::Today(ZoneOf(policy))));
}

// Milestone 3 has the bit 8. The unsigned shift lets milestone 31 use the top bit; from 32 on the
// bits repeat.
int BitOf(std::size_t milestone) { return static_cast<int>(1u << milestone % 32); }

// A type without a case gives no kind, and Claim passes over that reward.
std::optional<RewardKind> KindOf(RewardType type) {
    switch (type) {
        case RewardType::Cash: return RewardKind::Coin;
        case RewardType::Gems: return RewardKind::Gems;
        case RewardType::Ticket: return RewardKind::Tickets;
    }
    return std::nullopt;
}

void Pay(RewardItem reward) {
    const CostList line{{ToResourceType(reward.type), reward.amount}};
    Wallet().Add(line);
    if (UIFlyRouter::instance) UIFlyRouter::instance->StartAnimate(line);
}

}  // namespace

DailyMissionService::DailyMissionService(DailyMissionCatalog catalog, MissionPorts givenPorts)
    : config(std::move(catalog)), ports(std::move(givenPorts)) {
    LoadOrStartDay();
    // Below the unlock level the day exists but nothing counts, because no strategy is attached.
    // The level is read only here.
    if (ports.levelSvc->CurrentLevel() < config.unlockAtPlayerLevel) return;
    const auto count = [this](std::string_view id, int delta) { OnMissionProgress(id, delta); };
    for (const MissionDefinition& mission : config.missions)
        strategies.emplace_back(MissionStrategyFactory::Create(mission, AppEventBus::Instance(), count))
            ->Attach();
}

void DailyMissionService::Dispose() {
    for (const auto& strategy : strategies) strategy->Dispose();
    strategies.clear();
}

void DailyMissionService::LoadOrStartDay() {
    const std::string today = TodaysKey(config.resetPolicy);
    const auto saved = ports.repo->Load();
    if (!saved || saved->dayKey != today || ports.time->NowUnix() >= saved->nextResetUnix)
        return StartDay(today);
    state = *saved;
}

void DailyMissionService::StartDay(std::string dayKey) {
    state.dayKey = std::move(dayKey);
    state.nextResetUnix = NextReset();
    // Adds one entry per mission in catalog order, which lets one index serve both lists. This
    // relies on the progress being empty, as it is during construction.
    for (const MissionDefinition& mission : config.missions) state.progress.push_back({mission.id});
    ports.repo->Save(state);
    SetBadge(false);
    Prefs::SetInt(MissionSnapshots::kStarsKey, 0);
    for (std::size_t i = 0; i < config.missions.size(); ++i) Prefs::SetInt(MissionSnapshots::RowKey(i), 0);
    Prefs::Flush();
}

std::int64_t DailyMissionService::NextReset() const {
    if (config.resetPolicy == Policy::Rolling24h) return ports.time->NowUnix() + config.resetSeconds;
    const WallClock::Zone zone = ZoneOf(config.resetPolicy);
    // On a Monday afternoon this is 0:00 on Tuesday in the policy's zone.
    return WallClock::Midnight(std::chrono::sys_days(WallClock::Today(zone)) + std::chrono::days(1), zone);
}

MissionProgress DailyMissionService::GetProgress(std::size_t index) const {
    return index < state.progress.size() ? state.progress[index] : MissionProgress();
}

bool DailyMissionService::IsMissionComplete(std::string_view missionId) const {
    for (std::size_t i = config.missions.size(); i-- > 0;) {
        if (config.missions[i].id == missionId) return GetProgress(i).completed;
    }
    return false;
}

void DailyMissionService::OnMissionProgress(std::string_view missionId, int delta) {
    const auto mission = std::ranges::find(config.missions, missionId, &MissionDefinition::id);
    const int index = static_cast<int>(mission - config.missions.begin());
    // A completed mission takes no more events, and one that the saved day has no entry for is
    // skipped.
    if (index >= std::ssize(state.progress) || state.progress[index].completed) return;

    MissionProgress& progress = state.progress[index];
    // At 8 of 10 a delta of 5 gives 10. A negative saved count is taken as zero, and the sum
    // saturates instead of overflowing.
    progress.current = std::min(mission->targetCount, SaturatingAdd(std::max(0, progress.current), delta));
    MissionChanged.Raise(index, progress.current);
    if (progress.current >= mission->targetCount) {
        progress.completed = true;
        Log::Info("[Missions] {} +{}", missionId, delta);
        if (!std::exchange(progress.starsGranted, true)) GrantStars(mission->starsOnComplete);
    }
    SaveAndAnnounce();
}

void DailyMissionService::GrantStars(int stars) {
    state.totalStars = SaturatingAdd(state.totalStars, stars);
    StarsChanged.Raise(state.totalStars);
    if (IsAnyMilestoneClaimable()) SetBadge(true);
}

bool DailyMissionService::IsMilestoneClaimed(std::size_t index) const {
    return (state.claimedMilestoneMask & BitOf(index)) != 0;
}

// A total of 30 stars opens the milestones at 10 and at 30, but not one at 50.
bool DailyMissionService::IsClaimable(std::size_t milestone) const {
    return !IsMilestoneClaimed(milestone) && config.milestones[milestone].requiredStars <= state.totalStars;
}

bool DailyMissionService::IsAnyMilestoneClaimable() const {
    for (std::size_t i = 0; i < config.milestones.size(); ++i) {
        if (IsClaimable(i)) return true;
    }
    return false;
}

void DailyMissionService::AutoClaimMilestonesIfAny() {
    if (!IsAnyMilestoneClaimable()) return;
    for (std::size_t i = 0; i < config.milestones.size(); ++i) {
        if (IsClaimable(i)) Claim(i);
    }
    // The loop has left nothing to claim, so the badge goes out, and one save covers all the
    // claims.
    SetBadge(false);
    SaveAndAnnounce();
}

void DailyMissionService::Claim(std::size_t milestone) {
    for (const RewardItem& reward : config.milestones[milestone].rewards) {
        const auto kind = KindOf(reward.type);
        if (!kind) continue;
        // Pay runs only when the queue calls it, so the callback holds its own copy of the reward.
        RewardQueue::Instance->Enqueue(
            {*kind, reward.amount, [reward] { Pay(reward); }, fmt::format("milestone:{}", milestone)});
    }
    state.claimedMilestoneMask |= BitOf(milestone);
    MilestoneClaimed.Raise(static_cast<int>(milestone), config.milestones[milestone]);
}

// Keeps the stored flag and the shown badge in step, but does not save; that is left to the
// callers.
void DailyMissionService::SetBadge(bool on) {
    state.hasClaimableMilestone = on;
    ports.badgeSvc->SetMissionsBadge(on);
}

void DailyMissionService::SaveAndAnnounce() {
    ports.repo->Save(state);
    StateChanged.Raise();
}

}  // namespace fairgrove
