#pragma once

#include "game/monetisation/ads/CommercialBreakWindow.h"

namespace fairgrove {

/// The countdown before an advert break.
CommercialBreakWindow& AddBreakNotice(Node& overlays);
/// The local adverts: the banner of tips and the full-screen card.
void AddHouseAds(Node& overlays);
/// The local store's question.
void AddStoreSheet(Node& overlays);

}  // namespace fairgrove
