/*
 * Declares the function that builds the level-up window under `windows`.
 */
#pragma once

namespace fairgrove {

class Node;

void AddLevelUpScreen(Node& windows);

}  // namespace fairgrove
