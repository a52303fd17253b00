#pragma once

namespace fairgrove {

struct Park;

/// The light, the ground and its paths, the fence, the gardens and the woods beyond.
void AddLandscape(Park& park);

}  // namespace fairgrove
