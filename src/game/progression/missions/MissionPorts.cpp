/*
 * Connects the missions to the prefs store, the wall clock and the log. The whole state is one
 * record under one key, so Load and Save have to agree on DailyMissionsState's fields, and the day
 * key is taken in UTC whatever the device's zone.
 */
#include "game/progression/missions/MissionPorts.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Prefs.h"

namespace fairgrove {

std::optional<DailyMissionsState> PrefsMissionRepository::Load() {
    return Prefs::GetRecord<DailyMissionsState>(KEY);
}

void PrefsMissionRepository::Save(const DailyMissionsState& state) { Prefs::SaveRecord(KEY, state); }

std::int64_t SystemTimeProvider::NowUnix() const { return WallClock::NowUnix(); }

std::string SystemTimeProvider::TodayKeyUTC() const {
    return WallClock::DayKey(WallClock::Today(WallClock::Zone::Utc));
}

void SimpleRewardService::Grant(const RewardItem& reward) {
    // A type outside these three cases leaves no log line.
    switch (reward.type) {
        case RewardType::Cash: return Log::Info("+{} Cash", reward.amount);
        case RewardType::Gems: return Log::Info("+{} Gems", reward.amount);
        case RewardType::Ticket: return Log::Info("+{} Ticket", reward.amount);
    }
}

void SimpleExclamationService::SetMissionsBadge(bool on) {
    Log::Info("Missions badge: {}", on ? "ON" : "OFF");
}

}  // namespace fairgrove
