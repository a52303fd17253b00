#pragma once

#include "content/models/Wrecks.h"

namespace fairgrove {

/// `part` of an attraction, faded and lying among rubble at map position `place`. With each stage it slumps
/// further into a growing heap. The part is centred and shrunk to fit as needed; what lies below y = 0 is
/// buried.
WreckPiece Ruin(Vec2 place, const Model& part, Color paint);

}  // namespace fairgrove
