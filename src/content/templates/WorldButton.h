#pragma once

#include <string>

#include "content/screens/Kit.h"

namespace fairgrove {

/// A button for a world panel, named "coin", that tells the nearest IWorldButtonReceiver above it to sell.
/// `icon` is what the price is in; the caption is its only Text.
Button& WorldBuyButton(Node& parent, kit::Place place, std::string price, std::string icon = "coin");

/// Its twin, named "ad", that asks for an advert instead.
Button& WorldAdButton(Node& parent, kit::Place place);

}  // namespace fairgrove
