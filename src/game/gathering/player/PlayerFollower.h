#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// Stays where the player is, without turning with it.
class PlayerFollower : public Component {
public:
    Node* player = nullptr;

private:
    void OnUpdate() override { GetNode().SetPosition(player->Position()); }
};

}  // namespace fairgrove
