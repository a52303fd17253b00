#pragma once

#include "engine/graphics/Model.h"

/// What lies about where something is yet to be built. Fronts face -Z and lengths run along X.
namespace fairgrove::scenery {

/// Three crates and a tin of paint, within two metres square.
Model CrateStack(Color paint);
/// Something bulky, roped under a sheet on a pallet.
Model CoveredLoad(Vec2 footprint, Color sheet);
/// A striped trestle with a lamp on each end.
Model Barrier(float length);
Model TrafficCone();

}  // namespace fairgrove::scenery
