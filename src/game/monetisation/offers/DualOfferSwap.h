/*
 * Keeps two offer buttons, the face that is in front and the settings for their places and motion.
 * `cashMode` and `adMode` decide which event or purchase a press of the front face leads to. Both
 * buttons must be assigned before OnCreate, which uses them unchecked, while the two visual roots
 * may stay null.
 */
#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "services/Store.h"

namespace fairgrove {

/// Two offers in one place. Tapping the face at the back brings it to the front; tapping the front one takes
/// its offer.
class DualOfferSwap : public Component {
public:
    enum class Face { Ad, Cash };
    enum class AdMode { Ad, Ticket };
    enum class CashMode { Coins, IAP };

    CashMode cashMode = CashMode::Coins;
    // Used by CashMode::IAP alone. When it is empty, a press raises onIAPFailed and the store is
    // not called.
    std::string iapProductId;
    Button* adBtn = nullptr;
    Button* cashBtn = nullptr;
    Node* adVisualRoot = nullptr;
    Node* ticketVisualRoot = nullptr;
    // LayOut updates it, so during an animated swap it still names the old front face.
    Face currentFront = Face::Cash;
    bool hasTicketOnStart = false;

    bool useFrontCenter = true;  ///< Stacked, rather than side by side.
    Vec2 frontCenter{0}, backLeft{-120, 0}, backRight{120, 0};
    Vec2 leftPos{-120, 0}, rightPos{120, 0};
    // The stages run one after the other, so a swap takes 0.3 seconds by default.
    float moveOutSeconds = 0.12f, moveInSeconds = 0.18f;
    // The first applies to the stacked layout, the second to the one side by side.
    float overshootPx = 40, sideNudgePx = 30;
    float popScaleFront = 1, popScaleBack = 0.92f;
    Ease easeOut = Ease::OutCubic, easeIn = Ease::OutCubic;

    Event<> onAdExecute, onCashExecute, onTicketExecute, onIAPComplete;
    Event<const std::string&> onIAPFailed;

    void HandlePress(Face face);
    void SetFront(Face face, bool animate);
    void UpdateTicketAvailability(bool hasTicket);
    void TestSwap() { UpdateTicketAvailability(!hasTicketOnStart); }
    void IAP_OnOrderConfirmed(const Order& order);
    void IAP_OnPurchaseFailed(const Order& order);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    RectTransform& RectFor(Face face) const { return RectOf(*(face == Face::Ad ? adBtn : cashBtn)); }
    Vec2 PlaceOf(Face face, Face front) const;
    float ScaleOf(Face face, Face front) const { return face == front ? popScaleFront : popScaleBack; }
    void LayOut(Face front);
    void Swap(Face front);
    void SetInteractable(bool on) { adBtn->interactable = cashBtn->interactable = on; }
    void StartPurchase();

    AdMode adMode = AdMode::Ad;
    // True from Swap until LayOut; presses and SetFront are ignored meanwhile.
    bool animating = false;
};

}  // namespace fairgrove
