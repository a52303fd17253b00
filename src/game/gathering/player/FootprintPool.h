#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace fairgrove {

/// Keeps footprint decals under its node, and hands out the one that has rested longest.
class FootprintPool : public Component {
public:
    Template decal;  ///< With a MeshRenderer at its root.
    int preload = 40;

    /// Active. A new copy when none is left.
    Node& Get();
    void Return(Node& print);

private:
    void OnCreate() override;

    std::deque<Node*> q;
};

}  // namespace fairgrove
