/*
 * Checks a button made of two overlapping faces: a press on the front one sells, a press on the
 * back one only starts a swap that brings it forward. The fixture appends each event to one
 * string, so a test can compare what was raised and in which order. The swap is animated, so the
 * tests advance time by hand.
 */
#include "game/monetisation/offers/DualOfferSwap.h"

#include "PlazaPark.h"
#include "content/screens/Kit.h"

namespace fairgrove {
namespace {

using Face = DualOfferSwap::Face;

/// A stacked button with its cash face in front.
class TwoFaces : public testing::Test {
protected:
    TwoFaces() {
        park.app->Scene().Instantiate([this](Node& root) {
            Node& faces = kit::ScreenCanvas(root);
            offer = &faces.Add<DualOfferSwap>();
            offer->adBtn = &kit::TextButton(faces, "AdFace", kit::Sized(200, 130), "Ad");
            offer->cashBtn = &kit::TextButton(faces, "CashFace", kit::Sized(200, 130), "Cash");
        });
        offer->onAdExecute.Add(offer, [this] { heard += "ad;"; });
        offer->onTicketExecute.Add(offer, [this] { heard += "ticket;"; });
        offer->onCashExecute.Add(offer, [this] { heard += "cash;"; });
        offer->onIAPFailed.Add(offer, [this](const std::string& why) { heard += why + ";"; });
    }

    PlazaPark park;
    DualOfferSwap* offer = nullptr;
    std::string heard;
};

TEST_F(TwoFaces, TheBackOneComesForwardBeforeItSells) {
    offer->HandlePress(Face::Cash);
    offer->HandlePress(Face::Ad);
    park.Run(0.12s);
    EXPECT_NEAR(RectOf(*offer->adBtn).anchoredPosition.x, -160, 2);
    // These presses land in the middle of the swap and must raise nothing, which is why only the
    // first cash sale has been heard below.
    for (const Face face : {Face::Ad, Face::Cash}) offer->HandlePress(face);
    park.Run(0.12s);
    EXPECT_NEAR(RectOf(*offer->adBtn).anchoredPosition.x, -5, 5) << "it glides in from where it parted to";
    park.Run(0.1s);
    EXPECT_EQ(RectOf(*offer->cashBtn).anchoredPosition.x, 120);
    EXPECT_EQ(heard, "cash;");

    // The ad face charges a ticket while the wallet holds one and falls back to an ad at zero.
    Wallet().Add(ResourceType::Tickets, 1);
    offer->HandlePress(Face::Ad);
    Wallet().Spend(ResourceType::Tickets, 1);
    offer->HandlePress(Face::Ad);
    EXPECT_EQ(heard, "cash;ticket;ad;");
}

TEST_F(TwoFaces, AFailedPurchaseSaysWhyAndLeavesTheButtonsUsable) {
    offer->cashMode = DualOfferSwap::CashMode::IAP;
    park.Store().declinesPayment = true;
    // The first two ids fail before a purchase is pending, so the cash face stays usable;
    // cash_small is cancelled, and cash_large is confirmed but declined.
    for (const char* product : {"", "crown", "cash_small", "cash_large"}) {
        offer->iapProductId = product;
        offer->HandlePress(Face::Cash);
        EXPECT_EQ(offer->cashBtn->interactable, !park.Store().PendingProduct());
        offer->iapProductId == "cash_small" ? park.Store().Cancel() : park.Store().Confirm();
        park.Run(0.1s);
        EXPECT_TRUE(offer->adBtn->interactable && offer->cashBtn->interactable) << product;
    }
    EXPECT_EQ(heard,
              "Product ID not set.;The store does not offer crown.;UserCancelled;"
              "PaymentDeclined - The payment was declined.;");
}

}  // namespace
}  // namespace fairgrove
