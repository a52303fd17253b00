#pragma once

#include "engine/core/Random.h"
#include "support/TestPark.h"

namespace fairgrove {

/// Puts whatever was loaded to use: stands in every zone of the park, presses buttons and draws frames.
/// Fails the test when the game throws.
void Rummage(TestPark& park, Random& random);

}  // namespace fairgrove
