#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace fairgrove {

class Node;

/// Where each piece that the HUD and the task card show over the world is on the screen, found by what the
/// HUD holds rather than by what world panels keep clear of: each picture and each line of words that it
/// draws, rather than a group round them that is bare in places.
std::vector<Rect> HudPieces();

/// Where a world label is on the screen while it can be read; none while it is hidden, faded or shrunk.
std::optional<Rect> ReadableAt(const Node& label);

/// What is wrong with a label readable at `seen`, on a screen that big: empty if it lies wholly on the
/// screen or wholly off it, and each of the HUD's pieces leaves it be or hides it wholly.
std::string CutOf(const Rect& seen, Vec2 screen, const std::vector<Rect>& hud);

}  // namespace fairgrove
