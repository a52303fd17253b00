#pragma once

namespace fairgrove {

class Node;
class StallController;

// Each builds its stall's models, goods and hand-over under `body`.
void AddBalloonStall(StallController& stall, Node& body);
void AddIceCreamStall(StallController& stall, Node& body);
void AddPopcornStall(StallController& stall, Node& body);

}  // namespace fairgrove
