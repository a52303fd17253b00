#pragma once

namespace fairgrove {

// How gameplay tells the daily missions what happened. Each publishes its event once, and only while there is
// a missions service whose matching mission is not complete. Call it right after the effect it reports.

/// Whether a report also logs the mission's state and its own publishing.
enum class ReportLog { Quiet, Verbose };

void ReportLogin();
void ReportItemBroken();
void ReportBuildOrUpgrade(ReportLog log = ReportLog::Verbose);
void ReportAdWatched(ReportLog log = ReportLog::Verbose);
void ReportVipApproved();

}  // namespace fairgrove
