/*
 * Keeps the App's stores together in one object, seeded from JSON assets and reached through one
 * manager. Building it reads the texts, parses the records and then points the manager at its
 * sibling stores.
 */
#include "content/scenes/Stores.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Assets.h"

namespace fairgrove {
namespace {

// A file that can't be read gives an empty text here, not an error.
std::string Seed(std::string_view name) {
    return Assets::Read("data/" + std::string(name) + ".json").value_or("");
}

// The manager points at members of the same object, so a copied or moved instance would still
// refer to the stores of the old one.
struct AuthoredStores {
    AuthoredStores() {
        player.jsonData = Seed("player");
        rides.jsonData = Seed("rides");
        stalls.jsonData = Seed("stalls");
        counter.jsonData = Seed("ticket_counter");
        resources.jsonData = Seed("resources");
        upgrades.jsonData = Seed("upgrades");
        tasks.jsonData = Seed("tasks");

        // The records that loads overwrite, so that a field which a saved text lacks keeps its authored
        // value.
        player.PlayerData = FromJson<PlayerData>(player.jsonData);
        counter.ticketCounterData = FromJson<TicketCounterData>(counter.jsonData);
        resources.playerResources = FromJson<PlayerResources>(resources.jsonData);
        // Levels get only a parsed record and no text, whereas rides and stalls above get only
        // their text.
        levels.playerXPData = FromJson<PlayerXPData>(Seed("xp"));
        upgrades.playerUpgradeData = FromJson<PlayerUpgradeData>(upgrades.jsonData);
        tasks.playerTaskData = FromJson<PlayerTaskData>(tasks.jsonData);

        manager.playerData = &player;
        manager.RidesDataSO = &rides;
        manager.stallsDataSO = &stalls;
        manager.ticketCounterSO = &counter;
        manager.resourceItemSO = &resources;
        manager.xPDataSO = &levels;
        manager.upgradeData = &upgrades;
        manager.taskDataSO = &tasks;
    }

    PlayerDataSO player;
    RidesDataScriptable rides;
    StallsDataSO stalls;
    TicketCounterScriptable counter;
    ResourceItemSO resources;
    XPDataSO levels;
    UpgradeData upgrades;
    TaskDataSO tasks;
    ScriptableManager manager;
};

}  // namespace

ScriptableManager& Stores() { return AppLocal<AuthoredStores>().manager; }

}  // namespace fairgrove
