/*
 * Drives the shop window: its three balances, its scroll position and its bundles for adverts.
 * Open shows the window and then has OpenAndFocus start a routine that glides to the chosen
 * section. While enabled, the window listens for changes of the player data, so a reward added to
 * the wallet needs no redraw of its own here if it raises that event.
 */
#include "game/monetisation/shop/ShopPanelUI.h"

#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/boot/EventManager.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/hud/UIFlyRouter.h"
#include "game/foundation/utilities/HelperFunctions.h"
#include "game/foundation/windows/WindowsManager.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/progression/missions/MissionReports.h"

namespace fairgrove {

void ShopPanelUI::Open(Section section) {
    WindowsManager::Get->ShowWindow<ShopPanelUI>();
    if (auto* shop = WindowsManager::Get->GetWindow<ShopPanelUI>()) shop->OpenAndFocus(section);
}

void ShopPanelUI::Show() {
    UpdateHudUI();
    Window::Show();
    LogOpened();
}

void ShopPanelUI::Hide() {
    Window::Hide();
    LogHidden();
}

void ShopPanelUI::OnEnable() {
    // Paired with OnDisable, which removes the listener by the same event and owner.
    EventManager::StartListening(EventsName::OnUpdatePlayerData, this, [this] { UpdateHudUI(); });
}

void ShopPanelUI::OnDisable() { EventManager::StopListening(EventsName::OnUpdatePlayerData, this); }

void ShopPanelUI::UpdateHudUI() {
    cashText->text = HelperFunctions::FormatNumber(SavedPlayer().coins);
    gemsText->text = HelperFunctions::FormatNumber(SavedPlayer().gems);
    ticketText->text = HelperFunctions::FormatNumber(SavedPlayer().tickets);
    // Runs on each refresh, so the banner is hidden again whenever the player data changes while
    // the shop is enabled.
    AdConfiguration::instance->HideBanner();
}

void ShopPanelUI::OnBackButtonClick() { GamePlayUI::ReturnToPlay(); }

void ShopPanelUI::OfferForAd(const CostList& bundle) {
    // The bundle is captured by copy because the callback may run after OfferForAd has returned.
    AdConfiguration::instance->ShowRewarded(this, [bundle] {
        UIFlyRouter::instance->StartAnimate(bundle);
        Wallet().Add(bundle);
        ReportAdWatched();
    });
}

void ShopPanelUI::OpenAndFocus(Section section) {
    panelRoot->SetActive(true);
    // Ends a glide still under way; otherwise two routines would set the scroll position in turn.
    StopAllRoutines();
    Start(ScrollTo(section == Section::Tickets ? ticketsSection
                   : section == Section::Gems  ? gemsSection
                                               : cashSection));
}

Routine ShopPanelUI::ScrollTo(RectTransform* section) {
    if (!scroll || !section) co_return;
    // The rectangles are measured one frame after the panel is activated, not in the same frame.
    co_await NextFrame();
    const RectTransform& content = *scroll->content;
    const float depth = -section->RectIn(content).max.y;
    const float maxY = std::max(0.0f, content.Size().y - RectOf(*scroll).Size().y);
    // A section top at y -600 has depth 600, and padding of 12 makes the goal 588. With content
    // 2000 high in a view of 800, maxY is 1200, so a section at depth 1900 stops at 1200.
    const float start = content.anchoredPosition.y, goal = std::clamp(depth - topPadding, 0.0f, maxY);
    // The normalized position is 1 at the top and 0 at the bottom: 588 of 1200 gives 0.51. Content
    // that fits the view has maxY 0 and stays at 1, which avoids a division by zero.
    const auto place = [&](float y) { scroll->SetVerticalNormalizedPosition(maxY > 0 ? 1 - y / maxY : 1); };
    for (float t = 0; t < tweenTime;) {
        t += Time::UnscaledDelta();
        place(glm::mix(start, goal, SmoothStep(t / tweenTime)));
        co_await NextFrame();
    }
    // The last step can overshoot `tweenTime`, and a `tweenTime` of 0 skips the loop; either way
    // the glide ends exactly on the goal.
    place(goal);
}

}  // namespace fairgrove
