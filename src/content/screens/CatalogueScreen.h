#pragma once

#include "game/monetisation/standalone/catalogue/ShopController.h"

namespace fairgrove {

/// The catalogue shop over `assets/data/catalogue.json`. The game's own scene does not use it.
ShopController& AddCatalogueScreen(Node& canvas);

}  // namespace fairgrove
