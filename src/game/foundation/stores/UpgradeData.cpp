/*
 * Keeps the upgrade list, in which each item has its type both as text and as an enum. Reading
 * derives the enum from the text, and writing derives the text from the enum, so after a load a
 * change of type must be made in the enum.
 */
#include "game/foundation/stores/UpgradeData.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"

namespace fairgrove {

UpgradeData::UpgradeData()
    : DataStore({.key = PLAYER_UPGRADE_KEY,
                 .loaded = "Loaded Player Upgrade Data: ",
                 .parsed = "✅ Parsed JSON into Player Data inside SO",
                 .missing = "No saved Player Upgrade Data found!",
                 .saved = "Saved Player Upgrade Data: "}) {}

void UpgradeData::Read(std::string_view json, Parse) {
    // Replace is passed whatever mode the caller asked for.
    ReadInto(playerUpgradeData, json, Parse::Replace);
    NormalizeTypes();
}

std::string UpgradeData::Write() {
    for (UpgradeItem& item : playerUpgradeData.upgrades) item.upgradeType = NameOf(item.type);
    return ToJson(playerUpgradeData);
}

void UpgradeData::StartAfresh() {
    for (UpgradeItem& item : playerUpgradeData.upgrades) item.isDone = false;
    NormalizeTypes();
}

void UpgradeData::NormalizeTypes() {
    for (UpgradeItem& item : playerUpgradeData.upgrades) {
        // A skillType that is not blank wins over upgradeType. A name that cannot be parsed falls
        // back to Tool1Upgrade, and upgradeType is then rewritten to match, so its old text is
        // lost.
        const std::string& name = IsBlank(item.skillType) ? item.upgradeType : item.skillType;
        item.type = ParseUpgradeType(name).value_or(UpgradeType::Tool1Upgrade);
        item.upgradeType = NameOf(item.type);
    }
}

void UpgradeData::EnsureLoadedOrSeed() { Prefs::HasKey(PLAYER_UPGRADE_KEY) ? Load() : ParseJson(); }

void UpgradeData::ResetData() {
    StartAfresh();
    Prefs::DeleteKey("UPGRADES_DONE_V1");
    Log::Info("✅ All upgrades set to isDone=false and saved.");
    Save();
}

}  // namespace fairgrove
