#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// Keeps the resource nodes' yields and hit counts in step with the player's tool level.
class ResourceManager : public Component {
public:
    void UpdateData();

private:
    void OnStart() override { UpdateData(); }
};

}  // namespace fairgrove
