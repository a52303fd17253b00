#pragma once

#include "game/foundation/records/PlayerXPData.h"
#include "game/foundation/stores/DataStore.h"

namespace fairgrove {

/// The store of the level table, which is authored rather than seeded and which the game never saves.
class XPDataSO : public DataStore {
public:
    static constexpr std::string_view PLAYER_XP_KEY = "XPData";

    PlayerXPData playerXPData;

    XPDataSO();
    void LoadXPData() { Load(); }
    void SaveXPData() { Save(); }

    /// Null outside the table.
    const XPData* GetLevelEntry(int level) const;
    int GetMaxLevel() const { return static_cast<int>(playerXPData.XPLevelData.size()); }

    // These read the table as running totals.
    int GetPrevThreshold(int level) const;
    int GetNextThreshold(int level) const;
    int ResolveLevelFromXP(int xp) const;

private:
    void Read(std::string_view json, Parse parse) override;
    std::string Write() override;
    void StartAfresh() override {}
};

}  // namespace fairgrove
