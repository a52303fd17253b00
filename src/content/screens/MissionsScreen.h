#pragma once

namespace fairgrove {

class Node;
struct DailyMissionCatalog;

/// The window, with a marker for each of the catalogue's milestones.
void AddMissionsScreen(Node& windows, const DailyMissionCatalog& catalog);

}  // namespace fairgrove
