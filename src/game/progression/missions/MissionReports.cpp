/*
 * Turns gameplay calls into events on the missions' bus. Each public function pairs a mission with
 * its event and hands both to Report, which asks the service about the mission and publishes the
 * event if there is still something to count. The pair has to match, because the mission decides
 * whether the event goes out.
 */
#include "game/progression/missions/MissionReports.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/progression/missions/AppEventBus.h"
#include "game/progression/missions/DailyMissions.h"
#include "game/progression/missions/MissionIds.h"

namespace fairgrove {
namespace {

/// The two labels are how the log calls the mission and the event.
void Report(std::string_view mission, std::string_view event, ReportLog log = ReportLog::Quiet,
            std::string_view missionLabel = {}, std::string_view eventLabel = {}) {
    const DailyMissionService* service = DailyMissions::Service();
    if (!service) return;
    // Read before publishing, so the report that completes a mission still logs it as not
    // completed; the next one logs it as completed and stops there.
    const bool complete = service->IsMissionComplete(mission);
    if (log == ReportLog::Verbose) Log::Info("{} Completed {}", missionLabel, TrueOrFalse(complete));
    if (complete) return;
    AppEventBus::Instance().Publish(event, 1);
    if (log == ReportLog::Verbose) Log::Info("Publish Events.{} 1", eventLabel);
}

}  // namespace

void ReportLogin() { Report(MissionIds::LoginDaily, Events::Login); }

void ReportItemBroken() {
    Report(MissionIds::Break100Items, Events::ItemBroken, ReportLog::Verbose, "Mission", "ItemBroken");
}

void ReportBuildOrUpgrade(ReportLog log) {
    Report(MissionIds::BuildOrUpgrade, Events::BuildOrUpgrade, log, "Mission BuildOrUpgradesion",
           "BuildOrUpgrade");
}

void ReportAdWatched(ReportLog log) {
    Report(MissionIds::WatchAds, Events::AdWatched, log, "Mission MissionIds.WatchAds", "WatchAds");
}

void ReportVipApproved() { Report(MissionIds::VipVisitors, Events::VipVisitorApproved); }

}  // namespace fairgrove
