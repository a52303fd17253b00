/*
 * Fills the cost list and switches the window's node on, while Show and Hide add a log line to the
 * base window's work.
 */
#include "game/attractions/upgrades/ItemPopupUI.h"

#include "engine/core/Log.h"
#include "game/foundation/boot/GameInstaller.h"

namespace fairgrove {

void ItemPopupUI::PopulateData(const CostList& cost) {
    content->Bind(cost, nullptr);
    GetNode().SetActive(true);
}

void ItemPopupUI::Show() {
    Window::Show();
    Log::Info("ItemPopupUI Window Opened");
}

void ItemPopupUI::Hide() {
    Window::Hide();
    Log::Info("ItemPopupUI Window Closed");
}

int ItemPopupUI::GetHave(ResourceType type) {
    // XP and tokens are answered without asking the wallet.
    return type == ResourceType::XP || type == ResourceType::Tokens ? 0 : Wallet().GetAmount(type);
}

}  // namespace fairgrove
