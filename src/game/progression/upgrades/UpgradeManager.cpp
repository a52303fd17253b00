/*
 * Sells the upgrades in the order of the ladder and works their effects into the saved records.
 * CanClaim admits only the first step that is not done, and TryClaimUpgrade pays for it, marks it,
 * applies it, saves, counts it for the upgrade task and then raises the event. Because an effect
 * is multiplied or added into the saved value itself, a step must be applied exactly once and not
 * again on loading.
 */
#include "game/progression/upgrades/UpgradeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/entrance/gates/TicketCounterSpawner.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/gathering/player/PlayerController.h"
#include "game/progression/tasks/TaskManager.h"

namespace fairgrove {
namespace {

constexpr std::string_view kLegacyKey = "UPGRADES_DONE_V1";
constexpr int kTopToolLevel = 5;
constexpr float kQuickestEntry = 2;  ///< Seconds.

// Steps compound: two of 10 percent make the speed 1.21 times what it was.
void RaiseSpeed(float percent) {
    SavedPlayer().playerSpeed *= 1 + percent / 100;
    Saved().playerData->SavePlayerData();
    Installer().GetPlayer()->SetPlayerSpeed();
}

void RaiseToolLevel() {
    int& level = SavedPlayer().weaponLevel;
    // Brings a saved level outside the range back into it before it is compared and raised.
    level = std::clamp(level, 0, kTopToolLevel);
    if (level == kTopToolLevel) return;
    ++level;
    Saved().playerData->SavePlayerData();
    Installer().GetPlayer()->SetPlayerHammer();
}

void RaiseEntryFee(float percent) {
    int& fee = Saved().ticketCounterSO->ticketCounterData.parkEntryFee;
    // Adding 50 before the division by 100 rounds to the nearest whole fee: 5 raised by 10 percent
    // is 5.5 and becomes 6.
    fee = FloorToInt(((100.0 + percent) * fee + 50) / 100);
    Saved().ticketCounterSO->SaveToJson();
}

void QuickenEntry(float percent) {
    float& seconds = Saved().ticketCounterSO->ticketCounterData.entrySpeed;
    // 10 s quickened by 20 percent becomes 8 s; 2.2 s would become 1.76 s and stops at 2 s.
    seconds = std::max(kQuickestEntry, (1 - percent / 100) * seconds);
    Saved().ticketCounterSO->SaveToJson();
    Installer().ticketCounterSpawner->SetEntrySpeed();
}

void Apply(UpgradeItem& step) {
    Log::Info("Applying upgrade {} of {}", step.skillType, step.value);
    // The first type is also what a record that names none holds.
    if (step.type == UpgradeType::PlayerMovementSpeed)
        step.type = ParseUpgradeType(step.upgradeType).value_or(step.type);
    switch (step.type) {
        case UpgradeType::PlayerMovementSpeed: return RaiseSpeed(step.value);
        case UpgradeType::Tool1Upgrade: return RaiseToolLevel();
        case UpgradeType::ParkEntryIncome: return RaiseEntryFee(step.value);
        case UpgradeType::VisitorEntrySpeed: return QuickenEntry(step.value);
        case UpgradeType::ResourceConversionSpeed: return;
    }
    // Reached only by a value outside the enum's cases, as each of them returns.
    Log::Warning("Unknown upgrade: {} ({})", static_cast<int>(step.type), step.upgradeType);
}

}  // namespace

std::vector<UpgradeItem>& UpgradeManager::Ladder() { return Saved().upgradeData->playerUpgradeData.upgrades; }

void UpgradeManager::OnStart() {
    if (!Prefs::HasKey(kLegacyKey)) return;
    const std::string flags = Prefs::GetString(kLegacyKey);
    // The two lengths may differ. Steps beyond the end of the flags keep the state they have.
    for (std::size_t i = 0; i < std::min(flags.size(), Ladder().size()); ++i)
        Ladder()[i].isDone = flags[i] == '1';
    if (!Ladder().empty()) {
        Saved().upgradeData->SaveToJson();
        Log::Info("Moved the old upgrade flags into the upgrade list.");
    }
    // Removed only after the list is saved, so an interruption in between repeats the move instead
    // of losing the flags.
    Prefs::DeleteKey(kLegacyKey);
    Prefs::Flush();
}

int UpgradeManager::GetNextClaimableIndex() const {
    const auto next = std::ranges::find(Ladder(), false, &UpgradeItem::isDone);
    return next == Ladder().end() ? -1 : static_cast<int>(next - Ladder().begin());
}

bool UpgradeManager::CanClaim(int index) const {
    // The test for a negative index has to come first: with all steps done the next index is -1
    // too, and -1 would match it and then index the ladder.
    return index >= 0 && index == GetNextClaimableIndex() && SavedPlayer().gems >= Ladder()[index].gemCost;
}

void UpgradeManager::TryClaimUpgrade(int index) {
    if (!CanClaim(index)) return;
    UpgradeItem& step = Ladder()[index];
    Wallet().Spend(ResourceType::Gems, step.gemCost);
    step.isDone = true;
    Apply(step);
    // Saved after Apply, which may also have corrected the type in the step.
    Saved().upgradeData->SaveToJson();
    Installer().taskManager->AddProgress(TaskIds::UpgradePlayer);
    // Raised last, so that listeners read the gems and the ladder as they are after the purchase.
    OnUpgradeChanged.Raise();
}

}  // namespace fairgrove
