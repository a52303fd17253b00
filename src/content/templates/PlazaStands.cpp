/*
 * Builds the plaza's stands: two that sell boosts and a kind that sells goods. AddStand makes what
 * they share, a zone with a solid model behind it, a sign and an empty pop-up face, and puts on
 * the zone's node the component that points to them. The public functions then fill the face with
 * a card and its buttons and tie these to that component or to a booster controller beside it. A
 * booster's face holds a timer as well as the card, and while the timer is shown TimerHoldsPopup
 * changes which of the two keeps on screen.
 */
#include "content/templates/PlazaStands.h"

#include "content/models/PlazaModels.h"
#include "content/screens/Icons.h"
#include "content/screens/Kit.h"
#include "content/templates/FadeBehind.h"
#include "content/templates/WorldButton.h"
#include "content/templates/Zone.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/widgets/KeepOnScreen.h"
#include "game/foundation/widgets/ShownNearPlayer.h"
#include "game/monetisation/boosters/DoubleIncomeController.h"
#include "game/monetisation/boosters/SpeedBoostController.h"
#include "game/monetisation/boosters/WorldSpaceSpeedBoostView.h"
#include "game/monetisation/offers/DualOfferSwap.h"
#include "game/monetisation/offers/WorldSpacePopUpAnimation.h"

namespace fairgrove {

using namespace kit;

namespace {

// From the middle of a zone to the model that stands north of it.
constexpr Vec3 kBehindZone{0, 0, 1.9f};
constexpr Vec2 kPopupSize{700, 290}, kButtonSize{215, 130};

/// On a booster's timer: while it is shown, the pop-up around it keeps above its own stand and the timer,
/// alone, keeps on screen, where the neighbouring stand's timer leaves it room: the whole pop-up would slide
/// on screen and take the timer over that one.
class TimerHoldsPopup : public Component {
public:
    explicit TimerHoldsPopup(Node& popup) : popup(popup) {}

private:
    void OnEnable() override { Hold(true); }
    void OnDisable() override { Hold(false); }
    void Hold(bool on) {
        // The keeper goes off first and the offset is cleared next. It may have slid the pop-up
        // sideways, and once off it would leave it there. Letting go needs no such step, as the
        // keeper is at work again.
        if (auto* keep = popup.Get<KeepOnScreen>()) keep->SetEnabled(!on);
        if (on) popup.Get<RectTransform>()->anchoredPosition.x = 0;
    }

