#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

class FootprintPool;

/// Leaves a fading print wherever the walk clip puts a foot down.
class FootstepSpawner : public Component {
public:
    Node* characterRoot = nullptr;  ///< Prints point the way it faces.
    Node* leftFoot = nullptr;
    Node* rightFoot = nullptr;
    LayerMask groundMask = kAllLayers;
    FootprintPool* pool = nullptr;
    float lifeTime = 2;   ///< Seconds.
    float sink = 0.01f;   ///< Metres that a print sinks over its life.
    float tiltBlend = 1;  ///< 0 keeps prints level, 1 lays them along the slope.

    void LeftFootDown() { Place(leftFoot); }
    void RightFootDown() { Place(rightFoot); }

private:
    void Place(const Node* foot);
    Routine Fade(Node* print);
};

}  // namespace fairgrove
