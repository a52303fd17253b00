#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

class LineRenderer;

/// The guide line: keeps the LineRenderer on its node along the walkable way between two nodes.
class PathDrawer : public Component {
public:
    /// `from` is the target and `to` the player.
    void ShowPath(Node* from, Node* to);
    void StopPath();
    bool IsShown() const { return initialPosition && finalPosition; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    LineRenderer* lineRendrer = nullptr;
    Ref<Node> finalPosition, initialPosition;
    std::pair<Vec3, Vec3> drawnEnds;
};

}  // namespace fairgrove
