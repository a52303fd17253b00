/*
 * Watches the player data and spends new XP on levels one frame later, so that several changes in
 * a frame share one check. XP counts within the current level: a level passed costs its
 * cumulativeXP, and the remainder carries over. When levels were gained, the window gets the state
 * before and after, then the rewards are paid, the data is saved and both events go out.
 */
#include "game/progression/levels/XPManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/foundation/boot/EventManager.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/hud/UIFlyRouter.h"
#include "game/foundation/windows/WindowsManager.h"
#include "game/progression/levels/XPUIController.h"

namespace fairgrove {
namespace {

constexpr int kMaxLevelsInOnePass = 64;

}  // namespace

int XPManager::CurrentXP() { return SavedPlayer().xp; }

int XPManager::CurrentLevel() { return std::max(1, SavedPlayer().xpLevel); }

void XPManager::OnEnable() {
    EventManager::StartListening(EventsName::OnUpdatePlayerData, this,
                                 [this](const std::any& payload) { OnPlayerDataChanged(payload); });
    _lastObservedXP = CurrentXP();
    _deferScheduled = false;
}

void XPManager::OnDisable() { EventManager::StopListening(EventsName::OnUpdatePlayerData, this); }

void XPManager::OnPlayerDataChanged(const std::any& payload) {
    // A payload of another type gives null here and is handled like a change from elsewhere. This
    // manager's own broadcast is dropped, as the check behind it has just run.
    const auto* update = std::any_cast<PlayerUpdate>(&payload);
    if (update && update->source == UpdateSource::XPManager) return;
    // An event that leaves the XP alone, such as a change of coins, schedules nothing.
    if (std::exchange(_lastObservedXP, CurrentXP()) != CurrentXP()) CoalesceCheck();
}

void XPManager::CoalesceCheck() {
    if (!std::exchange(_deferScheduled, true)) Start(DoCheckNextFrame());
}

Routine XPManager::DoCheckNextFrame() {
    co_await NextFrame();
    // Cleared before the check, so that XP arriving during it can schedule the next one.
    _deferScheduled = false;
    CheckLevelUpCatchUp();
    // Otherwise a credit that restores the XP from before the pass would not look like a change.
    _lastObservedXP = CurrentXP();
    OnXPChanged.Raise();
}

void XPManager::CheckLevelUpCatchUp() {
    Log::Info("In Processing");
    if (!Saved().xPDataSO || Saved().xPDataSO->GetMaxLevel() == 0) return;
    // Lifts a saved level below 1 to 1 in the data itself, since SpendXPOnLevels looks up the
    // table by it.
    const int prevLevel = SavedPlayer().xpLevel = CurrentLevel();
    const int prevXP = std::max(0, CurrentXP());
    const Climb climb = SpendXPOnLevels();
    if (climb.levels == 0) return;

    WindowsManager::Get->ShowWindow<XPUIController>();
    if (auto* window = WindowsManager::Get->GetWindow<XPUIController>())
        window->BeginSequence(prevLevel, prevXP, CurrentLevel(), CurrentXP());
    if (UIFlyRouter::instance)
        UIFlyRouter::instance->StartBurstAnimation({{ResourceType::Coin, 10}, {ResourceType::Gems, 10}},
                                                   nullptr);
    PayAndBroadcast(climb);
}

XPManager::Climb XPManager::SpendXPOnLevels() {
    const XPDataSO& table = *Saved().xPDataSO;
    PlayerData& player = SavedPlayer();
    Climb climb;
    // With 250 XP at level 3, and costs of 100, 120 and 200 from there on, it stops at level 5
    // with 30 XP and the rewards of entries 3 and 4.
    for (; climb.levels < kMaxLevelsInOnePass && player.xpLevel < table.GetMaxLevel(); ++climb.levels) {
        const XPData& leaving = *table.GetLevelEntry(player.xpLevel);
        // A cost of zero or less ends the climb, or levels would be free.
        if (leaving.cumulativeXP <= 0 || player.xp < leaving.cumulativeXP) break;
        Log::Info("XP new index is {}", player.xpLevel);
        player.xp -= leaving.cumulativeXP;
        ++player.xpLevel;
        climb.cash = SaturatingAdd(climb.cash, std::max(0, leaving.cashReward));
        climb.gems = SaturatingAdd(climb.gems, std::max(0, leaving.gemsReward));
    }
    return climb;
}

void XPManager::PayAndBroadcast(const Climb& climb) {
    if (climb.cash > 0) Wallet().Add(ResourceType::Coin, climb.cash, true, "level-up");
    if (climb.gems > 0) Wallet().Add(ResourceType::Gems, climb.gems, true, "level-up");
    Saved().playerData->SavePlayerData();
    Log::Info("In gained");
    const PlayerUpdate update{UpdateSource::XPManager, true, true};
    EventManager::TriggerEvent(EventsName::OnXPLevelUpdate, update);
    EventManager::TriggerEvent(EventsName::OnUpdatePlayerData, update);
}

}  // namespace fairgrove
