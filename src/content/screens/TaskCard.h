#pragma once

namespace fairgrove {

class Node;
class TaskUIController;

/// Builds the card at the top of `parent` and binds it to `card`. Returns the node that fades it as a whole.
Node& AddTaskCard(Node& parent, TaskUIController& card);

}  // namespace fairgrove
