/*
 * Starts the missions service when the component is created, and again when the app regains focus
 * after the service's reset time. Both paths end in OnInitialize, which does nothing while
 * _didInit is set and a service exists, so a caller that wants a rebuild clears the flag first.
 * The stored login day limits the login report to one per UTC day, and its absence at creation
 * leads to a wipe of the mission data.
 */
#include "game/progression/missions/DailyMissionsBootstrap.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Prefs.h"
#include "game/progression/missions/DailyMissions.h"
#include "game/progression/missions/MissionReports.h"
#include "game/progression/missions/MissionSnapshots.h"

namespace fairgrove {

using Policy = DailyMissionCatalog::ResetPolicy;

std::string DailyMissionsBootstrap::GetTodayKeyForPolicy(Policy policy) {
    using enum WallClock::Zone;
    return WallClock::DayKey(WallClock::Today(policy == Policy::LocalMidnight ? Local : Utc));
}

void DailyMissionsBootstrap::OnCreate() {
    GetNode().KeepAcrossScenes();
    Prefs::HasKey(KEY_LAST_LOGIN_DAY) ? OnInitialize() : WipeAndInitialize();
}

void DailyMissionsBootstrap::OnApplicationFocus(bool focused) {
    const DailyMissionService* service = DailyMissions::Service();
    if (!focused || !service || WallClock::NowUnix() < service->NextResetUnix()) return;
    *_didInit = false;
    OnInitialize();
}

void DailyMissionsBootstrap::WipeAndInitialize() {
    for (const auto key : {PrefsMissionRepository::KEY, KEY_LAST_LOGIN_DAY, MissionSnapshots::kStarsKey})
        Prefs::DeleteKey(key);
    const DailyMissionService* service = DailyMissions::Service();
    // Row keys are numbered by mission, so the wipe needs a count; without a service it comes from
    // the catalogue.
    const std::size_t rows = service ? service->Missions().size() : catalog ? catalog->missions.size() : 0;
    for (std::size_t i = 0; i < rows; ++i) Prefs::DeleteKey(MissionSnapshots::RowKey(i));
    Prefs::Flush();
    *_didInit = false;
    OnInitialize();
    Log::Info("[DEV] Daily missions wiped and reinitialized.");
}

void DailyMissionsBootstrap::OnInitialize() {
    if (!catalog) return Log::Error("[DailyMissionsBootstrap] Catalog not assigned.");
    if (*_didInit && DailyMissions::Service()) return;
    DailyMissions::Initialize(*catalog);
    *_didInit = true;
    // Has to follow Initialize, because ReportLogin does nothing without a service.
    LoginPlayer();
}

void DailyMissionsBootstrap::LoginPlayer() {
    // The login day is counted in UTC whatever reset policy the catalogue has.
    const std::string today = GetTodayKeyForPolicy(Policy::UtcMidnight);
    if (Prefs::GetString(KEY_LAST_LOGIN_DAY) == today) return;
    ReportLogin();
    Prefs::SetString(KEY_LAST_LOGIN_DAY, today);
    Prefs::Flush();
}

}  // namespace fairgrove
