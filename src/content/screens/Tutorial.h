#pragma once

/// Hints for a new player. None of them takes a touch.
namespace fairgrove {

class Node;
class UIHoleController;

/// Rocks `node` by `degrees` to either side of how it is turned now, for as long as it is shown.
void Rock(Node& node, float degrees);

/// A hand on a ghost of the joystick.
Node& AddDragHint(Node& parent);

/// Dims all but `button`, which lies in the screen's bottom-left corner, and points at it. Starts hidden.
UIHoleController& AddHighlight(Node& parent, Node& button);

}  // namespace fairgrove
