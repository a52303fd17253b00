#pragma once

namespace fairgrove {

class Node;
class NPCTaskSystem;
class PathDrawer;

/// The guide figure with its speech bubble, bound to `guide`.
void AddGuideFigure(Node& parent, NPCTaskSystem& guide);

/// The trail of chevrons, hidden until it is given two ends.
PathDrawer& AddGuideLine(Node& parent);

}  // namespace fairgrove
