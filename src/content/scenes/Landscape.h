#pragma once

namespace fairgrove {

class Node;
struct Park;

/// The light, the ground and its paths, the fence, the gardens and the woods beyond.
void LandscapeTemplate(Node& root);
void AddLandscape(Park& park);

}  // namespace fairgrove
