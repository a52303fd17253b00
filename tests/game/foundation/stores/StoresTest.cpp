/*
 * Runs the stores' loader against saves in a temporary folder and checks both the records in
 * memory and the text kept in Prefs. A fixture test prepares the save or the stores, calls Load to
 * step the app until the loader routine ends, and then often reopens the app to see what was
 * really committed. The table of stores drives the tests that treat each of them alike. The last
 * test repeats the damage inside a whole park rather than a bare app.
 */
#include <gmock/gmock.h>

#include <array>
#include <climits>

#include "content/scenes/Stores.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/utilities/TaskRunner.h"
#include "game/foundation/windows/WindowsManager.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

using testing::IsEmpty;

// Ties a store's Prefs key to the name that the loader prints after "Load failed: ", which may
// differ: RideData is reported as RidesData. isSeeded tells whether a first run writes the key.
struct Store {
    std::string key, label;
    bool isSeeded;
};

// XPData and playerUpgradeData are the two that a first run leaves without a key; the other six
// are written from their seeds. A store added here is covered at once by the tests that loop over
// the table.
const std::array<Store, 8> kStores{{{"PlayerData", "PlayerData", true},
                                    {"RideData", "RidesData", true},
                                    {"stallData", "StallsData", true},
                                    {"ticketCounterData", "TicketCounter", true},
                                    {"playerResources", "Resources", true},
                                    {"XPData", "XPData", false},
                                    {"playerUpgradeData", "UpgradeData", false},
                                    {"playerTaskData", "Tasks", true}}};

// The flag is held by reference and set only after the loader has finished, so it must outlive the
// routine. Load meets this by stepping the app until the flag turns true before it returns.
Routine LoadAll(bool& done) {
    co_await Stores().Run(nullptr);
    done = true;
}

/// The stores and their loader on a save of their own, without any scene.
class DataStores : public testing::Test {
protected:
    DataStores() { Reopen(); }

    /// Drops whatever has not been committed.
    void Reopen() {
        // The old app is gone before the next one is built, so two never work on the same folder.
        app.reset();
        app.emplace(AppOptions{.dataFolder = folder.path});
    }

    void Load() {
        bool done = false;
        TaskRunner::Instance().Start(LoadAll(done));
        while (!done) app->Step(0.1);  // NOLINT(bugprone-infinite-loop): the routine sets it.
    }

    // Declared before the app and therefore destroyed after it, so the folder still exists while
    // the app shuts down.
    const TempFolder folder;
    std::optional<App> app;
};

TEST_F(DataStores, AFirstRunWritesSixKeysAndForgetsWhatAnOlderGameLeft) {
    Prefs::SetInt("hand_select_ride_shown", 1);
    Prefs::SetString("ResourceConverter_Wood_To_Token", "old");
    // Dirties a store that has no saved key: loading must bring the authored value back rather
    // than keep what memory happened to hold.
    Stores().upgradeData->playerUpgradeData.upgrades.at(0).isDone = true;
    Load();
    EXPECT_FALSE(Stores().upgradeData->playerUpgradeData.upgrades[0].isDone);

    // Nothing calls Quit first, so the keys found after this were committed by the load itself.
    Reopen();
    for (const Store& store : kStores) EXPECT_EQ(Prefs::HasKey(store.key), store.isSeeded) << store.key;
    EXPECT_FALSE(Prefs::HasKey("hand_select_ride_shown"));
    EXPECT_FALSE(Prefs::HasKey("ResourceConverter_Wood_To_Token"));
}

