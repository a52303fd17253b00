#pragma once

#include "content/models/Wrecks.h"
#include "content/models/attractions/Livery.h"

namespace fairgrove {

/// What every attraction's models offer.
struct Design {
    Model (*whole)(const Livery&);  ///< In one piece and at rest.
    std::vector<WreckPiece> (*wreck)(const Livery&);
};

const Design& DesignOf(ObjectName kind);

}  // namespace fairgrove
