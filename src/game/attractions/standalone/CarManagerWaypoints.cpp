/*
 * Starts one path tween for each car, all along the same closed path.
 */
#include "game/attractions/standalone/CarManagerWaypoints.h"

#include "engine/tween/Tweens.h"

namespace fairgrove {

void CarManagerWaypoints::OnStart() {
    if (waypoints.empty()) return;
    std::vector<Vec3> path;
    for (const Node* waypoint : waypoints) path.push_back(waypoint->Position());
    // Repeating the first point closes the path.
    path.push_back(path.front());

    // Four cars and 10 seconds give delays of 0, 2.5, 5 and 7.5 seconds.
    for (std::size_t i = 0; i < cars.size(); ++i)
        tween::Path(*cars[i], path, duration).SetEase(Ease::Linear).SetDelay(duration / cars.size() * i);
}

}  // namespace fairgrove
