#pragma once

#include "game/monetisation/shop/DailyCashGemOffers.h"

namespace fairgrove {

/// The shop window. Returns its daily offers, which the HUD's red dot asks.
DailyCashGemOffers& AddShopScreen(Node& windows);

}  // namespace fairgrove
