#pragma once

namespace fairgrove {

class Node;
class RateStarsUI;

/// The window that asks for a rating, with the buttons "Star1" to "Star5" and "RateButton".
RateStarsUI& AddRateUsScreen(Node& windows);

}  // namespace fairgrove