TEST_F(DataStores, ASecondRunLoadsWhatWasSavedAndWritesNothing) {
    // Picks one int out of each of the eight stores. It is called again after the reload, because
    // the lists may have been refilled and older pointers into them would dangle. The at() calls
    // throw if a list is shorter than expected.
    const auto marks = [] {
        const ScriptableManager& stores = Stores();
        return std::array{&stores.playerData->PlayerData.coins,
                          &stores.RidesDataSO->RideData.at(1).currentLevel,
                          &stores.stallsDataSO->stallData.at(2).stallColorIndex,
                          &stores.ticketCounterSO->ticketCounterData.parkEntryFee,
                          &stores.resourceItemSO->playerResources.converters.at(3).conversionTime,
                          &stores.xPDataSO->playerXPData.XPLevelData.at(0).cashReward,
                          &stores.upgradeData->playerUpgradeData.upgrades.at(0).gemCost,
                          &stores.taskDataSO->playerTaskData.tasks.at(0).currentCount};
    };
    Load();
    for (int* mark : marks()) *mark = 4321;
    for (const auto& entry : Stores().BuildEntries()) entry.save();
    // Gives the saves a frame in which to be committed; Reopen would drop them otherwise.
    app->Step(0.1);

    Reopen();
    const LogCapture log;
    Load();
    EXPECT_THAT(marks(), testing::Each(testing::Pointee(4321)));
    // Leaving off the first letter makes the count catch both "Saved" and "saved".
    EXPECT_EQ(log.Count("aved"), 0) << "Neither a save nor a \"No saved\" warning.";
}

// A missing number keeps its authored value, while a list that is null or missing from the text
// ends up empty.
TEST_F(DataStores, WhatATextLacksStaysAuthoredExceptInTheListsThatAreReplaced) {
    const float authoredSpeed = Stores().playerData->PlayerData.playerSpeed;
    // Makes sure that the list holds two rides beforehand, so that its emptiness later can only
    // come from the load.
    Stores().RidesDataSO->RideData.resize(2);
    Prefs::SetString("PlayerData", R"({"coins": 9})");
    Prefs::SetString("RideData", R"({"rides": null})");
    Prefs::SetString("playerUpgradeData", "{}");
    Load();
    EXPECT_EQ(Stores().playerData->PlayerData.coins, 9);
    EXPECT_EQ(Stores().playerData->PlayerData.playerSpeed, authoredSpeed);
    EXPECT_THAT(Stores().RidesDataSO->RideData, IsEmpty());
    EXPECT_THAT(Stores().upgradeData->playerUpgradeData.upgrades, IsEmpty());
}

TEST_F(DataStores, ANegativeBalanceReadsAsNoneWithOneWarning) {
    Load();
    // Writes the stores that have no seed as well, so that no absent key adds a warning to those
    // counted below.
    for (const auto& entry : Stores().BuildEntries()) entry.save();
    // One balance for each resource type, in the order of the enum. The five negative ones must be
    // read as 0 and the others unchanged, INT_MAX included.
    constexpr std::array<int, kResourceTypeCount> kStored{-1, 12, INT_MIN, -40, 0, 5, -7, INT_MAX, -2};
    PlayerData player = Stores().playerData->PlayerData;
    for (int type = 0; type < kResourceTypeCount; ++type)
        player.*PlayerData::BalanceField(static_cast<ResourceType>(type)) = kStored[type];
    Prefs::SetString("PlayerData", ToJson(player));
    app->Quit();

    // The first pass meets the negative balances and warns once for all five. It then saves the
    // corrected record, so the second pass finds nothing to warn about.
    for (const int warningsDue : {1, 0}) {
        SCOPED_TRACE(warningsDue);
        Reopen();
        const LogCapture warnings(Log::Level::Warning);
        Load();
        for (int type = 0; type < kResourceTypeCount; ++type) {
            EXPECT_EQ(
                Stores().playerData->PlayerData.*PlayerData::BalanceField(static_cast<ResourceType>(type)),
                std::max(0, kStored[type]))
                << NameOf(static_cast<ResourceType>(type));
        }
        EXPECT_THAT(warnings.lines, testing::SizeIs(warningsDue));
        // What was read is what the next save writes.
        Stores().playerData->SavePlayerData();
        app->Quit();
    }
}

