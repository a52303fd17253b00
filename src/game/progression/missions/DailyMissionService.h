#pragma once

#include <memory>
#include <vector>

#include "game/progression/missions/MissionPorts.h"
#include "game/progression/missions/MissionStrategy.h"

namespace fairgrove {

/// One day of the daily missions: counts the bus's events, grants stars, claims milestones, and saves after
/// every change. The day only ends when a new service is made.
class DailyMissionService : public Object {
public:
    Event<> StateChanged;
    Event<int, int> MissionChanged;  ///< The mission's index and its new count.
    Event<int> StarsChanged;         ///< The new total.
    Event<int, const MilestoneDefinition&> MilestoneClaimed;

    /// Resumes the saved day or starts a fresh one. Throws std::out_of_range for a mission of no known type.
    DailyMissionService(DailyMissionCatalog catalog, MissionPorts ports);

    const std::vector<MissionDefinition>& Missions() const { return config.missions; }
    const std::vector<MilestoneDefinition>& Milestones() const { return config.milestones; }
    /// Empty for a mission that the saved day does not have.
    MissionProgress GetProgress(std::size_t index) const;
    bool IsMissionComplete(std::string_view missionId) const;
    int TotalStars() const { return state.totalStars; }
    std::int64_t NextResetUnix() const { return state.nextResetUnix; }
    bool HasBadge() const { return state.hasClaimableMilestone; }
    bool IsMilestoneClaimed(std::size_t index) const;
    bool IsAnyMilestoneClaimable() const;

    /// Hands the rewards of every milestone that is reached and unclaimed to the RewardQueue.
    void AutoClaimMilestonesIfAny();
    /// Stops counting.
    void Dispose();

private:
    void LoadOrStartDay();
    void StartDay(std::string dayKey);
    std::int64_t NextReset() const;
    void OnMissionProgress(std::string_view missionId, int delta);
    void GrantStars(int stars);
    bool IsClaimable(std::size_t milestone) const;
    void Claim(std::size_t milestone);
    void SetBadge(bool on);
    void SaveAndAnnounce();

    const DailyMissionCatalog config;
    const MissionPorts ports;
    std::vector<std::unique_ptr<MissionStrategy>> strategies;
    DailyMissionsState state;
};

}  // namespace fairgrove
