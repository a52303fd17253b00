/*
 * Copies the saved player record and the wallet onto the HUD's counters, XP ring, feature buttons
 * and red dots. Refresh does this on Show and on each OnUpdatePlayerData event heard between
 * OnEnable and OnDisable, and it sets everything again rather than tracking what changed. The
 * level it reads also decides which features appear and when the rating request starts. The
 * first-drag listener stands apart: OnCreate adds it and HandOff removes it.
 */
#include "game/foundation/hud/GamePlayUI.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/boot/EventManager.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/camera/CameraManager.h"
#include "game/foundation/hud/RateStarsUI.h"
#include "game/foundation/hud/UIHoleController.h"
#include "game/foundation/utilities/HelperFunctions.h"
#include "game/foundation/windows/WindowsManager.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/monetisation/shop/DailyCashGemOffers.h"
#include "game/monetisation/shop/ShopPanelUI.h"
#include "game/progression/tasks/TaskManager.h"
#include "services/Analytics.h"

namespace fairgrove {
namespace {

constexpr int kUpgradesLevel = 2, kMissionsLevel = 4, kRateUsLevel = 7;
constexpr float kRateUsDelay = 10;

bool CanAffordNextUpgrade() {
    const auto& ladder = Saved().upgradeData->playerUpgradeData.upgrades;
    // Only the first step that is not done counts: with steps 1 and 2 done, the gems are compared
    // with the cost of step 3, even if a later step is cheaper. A finished ladder gives false.
    const auto next = std::ranges::find(ladder, false, &UpgradeItem::isDone);
    return next != ladder.end() && SavedPlayer().gems >= next->gemCost;
}

}  // namespace

void GamePlayUI::ReturnToPlay() { WindowsManager::Get->ShowWindow<GamePlayUI>(); }

bool GamePlayUI::IsOnScreen() {
    const auto* hud = WindowsManager::Get->GetWindow<GamePlayUI>();
    return hud && hud->IsShown();
}

void GamePlayUI::OnCreate() {
    *TaskManager::IsGameplayUIReady = [this] { return IsShown(); };
    // Heard even while the HUD is hidden: it comes only once, and the hand would otherwise stay for good.
    EventManager::StartListening(EventsName::OnFirstDrag, this, [this] { HandOff(); });
}

void GamePlayUI::OnEnable() {
    EventManager::StartListening(EventsName::OnUpdatePlayerData, this, [this] { Refresh(); });
}

void GamePlayUI::OnDisable() {
    EventManager::StopListening(EventsName::OnUpdatePlayerData, this);
    // Nothing is lost by stopping the fill midway, as the next Refresh starts it again from the
    // saved XP.
    _fillTw.Kill();
}

void GamePlayUI::Show() {
    // Comes before the window is shown, so that it does not appear with old numbers.
    Refresh();
    Window::Show();
    LogOpened();
}

void GamePlayUI::Hide() {
    Window::Hide();
    LogHidden();
}

void GamePlayUI::Refresh() {
    const PlayerData& player = SavedPlayer();
    for (const auto& [type, label, holder] : counters) {
        label->text = HelperFunctions::FormatNumber(Wallet().GetAmount(type));
        if (holder) holder->SetActive(Wallet().GetAmount(type) > 0);
    }
    xpText->text = HelperFunctions::FormatNumber(player.xpLevel);
    UpdateXPFillAnimated(player.xp, Saved().xPDataSO->GetNextThreshold(player.xpLevel));
    Log::Info("Filling");

    RefreshFeatures();
    // The exchange sets the flag and returns its old value, so this HUD object starts the request
    // once, however often it refreshes. Below level 7 the first test fails and the flag stays
    // unset.
    if (player.xpLevel >= kRateUsLevel && !std::exchange(isRateUsEnabled, true))
        windowsManager->Start(AskForRating());
    if (AdConfiguration::instance) AdConfiguration::instance->ShowBanner();
}

void GamePlayUI::RefreshFeatures() {
    const int level = SavedPlayer().xpLevel;
    playerUpgrade->SetActive(level >= kUpgradesLevel);
    dailyMission->SetActive(level >= kMissionsLevel);
    // The highlight needs both level 4 and an upgrade window that has not been opened yet; each
    // refresh decides this anew.
    if (uIHoleController)
        uIHoleController->GetNode().SetActive(level >= kMissionsLevel &&
                                              Prefs::GetInt(kUpgradesSeenKey) == 0);
    upgradeRedDot->SetActive(CanAffordNextUpgrade());
    shopRedDot->SetActive(!_dailyCashGemOffers->isFreeRewardsCollected());
}

Routine GamePlayUI::AskForRating() {
    co_await Seconds(kRateUsDelay);
    // Never in place of a window that the player is still using.
    while (!IsShown()) co_await NextFrame();
    windowsManager->ShowWindow<RateStarsUI>();
}

void GamePlayUI::UpdateXPFillAnimated(int current, int target) {
    // Refreshes can come faster than fillDuration, and two live tweens would both drive the same
    // image.
    _fillTw.Kill();
    // The 1.0f keeps this from being an integer division: 30 of 120 fills 0.25, not 0. XP past the
    // target shows a full ring, and a target of 0 or less shows an empty one.
    _fillTw = tween::Fill(*radialImage, target > 0 ? Clamp01(1.0f * current / target) : 0, fillDuration)
                  .SetEase(Ease::OutCubic);
}

void GamePlayUI::HandOff() {
    handPointer->SetActive(false);
    CameraManager::instance->handAnim = false;
    EventManager::StopListening(EventsName::OnFirstDrag, this);
}

void GamePlayUI::ShowVIPIcon() {
    if (vipIcon) vipIcon->SetActive(true);
    SendDesignEvent("VIP Pop-Up");
}

void GamePlayUI::HideVIPIcon() {
    if (vipIcon) vipIcon->SetActive(false);
}

void GamePlayUI::DisbaleContainer() {
    // This lasts only until the next refresh if the level is 4 or more and kUpgradesSeenKey is
    // still 0.
    if (uIHoleController) uIHoleController->GetNode().SetActive(false);
}

void GamePlayUI::OpenCashSop() { ShopPanelUI::Open(ShopPanelUI::Section::Cash); }
void GamePlayUI::OpenGemSop() { ShopPanelUI::Open(ShopPanelUI::Section::Gems); }
void GamePlayUI::OpenTicketSop() { ShopPanelUI::Open(ShopPanelUI::Section::Tickets); }

void GamePlayUI::OnTestingClick() {
    using enum ResourceType;
    Wallet().Add(CostList{{Coin, 500}, {Wood, 500}, {Metal, 500}, {Electronics, 500}, {NutsAndBolts, 500}});
}

}  // namespace fairgrove
