#pragma once

#include "content/models/Wrecks.h"
#include "content/models/attractions/Look.h"

namespace fairgrove {

/// What every attraction's models offer.
struct Design {
    Model (*whole)(const Look&);  ///< In one piece and at rest.
    std::vector<WreckPiece> (*wreck)(const Look&);
};

const Design& DesignOf(ObjectName kind);

}  // namespace fairgrove
