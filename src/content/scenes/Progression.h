#pragma once

namespace fairgrove {

struct Park;

/// Tasks, levels, missions and upgrades, with their windows. Comes after whatever notes a task's place.
void AddProgression(Park& park);

}  // namespace fairgrove
