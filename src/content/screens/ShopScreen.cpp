/*
 * Builds the hidden shop window: a scrolling column with a section each for coins, gems and
 * tickets, and in each a two-column grid of bundle cards. AddShopScreen creates the ShopPanelUI
 * and its scroll area before AddSections, which puts the sections into that scroll area and binds
 * their buttons. Daily offers are bound to DailyCashGemOffers, offers with the ad icon to
 * ShopPanelUI, and each pack to an IAPHandler of its own.
 */
#include "content/screens/ShopScreen.h"

#include "content/screens/Balance.h"
#include "content/screens/Icons.h"
#include "content/screens/Kit.h"
#include "engine/core/Strings.h"
#include "game/monetisation/shop/IAPHandler.h"
#include "game/monetisation/shop/ShopPanelUI.h"

namespace fairgrove {

using namespace kit;

namespace {

using Bundle = PreRequisiteToUnlockRide;
using enum ResourceType;

constexpr Vec2 kCardSize{430, 424};
constexpr float kGap = 20, kHeading = 100;
const Place kButtonPlace = At(kBottom, {0, 22}, {380, 130});

/// Returns the grid for its cards.
Node& AddSection(Node& content, std::string title, Color color, int rows) {
    // Two rows make 100 + 2 * (424 + 20) = 988. The grid has two columns, so the caller must pass
    // half the number of cards, rounded up. `title` is used here before the next line moves it
    // away.
    Node& section = Group(content, title, Sized(900, kHeading + rows * (kCardSize.y + kGap)));
    Label(Patch(section, At(kTop, {0, 0}, {880, 80}), color).GetNode(), Fill(), std::move(title),
          Outlined(50));
    auto& grid = Group(section, "Cards", Fill({0, 0, kHeading, kGap})).Add<GridLayout>();
    grid.cellSize = kCardSize;
    grid.spacing = Vec2(kGap);
    grid.columns = 2;
    return grid.GetNode();
}

/// `heap` is how many icons show how large the bundle is.
Node& AddCard(Node& grid, Bundle bundle, int heap, Color color) {
    Node& card = Card(grid, Sized(0, 0), color.Lighter(0.7f)).GetNode();
    Patch(card, At(kTop, {0, -20}, {heap > 1 ? 340 : 170, 170}), palette::white.WithAlpha(0.55f));
    // Up to three icons stand in the front row and the rest behind it: a heap of 5 gives 2 behind
    // and 3 in front, all 108 wide; a heap of 3 gives a single row, each icon 132 wide.
    const int front = std::min(heap, 3);
    const float size = heap > front ? 108 : 132;
    for (const auto& [count, top] : {std::pair{heap - front, 18.0f}, {front, heap > front ? 78.0f : 38.0f}}) {
        for (int i = 0; i < count; ++i) {
            // Centres each row: three icons lie at -80, 0 and 80, two at -40 and 40.
            Icon(card, At(kTop, {(i - (count - 1) / 2.0f) * 80, -top}, Vec2(size)),
                 IconOf(bundle.resourceType));
        }
    }
    Label(card, At(kTop, {0, -194}, {380, 70}), WithThousands(bundle.cost), Plain(58));
    return card;
}

void AddDaily(Node& grid, DailyCashGemOffers::Offer& offer, Bundle bundle) {
    Node& card = AddCard(grid, bundle, 1, palette::go);
    Node& tag = Card(card, At(kTopLeft, {-6, 6}, {140, 60}), palette::red, kPill).GetNode();
    Label(tag, Fill(6), "Daily", Outlined(34));
    offer.reward = {bundle};
    offer.button =
        &Group(card, "Daily" + std::string(NameOf(bundle.resourceType)), kButtonPlace).Add<Button>();
    // Both captions fill the same button, so only one of them can be read at a time. The red dot
    // is a child of the free one and goes with it.
    offer.freeIcon = &CaptionedSlab(offer.button->GetNode(), "Free", Fill(), "FREE", palette::go, "gift");
    offer.adIcon = &CaptionedSlab(offer.button->GetNode(), "Again", Fill(), "AGAIN", palette::yellow, "ad");
    RedDot(*offer.freeIcon);
}

Button& AddAdOffer(Node& grid, Bundle bundle) {
    const std::string name = "Free" + std::string(NameOf(bundle.resourceType));
    return TextButton(AddCard(grid, bundle, 2, palette::yellow), name, kButtonPlace, "FREE", palette::yellow,
                      "ad");
}

void AddPack(Node& grid, const char* productId, Bundle bundle, int heap) {
    Button& button =
        TextButton(AddCard(grid, bundle, heap, palette::blue), productId, kButtonPlace, "...", palette::blue);
    auto& pack = button.GetNode().Add<IAPHandler>();
    pack.productId = productId;
    // Finds the caption "..." that TextButton made, so that the handler can replace it with the
    // price.
    pack.priceText = button.GetNode().GetInChildren<Text>();
    pack.buttonTranform = &button.GetNode();
    pack.data = {bundle};
    button.onClick.Add(&pack, [&pack] { pack.Buy(); });
}

void AddSections(ShopPanelUI& shop, DailyCashGemOffers& daily) {
    Node& content = shop.scroll->content->GetNode();
    Node& cash = AddSection(content, "Coins", palette::orange, 2);
    AddDaily(cash, daily.cash, {Coin, 100});
    // Set before the card is built, so that the card shows the very bundle that the shop holds.
    shop.freeCash = {{Coin, 200}};
    AddAdOffer(cash, shop.freeCash[0]).onClick.Add(&shop, [&shop] { shop.OnFreeCashButtonClick(); });
    AddPack(cash, "cash_small", {Coin, 2000}, 3);
    AddPack(cash, "cash_large", {Coin, 10000}, 5);

    Node& gems = AddSection(content, "Gems", palette::purple, 2);
    AddDaily(gems, daily.gem, {Gems, 5});
    shop.freeGems = {{Gems, 10}};
    AddAdOffer(gems, shop.freeGems[0]).onClick.Add(&shop, [&shop] { shop.OnFreeGemsButtonClick(); });
    AddPack(gems, "gems_small", {Gems, 100}, 3);
    AddPack(gems, "gems_large", {Gems, 300}, 5);

    Node& tickets = AddSection(content, "Tickets", palette::red, 2);
    AddPack(tickets, "tickets_small", {Tickets, 5}, 1);
    AddPack(tickets, "tickets_medium", {Tickets, 20}, 2);
    AddPack(tickets, "tickets_large", {Tickets, 50}, 3);
    AddPack(tickets, "tickets_huge", {Tickets, 100}, 5);

    // The grid's parent is the section with its heading, which is what the shop keeps a pointer
    // to.
    shop.cashSection = cash.Parent()->Get<RectTransform>();
    shop.gemsSection = gems.Parent()->Get<RectTransform>();
    shop.ticketsSection = tickets.Parent()->Get<RectTransform>();
}

}  // namespace

DailyCashGemOffers& AddShopScreen(Node& windows) {
    Node& window = Group(windows, "ShopPanel");
    window.SetActive(false);
    auto& shop = window.Add<ShopPanelUI>();
    shop.panelRoot = &window;

    Node& card = Dialog(window, "Shop", {980, 1420}, palette::teal);
    CloseButton(card).onClick.Add(&shop, [&shop] { shop.OnBackButtonClick(); });
    Node& balances = Row(card, "Balances", At(kTop, {0, -100}, {920, 90}), 24);
    shop.cashText = &AddBalance(balances, Coin);
    shop.gemsText = &AddBalance(balances, Gems);
    shop.ticketText = &AddBalance(balances, Tickets);
    shop.scroll = &ScrollColumn(card, Fill({30, 30, 210, 36}), 16);

    auto& daily = window.Add<DailyCashGemOffers>();
    AddSections(shop, daily);
    return daily;
}

}  // namespace fairgrove
