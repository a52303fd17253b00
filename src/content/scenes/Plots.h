#pragma once

namespace fairgrove {

struct Park;

/// The eight plots, and the windows that building, upgrading and watching need.
void AddPlots(Park& park);

}  // namespace fairgrove
