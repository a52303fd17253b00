/*
 * Builds the widgets for advert breaks, local adverts and the local store, and hands them to the
 * components that run them. Each builder stores pointers to its labels, bars and buttons in a
 * component's fields, so the nodes must live as long as that component uses them. Text that
 * changes starts blank or with a placeholder. No button here is given a handler.
 */
#include "content/screens/AdScreens.h"

#include "content/screens/Kit.h"
#include "game/foundation/widgets/Avoided.h"
#include "services/local/HouseAdView.h"
#include "services/local/StoreSheet.h"

namespace fairgrove {

using namespace kit;

namespace {

void AddBanner(Node& parent, HouseAdView& view) {
    view.banner = &SafeArea(parent);
    Node& strip =
        Patch(*view.banner, At(kBottom, {0, 14}, {1040, 96}), palette::ink.WithAlpha(0.82f)).GetNode();
    Avoided::Band(*strip.Get<RectTransform>());
    Icon(strip, At(kLeft, {20, 0}, {64, 64}), "star");
    TextStyle style = Wrapped(Plain(34));
    style.color = palette::cream;
    // The text starts at 100, clear of the star, which ends at 20 + 64 = 84.
    view.bannerTip = &Label(strip, Fill({100, 40, 6, 6}), "", style);
}

/// Spokes of light behind the picture, long enough to reach every corner of a tall screen.
void AddRays(Node& card, Vec2 center) {
    constexpr int kRays = 8;
    for (int i = 0; i < kRays; ++i) {
        // Each patch runs through the centre and shows as two spokes, so eight of them make
        // sixteen. The half step turns them to 11.25, 33.75 and so on up to 168.75 degrees, which
        // leaves none exactly level or upright.
        Patch(card, At(kCenter, center, {110, 3600}), palette::blue.Lighter(0.12f), 0)
            .GetNode()
            .SetLocalRotation(Euler(0, 0, (i + 0.5f) * 180 / kRays));
    }
}

void AddCard(HouseAdView& view) {
    Image& backdrop = Patch(view.GetNode(), Fill(), palette::blue, 0);
    // Lets the backdrop catch touches, so that they do not reach what lies behind the card.
    backdrop.raycastTarget = true;
    view.card = &backdrop.GetNode();
    Node& safe = SafeArea(*view.card);
    // The rays go in before the picture, logo and text because later children are drawn on top.
    // They share the picture's centre, {0, 230}.
    AddRays(safe, {0, 230});
    Picture(safe, At(kCenter, {0, 230}, {780, 780}), Rounded{kPill, palette::sky, 16, palette::white});
    Icon(safe, At(kCenter, {0, 230}, {600, 600}), "logo");
    CaptionedSlab(safe, "Title", At(kCenter, {0, 640}, {520, 130}), "Advert", palette::red);
    view.cardTip = &Label(Card(safe, At(kCenter, {0, -290}, {920, 210})).GetNode(), Fill({70, 70, 24, 24}),
                          "", Wrapped(Plain(48)));
    view.countdown = &Label(safe, At(kCenter, {0, -460}, {900, 70}), "", Outlined(52));
    view.progress = &Bar(safe, At(kCenter, {0, -535}, {760, 40}), palette::yellow, palette::ink);
    view.doneButton = &TextButton(safe, "AdDone", At(kCenter, {0, -680}, {520, 150}), "CONTINUE");
    view.closeButton =
        &IconButton(safe, "AdClose", At(kTopRight, {-30, -30}, {130, 130}), "close", palette::slate);
}

}  // namespace

CommercialBreakWindow& AddBreakNotice(Node& overlays) {
    Node& card = Card(SafeArea(overlays), At(kBottom, {0, 140}, {620, 190})).GetNode();
    card.name = "CommercialBreak";
    Icon(card, At(kLeft, {30, 0}, {120, 120}), "ad");
    Label(card, At(kTopLeft, {170, -30}, {300, 70}), "Short break", Plain(48, TextStyle::Align::Left));

    auto& window = card.Add<CommercialBreakWindow>();
    window.timerText = &Label(card, At(kTopRight, {-30, -30}, {110, 70}), "5s", Plain(54));
    // At 416 wide and 34 from the right edge of a 620 card, the bar starts at 170, in line with
    // the caption above it.
    window.fillBar = &Bar(card, At(kBottomRight, {-34, 38}, {416, 34}), palette::orange);
    window.CanvasGroup = &card.Add<CanvasGroup>();
    // The notice starts fully transparent while its node stays active; showing it is a matter of
    // raising alpha.
    window.CanvasGroup->alpha = 0;
    return window;
}

void AddHouseAds(Node& underWindows, Node& overlays) {
    auto& view = Group(overlays, "HouseAds").Add<HouseAdView>();
    // The view lives among the overlays, but its banner goes into the other parent, so the two
    // parts of one advert component sit at different depths.
    AddBanner(underWindows, view);
    AddCard(view);
    // Hides only the card. The node that holds the view stays active, as does the banner.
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
    // The content has a node of its own so that it can be switched off below without switching off
    // the node that carries the component.
    store.sheet = &Group(store.GetNode(), "Sheet");
    Node& card = Dialog(*store.sheet, "Local store", {900, 680}, palette::teal);
    store.title = &Label(card, At(kTop, {0, -120}, {800, 80}), "", Plain(58));
    store.price = &Label(card, At(kTop, {0, -205}, {800, 90}), "", Plain(76));
    Label(card, At(kTop, {0, -320}, {760, 120}), "This is only a pretend store.\nNo money is taken.",
          Wrapped(Plain(42)));
    // The buttons are centred 205 either side of the middle and 370 wide, which leaves 40 between
    // them.
    store.cancelButton =
        &TextButton(card, "StoreCancel", At(kBottom, {-205, 50}, {370, 140}), "CANCEL", palette::slate);
    store.confirmButton = &TextButton(card, "StoreConfirm", At(kBottom, {205, 50}, {370, 140}), "GET IT");
    store.sheet->SetActive(false);
}

}  // namespace fairgrove
