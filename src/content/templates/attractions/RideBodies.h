#pragma once

namespace fairgrove {

class Node;
class RideController;

// Each builds its ride's models, seats and motion under `body`.
void AddBoat(RideController& ride, Node& body);
void AddCoaster(RideController& ride, Node& body);
void AddFerrisWheel(RideController& ride, Node& body);
void AddBumperCars(RideController& ride, Node& body);
void AddCarousel(RideController& ride, Node& body);

}  // namespace fairgrove
