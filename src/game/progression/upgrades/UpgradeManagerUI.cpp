/*
 * Draws the ladder as a column of slots with a progress bar and one buy button. PopulateUI
 * rebuilds everything from UpgradeManager's state, on Show and whenever OnUpgradeChanged is raised
 * while the window is open. `slots` runs parallel to the ladder, so an index into one is valid in
 * the other, and the bar and the scrolling rely on that. `manager` is set in Show, which has to
 * come before any purchase.
 */
#include "game/progression/upgrades/UpgradeManagerUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/progression/upgrades/UpgradeManager.h"
#include "game/progression/upgrades/UpgradeSlotUI.h"

namespace fairgrove {
namespace {

constexpr float kBarShortfall = 95;  ///< The bar ends this far below the top of the last step that is done.
constexpr Color kTooDear{1, 0, 0};

}  // namespace

void UpgradeManagerUI::OnCreate() {
    upgradeButton->onClick.Add(this, [this] { Buy(); });
}

void UpgradeManagerUI::Show() {
    Window::Show();
    manager = Installer().upgradeManager;
    // Removing first keeps it to one subscription when Show is called twice without a Hide.
    manager->OnUpgradeChanged.Remove(this);
    manager->OnUpgradeChanged.Add(this, [this] { PopulateUI(); });
    PopulateUI();
    if (AdConfiguration::instance) AdConfiguration::instance->HideBanner();
}

void UpgradeManagerUI::Hide() {
    if (manager) manager->OnUpgradeChanged.Remove(this);
    Window::Hide();
}

void UpgradeManagerUI::OnBackButtonClick() { GamePlayUI::ReturnToPlay(); }

void UpgradeManagerUI::Buy() {
    const int next = manager->GetNextClaimableIndex();
    // A purchase redraws the window through the event. A refused one raises none, so the window is
    // redrawn here.
    manager->CanClaim(next) ? manager->TryClaimUpgrade(next) : PopulateUI();
}

void UpgradeManagerUI::PopulateUI() {
    // The exchange leaves `slots` empty, so its size can serve as the running index below.
    for (UpgradeSlotUI* old : std::exchange(slots, {})) {
        old->GetNode().SetActive(false);
        old->GetNode().Destroy();
    }
    const int next = manager->GetNextClaimableIndex();
    for (const UpgradeItem& step : UpgradeManager::Ladder()) {
        auto* slot = slotParent->Instantiate(slotTemplate).Get<UpgradeSlotUI>();
        slot->Setup(step, static_cast<int>(slots.size()), next);
        slots.push_back(slot);
    }
    SetBarAndScroll(next);
    ShowPrice(next);
}

void UpgradeManagerUI::ShowPrice(int next) {
    upgradeButton->interactable = manager->CanClaim(next);
    gemCostText->text =
        next < 0 ? "All Upgrades Done"
                 : fmt::format("{} / {}", SavedPlayer().gems, UpgradeManager::Ladder()[next].gemCost);
    // Red is only for a step that costs more gems than the player has; with all steps done the
    // text stays white although the button is off.
    gemCostText->style.color = next < 0 || upgradeButton->interactable ? kWhite : kTooDear;
}

void UpgradeManagerUI::SetBarAndScroll(int next) {
    // The new slots need their places first, since the bar and the scroll position are both
    // measured from them.
    content->RebuildLayout();
    bar->SetSize({bar->Size().x, BarHeight(next)});
    next < 0 ? scrollRect->SetVerticalNormalizedPosition(0) : ScrollToIndex_ContentMinusItem(next, offset);
}

float UpgradeManagerUI::TopOf(const UpgradeSlotUI& slot) const {
    return RectOf(slot).RectIn(*content).max.y - content->LocalRect().min.y;
}

float UpgradeManagerUI::BarHeight(int next) const {
    const float full = content->Size().y;
    // -1 means all steps are done and fills the bar; 0 means none is, and there is no slot before
    // it to measure.
    if (next <= 0) return next < 0 ? full : 0;
    // If the last step done has its top at 400, the bar is 305 high.
    return std::clamp(TopOf(*slots[next - 1]) - kBarShortfall, 0.0f, full);
}

void UpgradeManagerUI::ScrollToIndex_ContentMinusItem(int index, float fromTop) {
    if (slots.empty()) return;
    const UpgradeSlotUI& slot = *slots[std::clamp(index, 0, static_cast<int>(slots.size()) - 1)];
    const float height = content->Size().y, range = height - RectOf(*scrollRect).Size().y;
    // Position 1 is the top. With a content of 2000, a view of 800, a slot top at 900 and
    // `fromTop` -500, the scroll is 600 of 1200, so the position is 0.5. Content that fits the
    // view has no range to divide by and stays at the top.
    scrollRect->SetVerticalNormalizedPosition(
        range > 0 ? 1 - Clamp01((height - TopOf(slot) + fromTop) / range) : 1);
}

}  // namespace fairgrove
