/*
 * Turns each store that is set into a label with a load and a save call, then runs the loads in
 * order as one boot step. Each load is a plain call that ends before the next frame; the frames
 * after it just move the progress. A standard exception from one store is logged and the next
 * store is still tried. The entries keep plain pointers, so the stores have to outlive them.
 */
#include "game/foundation/boot/ScriptableManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace fairgrove {
namespace {

constexpr float kStepsPerSecond = 3;

void TryLoad(const ScriptableManager::Entry& entry) {
    try {
        entry.load();
    } catch (const std::exception& failure) {
        Log::Error("Load failed: {}\n{}", entry.label, failure.what());
    }
}

}  // namespace

std::vector<ScriptableManager::Entry> ScriptableManager::BuildEntries() const {
    std::vector<Entry> entries;
    const auto add = [&entries](std::string_view label, auto* store, auto load, auto save) {
        // Skipping a null store here keeps null out of the bound calls and out of the progress
        // shares.
        if (store) entries.push_back({label, std::bind_front(load, store), std::bind_front(save, store)});
    };
    add(PlayerDataSO::PLAYER_DATA_KEY, playerData, &PlayerDataSO::LoadPlayerData,
        &PlayerDataSO::SavePlayerData);
    add("RidesData", RidesDataSO, &RidesDataScriptable::LoadFromJson, &RidesDataScriptable::SaveToJson);
    add("StallsData", stallsDataSO, &StallsDataSO::LoadFromJson, &StallsDataSO::SaveToJson);
    add("TicketCounter", ticketCounterSO, &TicketCounterScriptable::LoadFromJson,
        &TicketCounterScriptable::SaveToJson);
    add("Resources", resourceItemSO, &ResourceItemSO::LoadResourceData, &ResourceItemSO::SaveResourceData);
    add("XPData", xPDataSO, &XPDataSO::LoadXPData, &XPDataSO::SaveXPData);
    add("UpgradeData", upgradeData, &UpgradeData::LoadFromJson, &UpgradeData::SaveToJson);
    add("Tasks", taskDataSO, &TaskDataSO::LoadFromJson, &TaskDataSO::SaveToJson);
    return entries;
}

Routine ScriptableManager::Run(ReportProgress reportProgress) {
    const std::vector<Entry> entries = BuildEntries();
    // Eight stores give shares of 0.125; the floor of 1 avoids dividing by zero when none is set.
    const float share = 1.0f / std::max<float>(1, entries.size());
    float start = 0;
    for (const Entry& entry : entries) {
        TryLoad(entry);
        for (float t = 0; t < 1;) {
            t += Time::Delta() * kStepsPerSecond;
            // The last step can carry t past 1; the clamp keeps it within this store's share.
            if (reportProgress) reportProgress(start + Clamp01(t) * share);
            co_await NextFrame();
        }
        start += share;
    }
    if (reportProgress) reportProgress(1);
}

}  // namespace fairgrove
