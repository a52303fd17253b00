/*
 * Builds the catalogue window and joins its parts: a grid for the items, a controller that fills
 * it, and an installer that holds both the controller and the source of the items. No item card is
 * made here. The controller gets a function that furnishes a card on a given node.
 */
#include "content/screens/CatalogueScreen.h"

#include "content/screens/Kit.h"
#include "game/monetisation/standalone/catalogue/JsonTextAssetCatalogProvider.h"
#include "game/monetisation/standalone/catalogue/ShopInstaller.h"
#include "game/monetisation/standalone/catalogue/ShopItemCard.h"

namespace fairgrove {

using namespace kit;

namespace {

Node& AddBadge(Node& card, Place place, std::string text, Color color) {
    Node& badge = Card(card, place, color, kPill).GetNode();
    Label(badge, Fill(8), std::move(text), Outlined(34));
    return badge;
}

// Expects a fresh node, since it adds an image and a card component to it. Texts are blank except
// "Owned", which does not vary and so has no pointer in the card.
void CardTemplate(Node& root) {
    Sized(0, 0).ApplyTo(root);
    root.Add<Image>(CardSprite(palette::sky));
    auto& card = root.Add<ShopItemCard>();
    card.titleText = &Label(root, At(kTop, {0, -20}, {400, 56}), "", Plain(44));
    card.icon = &Icon(root, At(kTop, {0, -84}, {170, 170}), "gift");
    card.rewardText = &Label(root, At(kTop, {0, -262}, {400, 50}), "", Plain(34));
    card.priceText = &Label(root, At(kTop, {0, -316}, {400, 60}), "", Plain(50));
    card.actionButton = &TextButton(root, "Action", At(kBottom, {0, 20}, {380, 130}), "");
    card.actionButtonText = card.actionButton->GetNode().GetInChildren<Text>();
    card.discountBadge = &AddBadge(root, At(kTopRight, {-8, -84}, {124, 60}), "", palette::red);
    // `AddBadge` returns the badge's node, so that the whole badge can be switched, and the label
    // is found through it.
    card.discountText = card.discountBadge->GetInChildren<Text>();
    card.ownedBadge = &AddBadge(root, At(kTopLeft, {8, -84}, {140, 60}), "Owned", palette::go);
}

}  // namespace

ShopController& AddCatalogueScreen(Node& canvas) {
    Node& window = Group(canvas, "Catalogue");
    auto& grid =
        Group(Dialog(window, "Catalogue", {980, 1280}), "Items", Fill({30, 30, 100, 30})).Add<GridLayout>();
    // Two columns of 440 and a gap of 20 take 900, within the 920 that the dialog's 980 leaves
    // after margins of 30.
    grid.cellSize = {440, 540};
    grid.spacing = Vec2(20);
    grid.columns = 2;

    auto& shop = window.Add<ShopController>();
    shop.gridParent = &grid.GetNode();
    shop.cardTemplate = CardTemplate;

    // Shared, so that the installer can keep the provider after this function returns.
    const auto catalogue = std::make_shared<JsonTextAssetCatalogProvider>();
    catalogue->textAsset = "data/catalogue.json";
    auto& installer = window.Add<ShopInstaller>();
    installer.catalogProvider = catalogue;
    installer.shopController = &shop;
    return shop;
}

}  // namespace fairgrove
