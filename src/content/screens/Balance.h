#pragma once

#include "game/foundation/records/Resources.h"

namespace fairgrove {

class Node;
class Text;

/// A pill for a window's row of balances. Returns its amount.
Text& AddBalance(Node& row, ResourceType type);

}  // namespace fairgrove
