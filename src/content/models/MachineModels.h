#pragma once

#include "engine/graphics/Model.h"
#include "game/foundation/records/Resources.h"

namespace fairgrove {

class Animator;
class Node;

/// Every machine stands within this, centred on its node, with its working side to the south. Goods go in on
/// the west and come out on the east.
inline constexpr Vec2 kMachineFootprint{5.4f, 2.3f};
/// Where the cabinet's player stands, from the machine's node.
inline constexpr Vec3 kArcadePlayerSpot{1.45f, 0, -1.7f};
inline constexpr Vec3 kOutputTableSize{1.9f, 0.75f, 1.9f};

// Each builds a machine on `body` and returns its animator, which has the triggers "Play" and "Stop".

/// A press that stamps circuit boards, under a sparking coil.
Animator& BuildElectronicsMachine(Node& body);
/// A smoking furnace that drives two great gears.
Animator& BuildNutsAndBoltsMachine(Node& body);
/// A sawmill that slices logs into tokens.
Animator& BuildTokensMachine(Node& body);
/// The cabinet, beside its token slot and a case of prizes.
Animator& BuildArcadeMachine(Node& body);

Model OutputTableModel(Color color);
/// One unit of what a machine makes: about a metre across, lying on the origin.
Model ProductModel(ResourceType product);

}  // namespace fairgrove
