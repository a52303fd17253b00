#include "content/screens/AdScreens.h"

#include "content/screens/Kit.h"
#include "services/local/HouseAdView.h"
#include "services/local/StoreSheet.h"

namespace fairgrove {

using namespace kit;

namespace {

void AddBanner(Node& parent, HouseAdView& view) {
    view.banner = &SafeArea(parent);
    Node& strip =
        Patch(*view.banner, At(kBottom, {0, 14}, {1040, 96}), palette::ink.WithAlpha(0.82f)).GetNode();
    Icon(strip, At(kLeft, {20, 0}, {64, 64}), "star");
    TextStyle style = Wrapped(Plain(34));
    style.color = palette::cream;
    view.bannerTip = &Label(strip, Fill({100, 40, 6, 6}), "", style);
}

void AddCard(HouseAdView& view) {
    Image& backdrop = Patch(view.GetNode(), Fill(), palette::blue, 0);
    backdrop.raycastTarget = true;
    view.card = &backdrop.GetNode();
    Node& safe = SafeArea(*view.card);
    Patch(safe, At(kCenter, {0, 230}, {780, 780}), palette::sky);
    Icon(safe, At(kCenter, {0, 230}, {620, 620}), "logo");
    Label(safe, At(kCenter, {0, 690}, {700, 90}), "Advert", Outlined(64));
    view.cardTip =
        &Label(Card(safe, At(kCenter, {0, -290}, {920, 210})).GetNode(), Fill(30), "", Wrapped(Plain(46)));
    view.countdown = &Label(safe, At(kCenter, {0, -460}, {900, 70}), "", Outlined(52));
    view.progress = &Bar(safe, At(kCenter, {0, -535}, {760, 40}), palette::yellow, palette::ink);
    view.doneButton = &TextButton(safe, "AdDone", At(kCenter, {0, -680}, {520, 150}), "CONTINUE");
    view.closeButton =
        &IconButton(safe, "AdClose", At(kTopRight, {-30, -30}, {130, 130}), "close", palette::slate);
}

}  // namespace

CommercialBreakWindow& AddBreakNotice(Node& overlays) {
    Node& card = Card(SafeArea(overlays), At(kCenter, {0, 330}, {620, 190})).GetNode();
    card.name = "CommercialBreak";
    Icon(card, At(kLeft, {30, 0}, {120, 120}), "ad");
    Label(card, At(kTopLeft, {170, -30}, {300, 70}), "Short break", Plain(48, TextStyle::Align::Left));

    auto& window = card.Add<CommercialBreakWindow>();
    window.timerText = &Label(card, At(kTopRight, {-30, -30}, {110, 70}), "5s", Outlined(54));
    window.fillBar = &Bar(card, At(kBottomRight, {-34, 38}, {416, 34}), palette::orange);
    window.CanvasGroup = &card.Add<CanvasGroup>();
    window.CanvasGroup->alpha = 0;
    return window;
}

void AddHouseAds(Node& underWindows, Node& overlays) {
    auto& view = Group(overlays, "HouseAds").Add<HouseAdView>();
    AddBanner(underWindows, view);
    AddCard(view);
    view.card->SetActive(false);
    view.tips = {"Stand still beside a tree or a rock to gather from it.",
                 "Walk over a pile of cash to collect it.",
                 "Stand at the ticket counter to let visitors in faster.",
                 "An operator runs a ride while you are elsewhere.",
                 "Watch a running ride to earn coins every second.",
                 "A better hammer gathers more with every swing.",
                 "The shop has free coins and gems every day.",
                 "VIPs pay four times as much and leave a gem behind."};
}

void AddStoreSheet(Node& overlays) {
    auto& store = Group(overlays, "StoreSheet").Add<StoreSheet>();
    store.sheet = &Group(store.GetNode(), "Sheet");
    Node& card = Dialog(*store.sheet, "Local store", {900, 680}, palette::teal);
    store.title = &Label(card, At(kTop, {0, -120}, {800, 80}), "", Plain(58));
    store.price = &Label(card, At(kTop, {0, -205}, {800, 90}), "", Outlined(70));
    Label(card, At(kTop, {0, -320}, {760, 120}), "This is only a pretend store. No money is taken.",
          Wrapped(Plain(42)));
    store.cancelButton =
        &TextButton(card, "StoreCancel", At(kBottom, {-205, 50}, {370, 140}), "CANCEL", palette::slate);
    store.confirmButton = &TextButton(card, "StoreConfirm", At(kBottom, {205, 50}, {370, 140}), "GET IT");
    store.sheet->SetActive(false);
}

}  // namespace fairgrove
