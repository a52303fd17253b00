#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// Keeps something on a turning part, such as a gondola, facing the way it did on its first frame.
class KeepWorldRotation : public Component {
private:
    void OnStart() override { worldRotation = GetNode().Rotation(); }
    void OnLateUpdate() override { GetNode().SetRotation(worldRotation); }

    Quat worldRotation = kNoRotation;
};

}  // namespace fairgrove
