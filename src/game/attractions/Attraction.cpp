/*
 * Runs one built attraction on top of its saved record: visuals, takings, the operator and
 * upgrades. `Open` binds the record that the other methods read, so it must come first. An upgrade
 * goes from `OfferUpgrade` to the selection window, back through `OnOptionSelected`, possibly by
 * way of an ad, and ends in `Upgrade`, which settles the cost, advances the level, saves and
 * updates the visuals.
 */
#include "game/attractions/Attraction.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/attractions/AttractionTasks.h"
#include "game/attractions/operators/HelperNPC.h"
#include "game/attractions/upgrades/ItemPopupUI.h"
#include "game/attractions/upgrades/RideUpgrade.h"
#include "game/entrance/cash/TicketCashPile.h"
#include "game/entrance/visitors/VisitorAgent.h"
#include "game/foundation/boot/EventManager.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/windows/UIManager.h"
#include "game/foundation/windows/WindowsManager.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/progression/missions/MissionReports.h"
#include "game/progression/tasks/TaskManager.h"

namespace fairgrove {

void Attraction::OnEnable() {
    EventManager::StartListening(EventsName::OnXPLevelUpdate, this, [this] { OnXPUpdate(); });
}

void Attraction::OnDisable() { EventManager::StopListening(EventsName::OnXPLevelUpdate, this); }

void Attraction::Open(const AttractionRecord& data) {
    // `emplace` is needed because the record's const and reference members rule out assignment.
    // Those references lead to the saved data, so resetting `colorIndex` below changes that data
    // although `data` is const.
    record.emplace(data);
    // A variant that does not exist would leave the attraction invisible.
    if (data.colorIndex < 0 || data.colorIndex > ItemSelectionUI::kAdCard) data.colorIndex = 0;
    ApplyLevel();
    UpdateVisual(data.colorIndex);
    SetHelper();
    upgradePoint->SetActive(data.CanUpgrade());
}

// An index outside `meshData` leaves the shown variant and the stored preference as they are, yet
// the event is still raised.
void Attraction::UpdateVisual(int index) {
    if (record->ride) Log::Info("Index selected is {}", index);
    if (index >= 0 && index < std::ssize(meshData)) {
        for (int variant = 0; const MeshData& parts : meshData) {
            for (Node* part : {parts.baseMesh, parts.frame}) {
                if (part) part->SetActive(variant == index);
            }
            ++variant;
        }
        Prefs::SetInt(record->name, index);
    }
    onLevelShown.Raise(record->CurrentIndex());
}

void Attraction::AddAmount(const VisitorAgent& customer) {
    constexpr std::int64_t kVipFactor = 4;
    const int price = record->CurrentLevel() ? record->CurrentLevel()->Price() : 0;
    // The product is 64-bit and is brought back by `Saturate`: a price of 25 gives 100 for a VIP.
    ticketCashPile->AddMoney(customer.IsVIP() ? Saturate(price * kVipFactor) : price);
    if (customer.IsVIP()) ticketCashPile->SpawnGem();
}

void Attraction::OnXPUpdate() {
    if (helper || SavedPlayer().xpLevel < record->unlockLevel) return;
    Log::Info("Enabling {} Helper for {}", record->ride ? "Ride" : "Stall", NameOf(objName));
    SetHelper();
}

void Attraction::SetHelper() {
    const Node* spot = IsAutomated() ? TicketCounterPosition : defaultSpawnPosition;
    // Repeated calls keep the existing operator. If the player's level is still too low, the next
    // XP update tries again.
    if (helper || !helperTemplate || !spot || SavedPlayer().xpLevel < record->unlockLevel) return;
    helper = GetNode().Instantiate(helperTemplate, spot->GetPose()).Get<HelperNPC>();
    helper->SetCoinCost(*this, objName == ObjectName::BoatRide);
}

void Attraction::OfferUpgrade() {
    if (!record->CanUpgrade()) return;
    // The reference outlives the temporary level, whose `cost` is itself a reference into the
    // saved data.
    const CostList& cost = record->NextLevel()->cost;
    if (!_upgradeFundedViaDrain && !Wallet().HasEnough(cost)) return ShowRequirements(cost);
    UIManager::Instance->itemSelectionUI->Show(*this, this,
                                               [this](const auto& choice) { OnOptionSelected(choice); });
}

void Attraction::ShowRequirements(const CostList& cost) const {
    auto* popup = WindowsManager::Get->GetWindow<ItemPopupUI>();
    popup->PopulateData(cost);
    popup->Show();
    if (record->ride) return;
    std::vector<std::string> lines;
    for (const auto& [type, amount] : cost) lines.push_back(fmt::format("{}:{}", NameOf(type), amount));
    Log::Info("Not Enough Resources: {}", fmt::format("{}", fmt::join(lines, ", ")));
}

void Attraction::OnOptionSelected(const ItemSelectionUI::Choice& choice) {
    AdConfiguration& ads = *AdConfiguration::instance;
    if (!choice.isRV) return Upgrade(choice.index, false);
    if (ads.GetRewardedAdStatus()) {
        // The index is copied, as the callback may run after `choice` is gone.
        return ads.ShowRewarded(
            this, [this, index = choice.index] { Upgrade(index, true); },
            [this] { upgradeZone->ReenableFunding(); });
    }
    UIManager::Instance->ShowNoAd();
    OfferUpgrade();
    Log::Info("AD Not Available");
}

void Attraction::Upgrade(int index, bool byAd) {
    if (!record->CanUpgrade()) return Log::Warning("[{}] Already at max level.", NameOf(objName));
    // The exchange uses up the drain payment, so it covers a single upgrade. The cost must be read
    // before `TryUpgrade`, after which `NextLevel` would mean the level beyond.
    if (!std::exchange(_upgradeFundedViaDrain, false) && !Wallet().Spend(record->NextLevel()->cost)) return;

    const int before = record->CurrentIndex();
    record->TryUpgrade();
    SoundManager::Play("unlock_upgrade");
    // `CurrentLevel` is now the level just bought, so the flag that picks its price is set there.
    // `Save` follows once the flag, variant and reward have been dealt with.
    record->CurrentLevel()->takenByAd = byAd;
    record->colorIndex = index;
    PayUpgradeReward(before, byAd);
    UIManager::Instance->itemSelectionUI->Hide();
    upgradeZone->OnUpgraded();
    record->Save();

    ApplyLevel();
    UpdateVisual(index);
    UpdateUpgradeTasks();
    if (!record->CanUpgrade()) upgradePoint->SetActive(false);
    ReportBuildOrUpgrade(ReportLog::Quiet);
    if (byAd && record->ride) ReportAdWatched();
}

void Attraction::UpdateUpgradeTasks() const {
    const AttractionTasks& tasks = AttractionTasks::Of(objName);
    Installer().taskManager->AddProgress(tasks.upgrade);
    // Runs after the level has moved, so reaching the last level advances both tasks.
    if (!record->CanUpgrade()) Installer().taskManager->AddProgress(tasks.fullyUpgrade);
}

}  // namespace fairgrove
