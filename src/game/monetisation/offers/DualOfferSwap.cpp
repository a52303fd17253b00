/*
 * Places an advert face and a cash face, swaps them with a two-stage tween and raises the event of
 * the offer that is taken. HandlePress either starts Swap or takes the front offer, and Swap
 * finishes in LayOut, which sets the final places and accepts presses again. A cash press raises a
 * coin event or goes to the store, whose answer comes back through the two IAP_ methods.
 */
#include "game/monetisation/offers/DualOfferSwap.h"

#include "engine/ui/UiTweens.h"
#include "game/foundation/boot/EventManager.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/monetisation/reporting/AttributionManager.h"
#include "services/Services.h"

namespace fairgrove {
namespace {

using Face = DualOfferSwap::Face;

constexpr int kLastSibling = 1 << 20;

}  // namespace

void DualOfferSwap::OnCreate() {
    adBtn->onClick.Add(this, [this] { HandlePress(Face::Ad); });
    cashBtn->onClick.Add(this, [this] { HandlePress(Face::Cash); });
    UpdateTicketAvailability(hasTicketOnStart);
    LayOut(currentFront);
}

void DualOfferSwap::OnEnable() {
    // While enabled, the advert face follows the saved ticket count at each update of the player
    // data; `hasTicketOnStart` only sets how it begins.
    EventManager::StartListening(EventsName::OnUpdatePlayerData, this,
                                 [this] { UpdateTicketAvailability(SavedPlayer().tickets > 0); });
}

void DualOfferSwap::OnDisable() { EventManager::StopListening(EventsName::OnUpdatePlayerData, this); }

void DualOfferSwap::UpdateTicketAvailability(bool hasTicket) {
    adMode = hasTicket ? AdMode::Ticket : AdMode::Ad;
    if (adVisualRoot) adVisualRoot->SetActive(!hasTicket);
    if (ticketVisualRoot) ticketVisualRoot->SetActive(hasTicket);
}

Vec2 DualOfferSwap::PlaceOf(Face face, Face front) const {
    if (!useFrontCenter) return face == Face::Ad ? leftPos : rightPos;
    // The face at the back keeps to its own side: the advert waits at `backLeft` behind the cash
    // face, and the cash face at `backRight` behind the advert.
    return face == front ? frontCenter : front == Face::Cash ? backLeft : backRight;
}

void DualOfferSwap::LayOut(Face front) {
    for (const Face face : {Face::Ad, Face::Cash}) {
        RectFor(face).anchoredPosition = PlaceOf(face, front);
        RectFor(face).GetNode().SetLocalScale(ScaleOf(face, front));
    }
    RectFor(front).GetNode().SetSiblingIndex(kLastSibling);
    currentFront = front;
    // Ends the block that Swap sets up. Without this and the next line, the faces would take no
    // more presses.
    animating = false;
    SetInteractable(true);
}

void DualOfferSwap::HandlePress(Face face) {
    if (animating) return;
    if (face != currentFront) return Swap(face);
    if (face == Face::Ad) return (adMode == AdMode::Ticket ? onTicketExecute : onAdExecute).Raise();
    cashMode == CashMode::IAP ? StartPurchase() : onCashExecute.Raise();
}

void DualOfferSwap::SetFront(Face face, bool animate) {
    // A request during a swap is dropped, not queued. Asking for the face that is already in front
    // does nothing.
    if (!animating && face != currentFront) animate ? Swap(face) : LayOut(face);
}

void DualOfferSwap::Swap(Face front) {
    animating = true;
    SetInteractable(false);
    Tween apart = tween::Sequence(*this), together = tween::Sequence(*this);
    for (const Face face : {Face::Ad, Face::Cash}) {
        RectTransform& rect = RectFor(face);
        const Vec2 outward(face == Face::Ad ? -1 : 1, 0);
        // Stacked faces part from where they are, so by default the advert at -120 goes to -160.
        // Side by side, each goes past its final place, so the advert goes to -150 and then
        // settles at -120.
        const Vec2 parted = useFrontCenter ? rect.anchoredPosition + outward * overshootPx
                                           : PlaceOf(face, front) + outward * sideNudgePx;
        apart.Join(tween::AnchoredMove(rect, parted, moveOutSeconds).SetEase(easeOut));
        if (!useFrontCenter)
            apart.Join(tween::Scale(rect.GetNode(), popScaleBack, moveOutSeconds).SetEase(easeOut));
        together.Join(tween::AnchoredMove(rect, PlaceOf(face, front), moveInSeconds).SetEase(easeIn));
        together.Join(tween::Scale(rect.GetNode(), ScaleOf(face, front), moveInSeconds).SetEase(easeIn));
    }
    // The new front face is raised between the two stages, when the faces are parted, rather than
    // at the start.
    apart.OnComplete(this, [=, this] { RectFor(front).GetNode().SetSiblingIndex(kLastSibling); });
    tween::Sequence(*this).Append(apart).Append(together).OnComplete(this, [=, this] { LayOut(front); });
}

void DualOfferSwap::StartPurchase() {
    if (iapProductId.empty()) return onIAPFailed.Raise("Product ID not set.");
    SetInteractable(false);
    // The buttons are already off, so a purchase that throws has to turn them on again here;
    // otherwise they would stay off.
    try {
        Services::Get().store->Purchase(iapProductId, this, [this](const Order& order) {
            order.failure ? IAP_OnPurchaseFailed(order) : IAP_OnOrderConfirmed(order);
        });
    } catch (const std::runtime_error& failure) {
        SetInteractable(true);
        onIAPFailed.Raise(failure.what());
    }
}

void DualOfferSwap::IAP_OnOrderConfirmed(const Order& order) {
    SetInteractable(true);
    onIAPComplete.Raise();
    // Only the first product in the cart is reported, and an empty cart has none to take.
    if (!order.cart.empty())
        AttributionManager::instance->OnProcessPurchase(order.cart.front(), order.receipt);
}

void DualOfferSwap::IAP_OnPurchaseFailed(const Order& order) {
    SetInteractable(true);
    // The method is public and may get an order without a failure, which is then reported as
    // "Unknown". Details are joined on only when there are some: "A" with "B" gives "A - B".
    const auto [reason, details] = order.failure.value_or(Order::Failure{"Unknown"});
    onIAPFailed.Raise(details.empty() ? reason : reason + " - " + details);
}

}  // namespace fairgrove
