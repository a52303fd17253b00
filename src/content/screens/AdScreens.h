#pragma once

#include "game/monetisation/ads/CommercialBreakWindow.h"

namespace fairgrove {

/// The countdown before an advert break.
CommercialBreakWindow& AddBreakNotice(Node& overlays);
/// The local adverts: the banner of tips, which windows dim or cover, and the full-screen card.
void AddHouseAds(Node& underWindows, Node& overlays);
/// The local store's question.
void AddStoreSheet(Node& overlays);

}  // namespace fairgrove
