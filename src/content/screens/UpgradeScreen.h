/*
 * Declares the function that adds the upgrades window, hidden, to `windows`.
 */
#pragma once

namespace fairgrove {

class Node;

void AddUpgradeScreen(Node& windows);

}  // namespace fairgrove
