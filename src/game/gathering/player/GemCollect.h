#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// A gem lying in the park, which the player picks up by walking into the trigger on its node.
class GemCollect : public Component {
public:
    static constexpr int kGems = 20;

private:
    void OnTriggerEnter(Collider& other) override;

    bool collected = false;
};

}  // namespace fairgrove