TEST_F(DataStores, AnUnreadableTextIsKeptAsideAndOnlyItsStoreStartsAfresh) {
    Load();
    for (const Store& store : kStores) {
        SCOPED_TRACE(store.key);
        const std::string seed = Prefs::GetString(store.key), damaged = R"({"cut short": [1, )";
        Prefs::SetString(store.key, damaged);
        app->Quit();
        Reopen();
        const LogCapture log;
        Load();
        // The total shows that no other store failed; the next count, closed by a line break so
        // that a longer name cannot match, shows that it was the damaged one.
        EXPECT_EQ(log.Count("Load failed: "), 1);
        EXPECT_EQ(log.Count("Load failed: " + store.label + "\n"), 1);

        // Reopening proves that the copy put aside and the restored text both reached the disk
        // during the load.
        Reopen();
        EXPECT_EQ(Prefs::GetString(store.key + ".unreadable"), damaged);
        EXPECT_EQ(Prefs::GetString(store.key), seed);
    }
}

TEST_F(DataStores, NothingOfAHalfReadTextSurvives) {
    const int authored = Stores().xPDataSO->GetMaxLevel();
    // Each text has a sound first level and breaks in the second: a word in place of a number, a
    // number too big for a 32-bit int, and 5000 nested brackets. The first level must not be left
    // behind in the store.
    for (const std::string& rest : {std::string(R"("two")"), std::string("1e12"), std::string(5000, '[')}) {
        Prefs::SetString("XPData", R"({"XPLevelData": [{"level": 1}, {"level": )" + rest + "}]}");
        Load();
        // This store has no seed to write in place of the bad text, so its key disappears.
        EXPECT_FALSE(Prefs::HasKey("XPData"));
        EXPECT_EQ(Stores().xPDataSO->GetMaxLevel(), authored);
    }
}

TEST_F(DataStores, AMissingOrBrokenSeedSavesNothing) {
    Stores().playerData->jsonData.clear();
    Stores().RidesDataSO->jsonData = std::string("[");
    const LogCapture errors(Log::Level::Error);
    Load();
    // The exact list also shows that the remaining stores loaded without an error.
    EXPECT_THAT(errors.lines,
                testing::ElementsAre("No JSON data provided!", "Failed to parse JSON into RideDataWrapper."));
    EXPECT_FALSE(Prefs::HasKey("PlayerData"));
    EXPECT_FALSE(Prefs::HasKey("RideData"));
}

TEST_F(DataStores, AnUpgradeTakesItsTypeFromWhicheverNameItHas) {
    // In turn: skillType wins, whatever its case and surrounding spaces; a blank one gives way to
    // upgradeType; a bare number is accepted; and an unknown skillType ends as Tool1Upgrade even
    // though upgradeType is valid.
    Prefs::SetString("playerUpgradeData", R"({"upgrades": [
        {"skillType": " parkentryincome ", "upgradeType": "VisitorEntrySpeed"},
        {"skillType": " ", "upgradeType": "VisitorEntrySpeed"},
        {"type": 4},
        {"skillType": "Juggling", "upgradeType": "VisitorEntrySpeed"}]})");
    Load();
    std::vector<std::string> names;
    for (const UpgradeItem& item : Stores().upgradeData->playerUpgradeData.upgrades) {
        // Loading also rewrites the name, so that it agrees with the type that was chosen.
        EXPECT_EQ(NameOf(item.type), item.upgradeType);
        names.push_back(item.upgradeType);
    }
    EXPECT_THAT(names,
                testing::ElementsAre("ParkEntryIncome", "VisitorEntrySpeed", "Tool1Upgrade", "Tool1Upgrade"));
}

TEST(DamagedStores, ABuiltParkPlaysOnWhicheverOfThemIsLost) {
    for (const Store& store : kStores) {
        SCOPED_TRACE(store.key);
        TestPark park({.level = 6, .allBuilt = true, .counter = true, .task = "none"});
        Prefs::SetString(store.key, "?");
        // Restart does not save on its own, so the damaged text has to be committed before it.
        Prefs::Flush();
        park.Step();
        park.Restart();
        park.Run(3s);
        EXPECT_THAT(park.errors.lines, testing::ElementsAre(testing::StartsWith("Load failed: ")));
        EXPECT_TRUE(WindowsManager::Get->IsAnyWindowShown());
    }
}

}  // namespace
}  // namespace fairgrove
