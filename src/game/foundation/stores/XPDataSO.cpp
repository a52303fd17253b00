/*
 * Answers questions about levels from a table of running XP totals. Levels count from 1 and rows
 * from 0, so level 3 sits at index 2.
 */
#include "game/foundation/stores/XPDataSO.h"

#include <algorithm>
#include <limits>

namespace fairgrove {

XPDataSO::XPDataSO()
    : DataStore({.key = PLAYER_XP_KEY,
                 .loaded = "Loaded XP Data: ",
                 .missing = "No saved XP Data found!",
                 .saved = "Saved XP Data: "}) {}

void XPDataSO::Read(std::string_view json, Parse parse) { ReadInto(playerXPData, json, parse); }

std::string XPDataSO::Write() { return ToJson(playerXPData); }

const XPData* XPDataSO::GetLevelEntry(int level) const {
    return level >= 1 && level <= GetMaxLevel() ? &playerXPData.XPLevelData[level - 1] : nullptr;
}

// Level 1 has no row before it, so it starts at 0, as does a level whose previous row lies outside
// the table.
int XPDataSO::GetPrevThreshold(int level) const {
    const XPData* entry = level < 2 ? nullptr : GetLevelEntry(level - 1);
    return entry ? entry->cumulativeXP : 0;
}

int XPDataSO::GetNextThreshold(int level) const {
    const XPData* entry = GetLevelEntry(level);
    // Outside the table the threshold is the largest int, which stands for no further level.
    return entry ? entry->cumulativeXP : std::numeric_limits<int>::max();
}

int XPDataSO::ResolveLevelFromXP(int xp) const {
    int level = 1;
    for (const XPData& entry : playerXPData.XPLevelData) {
        // Relies on rows in order of rising totals, as the walk stops at the first one not
        // reached.
        if (xp < entry.cumulativeXP) break;
        level = entry.level;
    }
    // An empty table has a maximum of 0, and clamp needs an upper bound no lower than its lower
    // one, so the bound is raised to 1.
    return std::clamp(level, 1, std::max(1, GetMaxLevel()));
}

}  // namespace fairgrove
