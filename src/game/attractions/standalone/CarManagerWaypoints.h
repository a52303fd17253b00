#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

/// Sends decorative cars once round a closed path, evenly spaced in time, from its first frame on.
class CarManagerWaypoints : public Component {
public:
    std::vector<Node*> cars;
    float duration = 10;  ///< Seconds a round.
    std::vector<Node*> waypoints;

private:
    void OnStart() override;
};

}  // namespace fairgrove
