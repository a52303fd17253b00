#pragma once

#include "game/foundation/records/Resources.h"
#include "game/foundation/windows/Window.h"

namespace fairgrove {

class RectTransform;
class ScrollRect;
class Text;

/// The shop window: cash, gems and tickets in one scroll view.
class ShopPanelUI : public Window {
public:
    enum class Section { Cash, Gems, Tickets };

    Text* cashText = nullptr;
    Text* gemsText = nullptr;
    Text* ticketText = nullptr;
    CostList freeCash, freeGems;  ///< For an advert each, as often as the player likes.
    Node* panelRoot = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* cashSection = nullptr;
    RectTransform* gemsSection = nullptr;
    RectTransform* ticketsSection = nullptr;
    float topPadding = 12;
    float tweenTime = 0.25f;

    /// Shows the window in place of any other, scrolled to `section`.
    static void Open(Section section);

    void Show() override;
    void Hide() override;
    void OpenAndFocus(Section section);
    void OpenDefault() { OpenCash(); }
    void OpenCash() { OpenAndFocus(Section::Cash); }
    void OpenGems() { OpenAndFocus(Section::Gems); }
    void OpenTickets() { OpenAndFocus(Section::Tickets); }
    void UpdateHudUI();

    void OnBackButtonClick();
    void OnFreeCashButtonClick() { OfferForAd(freeCash); }
    void OnFreeGemsButtonClick() { OfferForAd(freeGems); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OfferForAd(const CostList& bundle);
    Routine ScrollTo(RectTransform* section);
};

}  // namespace fairgrove
