#pragma once

#include "game/foundation/records/Resources.h"
#include "game/foundation/widgets/IWorldButtonReceiver.h"
#include "game/foundation/widgets/ProximityPopup.h"
#include "game/monetisation/shop/ShopPanelUI.h"

namespace fairgrove {

/// An offer in the park: a bundle for coins, for tickets or for an advert, as often as the player likes.
class WorldSpacePopUpAnimation : public ProximityPopup, public IWorldButtonReceiver {
public:
    CostList cost;
    CostList ticketCost;
    CostList reward;

    void OnCoinBuyButtonPressed() override { Buy(cost, ShopPanelUI::Section::Cash); }
    void OnTicketButtonPressed() { Buy(ticketCost, ShopPanelUI::Section::Tickets); }
    void OnAdButtonPressed() override;

private:
    void Buy(const CostList& price, ShopPanelUI::Section whenShort);
};

}  // namespace fairgrove
