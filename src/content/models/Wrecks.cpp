/*
 * Runs the wreck builder of the kind's design with LiveryOf(kind, 0).
 */
#include "content/models/Wrecks.h"

#include "content/models/attractions/Designs.h"

namespace fairgrove {

std::vector<WreckPiece> WreckPieces(ObjectName kind) { return DesignOf(kind).wreck(LiveryOf(kind, 0)); }

}  // namespace fairgrove
