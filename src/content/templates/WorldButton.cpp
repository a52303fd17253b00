/*
 * Makes the coin and advert buttons from the same kit call and adds a WorldSpaceButton to each.
 */
#include "content/templates/WorldButton.h"

#include "game/foundation/widgets/WorldSpaceButton.h"

namespace fairgrove {

Button& WorldBuyButton(Node& parent, kit::Place place, std::string price, std::string icon) {
    Button& button = kit::TextButton(parent, "coin", place, std::move(price), palette::go, std::move(icon));
    // The flag is what tells a sale from an advert; the twin below leaves it at its default.
    button.GetNode().Add<WorldSpaceButton>().isCoin = true;
    return button;
}

Button& WorldAdButton(Node& parent, kit::Place place) {
    Button& button = kit::TextButton(parent, "ad", place, "FREE", palette::yellow, "ad");
    button.GetNode().Add<WorldSpaceButton>();
    return button;
}

}  // namespace fairgrove
