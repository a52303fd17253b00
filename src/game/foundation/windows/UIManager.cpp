/*
 * Opens managed windows through WindowsManager, and itself switches the plain panels, the pop-ups
 * and the advert notice. Panels are matched by name, so that showing one hides those named
 * otherwise, whereas open pop-ups are kept on a stack and closed from the top.
 */
#include "game/foundation/windows/UIManager.h"

#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/sound/SettingsPanelUI.h"
#include "game/foundation/windows/WindowsManager.h"
#include "game/monetisation/shop/ShopPanelUI.h"
#include "game/progression/missions/DailyMissionsPanel.h"
#include "game/progression/upgrades/UpgradeManagerUI.h"

namespace fairgrove {

void UIManager::OnCreate() {
    // The first instance stays; a later one destroys its own node.
    if (Instance) return GetNode().Destroy();
    Instance = this;
}

void UIManager::OpenShopPanel() { WindowsManager::Get->ShowWindow<ShopPanelUI>(); }

void UIManager::OpenUpgradePanel() {
    WindowsManager::Get->ShowWindow<UpgradeManagerUI>();
    Prefs::SetInt(GamePlayUI::kUpgradesSeenKey, 1);
    // The lookup goes by class and not by visibility, so it finds the HUD even though ShowWindow
    // has just told every window to hide. A GamePlayUI must be registered by now.
    WindowsManager::Get->GetWindow<GamePlayUI>()->DisbaleContainer();
}

void UIManager::OpenDailyMissioPanel() { WindowsManager::Get->ShowWindow<DailyMissionsPanel>(); }

void UIManager::OpenSettingsPanel() { WindowsManager::Get->ShowWindow<SettingsPanelUI>(); }

void UIManager::ShowNoAd() {
    constexpr float kAway = 200, kShown = -70;
    constexpr float kReadingSeconds = 1.2f;
    const float x = NoAd->anchoredPosition.x;
    // A repeated call restarts the notice from above instead of letting two sequences pull at it.
    // One run takes 0.25 + 1.2 + 0.1 = 1.55 seconds.
    tween::Kill(*NoAd);
    NoAd->anchoredPosition.y = kAway;
    tween::Sequence(*NoAd)
        .Append(tween::AnchoredMove(*NoAd, {x, kShown}, 0.25f))
        .AppendInterval(kReadingSeconds)
        .Append(tween::AnchoredMove(*NoAd, {x, kAway}, 0.1f));
}

// Every entry is set either way, so several panels of the same name show together, and with no
// match all are hidden.
void UIManager::ShowPanel(PANELNAME name) {
    const std::string_view wanted = name == PANELNAME::MAINMENU ? "MAINMENU" : "GAMEPLAY";
    for (const UIElement& panel : panels) panel.gameObject->SetActive(EqualsIgnoreCase(panel.name, wanted));
}

void UIManager::HideAllPanels() {
    for (const UIElement& panel : panels) panel.gameObject->SetActive(false);
}

// The enum has a single value, so the name sought is fixed. Without such an entry nothing is
// opened or stacked.
void UIManager::ShowPopup(POPUPNAME) {
    const auto found = std::ranges::find_if(
        popups, [](const UIElement& popup) { return EqualsIgnoreCase(popup.name, "NONE"); });
    if (found != popups.end()) popupStack.emplace_back(found->gameObject)->SetActive(true);
}

// Pop-ups further down the stack were never hidden, so they remain active.
void UIManager::CloseTopPopup() {
    if (popupStack.empty()) return;
    popupStack.back()->SetActive(false);
    popupStack.pop_back();
}

void UIManager::CloseAllPopups() {
    while (!popupStack.empty()) CloseTopPopup();
}

}  // namespace fairgrove
