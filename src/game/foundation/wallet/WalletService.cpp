/*
 * Checks and changes the balances in the player's record. Each change passes through the Add for a
 * single type: spending checks the balance and adds the negated amount, and the list forms go line
 * by line. That Add also reports held tickets to the tasks, raises the update event and saves the
 * player, so a list of three lines does so three times.
 */
#include "game/foundation/wallet/WalletService.h"

#include <map>

#include "engine/core/Log.h"
#include "game/foundation/boot/EventManager.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/stores/PlayerDataSO.h"
#include "game/foundation/wallet/BoostRuntime.h"
#include "game/progression/tasks/TaskManager.h"

namespace fairgrove {
namespace {

// Scales gains of coins only. Amounts below 1, such as the negated ones from Spend, pass
// unchanged, so a boost does not raise prices.
int Credited(ResourceType type, int amount) {
    if (type != ResourceType::Coin || amount < 1) return amount;
    const float multiplier = *BoostRuntime::IncomeMultiplier;
    // A float cannot hold every int, so an unboosted gain must not pass through one.
    if (multiplier == 1) return amount;
    // A small gain must not round away: 1 coin at 0.25 would round to 0 and is credited as 1. A
    // multiplier of 0 pays nothing.
    return std::max(RoundToInt(multiplier * static_cast<float>(amount)), multiplier > 0 ? 1 : 0);
}

// Widened first, because the lowest int has no positive counterpart in an int.
int Negated(int amount) { return Saturate(-std::int64_t{amount}); }

}  // namespace

int WalletService::GetAmount(ResourceType type) const {
    const auto field = PlayerData::BalanceField(type);
    return field ? playerDataSO->PlayerData.*field : 0;
}

void WalletService::Add(ResourceType type, int amount, bool, std::string_view) {
    Log::Info("Adding Amount for {} - {}", NameOf(type), amount);
    if (const auto field = PlayerData::BalanceField(type)) {
        playerDataSO->PlayerData.*field = SaturatingAdd(GetAmount(type), Credited(type, amount));
    }
    TaskManager* tasks = GameInstaller::Instance ? Installer().taskManager : nullptr;
    // Runs on a change of any type, so tickets that were already held are reported too.
    if (tasks && GetAmount(ResourceType::Tickets) > 0) tasks->Report(TaskIds::Get1Ticket);
    EventManager::TriggerEvent(EventsName::OnUpdatePlayerData);
    playerDataSO->SavePlayerData();
}

bool WalletService::Spend(ResourceType type, int amount) {
    if (!HasEnough(type, amount)) return false;
    Add(type, Negated(amount));
    return true;
}

bool WalletService::HasEnough(const CostList& costs) const {
    std::map<ResourceType, std::int64_t> totals;
    return std::ranges::all_of(costs, [&](const PreRequisiteToUnlockRide& line) {
        // Keeps a running total for each resource, in 64 bits so that large costs do not overflow.
        // Two lines of 60 coins against a balance of 100 fail at the second, where the total is
        // 120, though each alone would pass.
        return (totals[line.resourceType] += line.cost) <= GetAmount(line.resourceType);
    });
}

bool WalletService::Spend(const CostList& costs) {
    // The whole list is checked before the first line is paid, so a shortfall leaves no part
    // payment.
    if (!HasEnough(costs)) return false;
    for (const auto& line : costs) Add(line.resourceType, Negated(line.cost));
    Log::Info("Spending {}", ToJson(costs));
    return true;
}

void WalletService::Add(const CostList& rewards) {
    for (const auto& line : rewards) Add(line.resourceType, line.cost);
    Log::Info("Spending {}", ToJson(rewards));
}

}  // namespace fairgrove