    // The face made by AddStand, which is an ancestor of the timer's node. Being a reference, it
    // can't be null or change.
    Node& popup;
};

/// The zone, its model and its pop-up, with `Popup` on the zone to open that. The sign floats `height` metres
/// up.
template <class Popup>
Popup& AddStand(Node& parent, std::string name, Vec3 position, std::string icon, const Model& model,
                std::string sign, float height) {
    const Zone zone = AddZone(parent, std::move(name), position, std::move(icon),
                              palette::purple.Darker(0.25f), {1.8f, 1.8f});
    constexpr Vec2 kBodySize{1.4f, 1.1f};
    constexpr float kHiddenDepth = 2.5f;  ///< Of the ground north of it, where it would hide the player.
    Node& body = AddModelOverFloor(zone.node, "Model", model, kBehindZone).GetNode();
    // Two metres high and raised by one, so that the box stands on the floor instead of sinking
    // halfway into it.
    body.Add<Collider>(BoxShape{{kBodySize.x, 2, kBodySize.y}, {0, 1, 0}});
    AddFadeBehind(body, kBodySize, kHiddenDepth);
    Node& panel = WorldPanel(zone.node, "Panel", {0, 2.6f, 2.2f}, kPopupSize);
    panel.Get<Canvas>()->sortOrder = 1;

    auto& popup = zone.node.Add<Popup>();
    constexpr Vec2 kSignSize{270, 60};
    Node& signPanel = WorldPanel(body, "Sign", kUp * height, kSignSize);
    // From the north, the sign would lie over the zones of the yard behind the plaza.
    auto& reveal = body.Add<ShownNearPlayer>();
    reveal.panel = &signPanel;
    // With the radius of 9, the circle reaches 16 m south of the model but just 2 m north of it.
    reveal.center = kForward * -7.0f;
    reveal.radius = 9;
    Node& label = Label(signPanel, Sized(kSignSize.x, kSignSize.y), std::move(sign), Outlined(38)).GetNode();
    // The neighbouring stand's sign is near: one that cannot come clear with a nudge fades rather than slide
    // over it.
    auto& keep = label.Add<KeepOnScreen>(kSignSize.x / 6);
    // The keeper got 270 / 6 = 45, a third of the label's half width of 135, where the pop-up
    // below gets its full half width of 350.
    keep.fader = &signPanel.Add<CanvasGroup>();
    // The label goes to the pop-up while ShownNearPlayer has the panel round it, so the two work
    // on different nodes.
    popup.popupBack = &label;
    // TimerHoldsPopup looks for the keeper on this very node, so it has to be added here and not
    // on the panel.
    Node& face = Group(panel, "Popup", Sized(kPopupSize.x, kPopupSize.y));
    face.Add<KeepOnScreen>(kPopupSize.x / 2);
    popup.popup = &face;
    return popup;
}

/// Returns the row for its buttons.
Node& AddOfferCard(Node& parent, std::string title, std::string icon) {
    Node& card = Card(parent, Fill()).GetNode();
    Node& medal = Card(card, At(kTopLeft, {20, 34}, {150, 150}), palette::sky, kPill).GetNode();
    Icon(medal, Fill(24), std::move(icon));
    Label(card, At(kTopRight, {-26, -28}, {490, 80}), std::move(title), Plain(48));
    // Three buttons of 215 with gaps of 10 take 665 of the 680, so a fourth would not fit.
    return Row(card, "Buttons", At(kBottom, {0, 26}, {680, 130}), 10);
}

// Makes a button that calls a method of `owner`. The icon's name serves as the node's name too.
// The owner is captured by reference, so it has to live as long as the button can be pressed; here
// it sits on the stand's zone, above the button.
template <class Owner>
Button& AddChoice(Node& row, std::string icon, std::string price, Color color, Owner& owner,
                  void (Owner::*action)()) {
    Button& button =
        TextButton(row, icon, Sized(kButtonSize.x, kButtonSize.y), std::move(price), color, icon);
    button.onClick.Add(&owner, [&owner, action] { (owner.*action)(); });
    return button;
}

Node& AddBoosterFaces(WorldSpaceSpeedBoostView& view, std::string title, std::string icon) {
    Node& row = AddOfferCard(*view.popup, std::move(title), std::move(icon));
    // The whole card, with its medal and title, and not just the row: the timer takes the place of
    // all of it.
    view.buttonsGroup = row.Parent();
    view.timerGroup = &Card(*view.popup, Sized(250, 90), palette::cream, kPill).GetNode();
    view.timerGroup->Add<KeepOnScreen>(125.0f);
    view.timerGroup->Add<TimerHoldsPopup>(*view.popup);
    Icon(*view.timerGroup, At(kLeft, {14, 0}, {70, 70}), "clock");
    view.timerText = &Label(*view.timerGroup, Fill({90, 24, 0, 0}), "", Plain(48));
    // The model's own box is on a child node, so this lookup on the zone's node doesn't pick it
    // up.
    view.purchaseCollider = view.GetNode().Get<Collider>();
    return row;
}

/// One face buys a few minutes, for an advert or a ticket; the other buys the boost for good.
void AddIncomeChoices(Node& row, DoubleIncomeController& booster) {
    Node& faces = Group(row, "Faces", Sized(660, 130));
    auto& offer = faces.Add<DualOfferSwap>();
    offer.useFrontCenter = false;
    // Faces 320 wide centred at -165 and 165 run from -325 to -5 and from 5 to 325: a gap of 10
    // between them and 5 to spare at each end of the 660.
    offer.leftPos = {-165, 0};
    offer.rightPos = {165, 0};
    offer.popScaleBack = 0.8f;
    offer.currentFront = DualOfferSwap::Face::Ad;
    offer.cashMode = DualOfferSwap::CashMode::IAP;
    offer.iapProductId = "income_forever";

    // One button carries two slabs that both fill it, one for the advert and one for the ticket,
    // so they cover each other unless one is hidden.
    offer.adBtn = &Group(faces, "Timed", Sized(320, 130)).Add<Button>();
    offer.adVisualRoot = &CaptionedSlab(offer.adBtn->GetNode(), "Ad", Fill(), "3 min", palette::yellow, "ad");
    offer.ticketVisualRoot =
        &CaptionedSlab(offer.adBtn->GetNode(), "Ticket", Fill(), "3 min", palette::teal, "ticket");
    offer.cashBtn = &TextButton(faces, "Forever", Sized(320, 130), "Forever", palette::blue, "shop");
    // The booster listens to the offer and not to the buttons, since the timed button alone can't
    // tell an advert from a ticket.
    offer.onAdExecute.Add(&booster, [&booster] { booster.OnAdPressed(); });
    offer.onTicketExecute.Add(&booster, [&booster] { booster.OnTicketPressed(); });
    offer.onIAPComplete.Add(&booster, [&booster] { booster.MakePermanent(); });
}

}  // namespace

// Here `position` is the midpoint between zone and model. For a z of 10 the zone lies at 9.05 and
// the model at 10.95.
void AddIncomeStand(Node& parent, Vec3 position) {
    auto& view = AddStand<WorldSpaceSpeedBoostView>(parent, "IncomeStand", position - kBehindZone / 2.0f,
                                                    "income", IncomeStandModel(), "Income x2", 3.3f);
    auto& booster = view.GetNode().Add<DoubleIncomeController>();
    booster.view = &view;
    // Found by name: "Model" is what AddStand calls the body, so a new name there has to be
    // repeated here.
    booster.mesh = view.GetNode().Find("Model");
    booster.zone = view.GetNode().Find("Mark");
    AddIncomeChoices(AddBoosterFaces(view, "Double your income", "income"), booster);
}

void AddSpeedStand(Node& parent, Vec3 position, PlayerController* player) {
    auto& view = AddStand<WorldSpaceSpeedBoostView>(parent, "SpeedStand", position - kBehindZone / 2.0f,
                                                    "speed", SpeedStandModel(), "Speed boost", 3.3f);
    auto& booster = view.GetNode().Add<SpeedBoostController>();
    booster.view = &view;
    booster.player = player;
    Node& row = AddBoosterFaces(view, "Run faster for 2 min", "speed");
    // The captions are written from the controller's own costs as the stand is built, which saves
    // keeping a second copy of the prices here.
    view.gemButton = &AddChoice(row, "gem", std::to_string(booster.gemCost), palette::go, booster,
                                &SpeedBoostController::OnBuyWithGems);
    AddChoice(row, "ticket", std::to_string(booster.ticketCost), palette::teal, booster,
              &SpeedBoostController::OnBuyWithTicket);
    view.adButton = &AddChoice(row, "ad", "FREE", palette::yellow, booster, &SpeedBoostController::OnWatchAd);
}

// `position` goes to the zone unshifted, so the model stands 1.9 m north of it, unlike the booster
// stands. The bundle's cost is the amount of goods handed over, not a price: a cost of 20 puts
// "20" and the goods' name on the sign and in the title.
void AddOffer(Node& parent, Vec3 position, PreRequisiteToUnlockRide bundle, int coins) {
    const std::string goods(NameOf(bundle.resourceType)), lot = std::to_string(bundle.cost) + " " + goods;
    auto& offer =
        AddStand<WorldSpacePopUpAnimation>(parent, goods + "Offer", position, IconOf(bundle.resourceType),
                                           BarrowModel(bundle.resourceType), lot, 2.4f);
    offer.reward = {bundle};
    offer.cost = {{ResourceType::Coin, coins}};
    // The ticket button's caption below is a plain "1", so the two have to change together.
    offer.ticketCost = {{ResourceType::Tickets, 1}};

    Node& row = AddOfferCard(*offer.popup, "Get " + lot, IconOf(bundle.resourceType));
    const Place place = Sized(kButtonSize.x, kButtonSize.y);
    WorldBuyButton(row, place, std::to_string(coins));
    AddChoice(row, "ticket", "1", palette::teal, offer, &WorldSpacePopUpAnimation::OnTicketButtonPressed);
    WorldAdButton(row, place);
}

}  // namespace fairgrove
